<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>Pridať adresu M3U</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Pridať playlist</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>Pridať medzi obľúbené</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Pomer strán</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Zvuková stopa</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Automaticky aktualizovať živé vysielanie, filmy a seriály každé 2 dni</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Automaticky aktualizovať živé vysielanie, filmy a seriály každý deň</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Automaticky aktualizovať živé vysielanie, filmy a seriály pri každom spustení</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>Hrajú:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Archív</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Zmeniť jazyk</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>Zmeniť zobrazenie</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Zmeniť playlist</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Kanály</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>Zrušiť výber</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>Vyberte kanály, ktoré chcete vymazať z histórie.</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>Vymazať históriu kanálov</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>Vymazať históriu filmov</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>Vymazať históriu seriálov</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>Vyberte filmy, ktoré chcete vymazať z histórie.</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>Vyberte seriály, ktoré chcete vymazať z histórie.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Potvrďte heslo</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Pripojiť</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>Platnosť aktuálneho playlistu vyprší:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Už máte najnovšiu verziu</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>Dátum pridania</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>Predvolená kategória</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Odstrániť playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Zvoľte Áno na odstránenie playlistu alebo Nie na zrušenie.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Kľúč zariadenia</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>Zapnúť rodičovskú kontrolu</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Zapnúť titulky</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Zadajte adresu M3U</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>UKONČIŤ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Zvoľte Áno na ukončenie aplikácie alebo Nie na zrušenie.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Obľúbené</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Nájsť film</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Žáner</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>Mriežka</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Skryť kategórie živého vysielania</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Skryť kategórie seriálov</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>Skryť kategórie filmov</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-hodinový formát</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-hodinový formát</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>Dĺžka:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>Zoznam</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Zoradenie kanálov</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Formát živého vysielania</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>Naživo</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Adresa MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>Nové heslo:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Žiadne zvukové stopy alebo sa ešte načítavajú</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Žiadne titulky alebo sa ešte načítavajú</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Podľa dátumu pridania</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Podľa čísla</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Podľa hodnotenia</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Rodičovská kontrola</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>Zadajte správny PIN</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Vľavo dole</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Vpravo dole</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Poloha okna PiP</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>Obraz v obraze</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>Nastavenia obrazu v obraze</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>Veľkosť okna PiP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Vľavo hore</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>Vpravo hore</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>Pozrieť teraz</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Rýchlosť prehrávania</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Zvoľte ÁNO na ukončenie prehrávania alebo NIE na zrušenie.</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>Platnosť vášho playlistu už vypršala</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Dátum vypršania playlistu</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>Počet dní do vypršania platnosti playlistu: @day</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Názov playlistu</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>Chránené</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>Qavora nepredáva playlisty ani predplatné.</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Qavora je univerzálny prehrávač médií a neobsahuje žiadny obsah ani playlisty.</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Naposledy pozerané</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Znova načítať</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Odstrániť z obľúbených</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Pokračovať</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Pokračovať v prehrávaní od miesta, kde ste skončili?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Pokračovať v pozeraní</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>Naskenujte QR kód a pridajte playlist.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Séria</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Vybrať všetko</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>Vyberte kategórie, ktoré chcete skryť</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Seriály</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Od A po Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Od Z po A</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Zastaviť prehrávanie?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Upraviť playlist</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>Aktualizovať playlist</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Pozadie titulkov</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Farba titulkov</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Veľkosť titulkov</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Stopa titulkov</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Nastavenia titulkov</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formát času</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>Ak chcete pridať alebo spravovať playlisty, zadajte na webovej stránke tieto údaje:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>K dispozícii je verzia @version. Aktualizujte aplikáciu na najnovšiu verziu.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Aktualizovať</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>K dispozícii je nová verzia</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Používateľské meno</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Verzia</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>Upozornenie</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Pozrieť sériu</translation>
    </message>
    <message id="xtreme_codes">
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
</context>
</TS>
