<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>Aggiungi URL M3U</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Aggiungi playlist</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Formato immagine</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Aggiorna automaticamente diretta, film e serie ogni 2 giorni</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Aggiorna automaticamente diretta, film e serie ogni giorno</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Aggiorna automaticamente diretta, film e serie a ogni avvio</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>Cast:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Catch-up</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>Cambia visualizzazione</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Cambia playlist</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>Seleziona i canali da cancellare dalla cronologia.</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>Cancella cronologia canali</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>Cancella cronologia film</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>Cancella cronologia serie</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>Seleziona i film da cancellare dalla cronologia.</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>Seleziona le serie da cancellare dalla cronologia.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Conferma password</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>La playlist attuale scade il:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Stai già usando la versione più recente</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>Data di aggiunta</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>Categoria predefinita</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Elimina playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Premi Sì per eliminare la playlist o No per annullare.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Chiave dispositivo</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>Attiva controllo parentale</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Attiva sottotitoli</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Inserisci M3U</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ESCI</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Premi Sì per uscire dall'app o No per annullare.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Preferiti</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Cerca film</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Genere</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>Vista a griglia</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Nascondi categorie TV in diretta</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Nascondi categorie serie</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>Nascondi categorie film</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Formato 12 ore</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Formato 24 ore</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>Durata:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>Vista a elenco</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Ordinamento canali</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Formato stream in diretta</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>TV in diretta</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>Nuova password:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Nessuna traccia audio o caricamento in corso</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Nessun sottotitolo o caricamento in corso</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Per data di aggiunta</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Per numero</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Per valutazione</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Controllo parentale</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>Inserisci il PIN corretto</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>In basso a destra</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posizione del riquadro PiP</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>Impostazioni PiP</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>Impostazioni picture-in-picture</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>Dimensione del riquadro PiP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>In alto a destra</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>Guarda ora</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Premi SÌ per uscire dalla riproduzione o NO per annullare.</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>La tua playlist è già scaduta</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Data di scadenza della playlist</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>La tua playlist scadrà tra @day giorno/i</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nome della playlist</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>Protetto</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>Qavora non vende playlist né abbonamenti.</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Qavora è un lettore multimediale generico e non include alcun contenuto né playlist.</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Visti di recente</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Riprendere la riproduzione dall'ultima posizione?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Continua a guardare</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>Scansiona il codice QR per aggiungere una playlist.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Stagione</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>Seleziona le categorie da nascondere</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serie TV</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Dalla A alla Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Dalla Z alla A</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Interrompere la riproduzione?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Modifica playlist</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>Aggiorna playlist</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Sfondo sottotitoli</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Colore sottotitoli</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Dimensione sottotitoli</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Traccia sottotitoli</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Impostazioni sottotitoli</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formato ora</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>Per aggiungere o gestire le playlist, inserisci questi dati sul sito web:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>La versione @version è ora disponibile. Aggiorna l'app all'ultima versione.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>È disponibile una nuova versione</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>Attenzione</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Guarda la stagione</translation>
    </message>
    <message id="xtreme_codes">
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
</TS>
