<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Račun</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>Dodaj M3U adresu</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Dodaj popis za reprodukciju</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>Dodaj u favorite</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Omjer slike</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Audiozapis</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Automatski ažuriraj TV uživo, filmove i serije svaka 2 dana</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Automatski ažuriraj TV uživo, filmove i serije svaki dan</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Automatski ažuriraj TV uživo, filmove i serije pri svakom pokretanju</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatski</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Natrag</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>Uloge:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Propušteno</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Promijeni jezik</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>Promijeni prikaz</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Promijeni popis</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Kanali</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>Poništi odabir</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>Odaberite kanale koje želite izbrisati iz povijesti.</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>Izbriši povijest kanala</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>Izbriši povijest filmova</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>Izbriši povijest serija</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>Odaberite filmove koje želite izbrisati iz povijesti.</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>Odaberite serije koje želite izbrisati iz povijesti.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Potvrdite lozinku</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Poveži</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>Trenutačni popis istječe:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Već imate najnoviju verziju</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>Datum dodavanja</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>Zadana kategorija</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Izbriši popis</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Odaberite Da za brisanje popisa ili Ne za odustajanje.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Ključ uređaja</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>Uključi roditeljski nadzor</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Uključi titlove</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Unesite M3U adresu</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>IZLAZ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Odaberite Da za izlazak iz aplikacije ili Ne za odustajanje.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoriti</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Pronađi film</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Žanr</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>Prikaz rešetke</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Sakrij kategorije TV-a uživo</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Sakrij kategorije serija</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>Sakrij kategorije filmova</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Početna</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-satni format</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-satni format</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>Trajanje:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>Prikaz popisa</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Redoslijed kanala</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Format prijenosa uživo</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>TV uživo</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC adresa</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmovi</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>Nova lozinka:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Nema audiozapisa ili se još učitavaju</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Nema titlova ili se još učitavaju</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Po datumu dodavanja</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Po broju</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Po ocjeni</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Roditeljski nadzor</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>Unesite ispravan PIN</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Dolje lijevo</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Dolje desno</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Položaj PiP prozora</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>Slika u slici</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>Postavke slike u slici</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>Veličina PiP prozora</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Gore lijevo</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>Gore desno</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>Gledaj sada</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Brzina reprodukcije</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Odaberite DA za prekid reprodukcije ili NE za odustajanje.</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>Vaš popis za reprodukciju već je istekao</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Datum isteka popisa</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>Broj dana do isteka vašeg popisa: @day</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Naziv popisa</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>Zaštićeno</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>Qavora ne prodaje popise za reprodukciju ni pretplate.</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Qavora je opći medijski player i ne sadrži nikakav sadržaj ni popise za reprodukciju.</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Nedavno gledano</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Ponovno učitaj</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Ukloni iz favorita</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Nastavi</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Nastaviti reprodukciju od mjesta gdje ste stali?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Nastavi gledati</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>Skenirajte QR kôd za dodavanje popisa.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Pretraži</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sezona</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Odaberi sve</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>Odaberite kategorije koje želite sakriti</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serije</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Od A do Ž</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Od Ž do A</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Zaustaviti reprodukciju?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Uredi popis</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>Ažuriraj popis</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Zadano</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Pozadina titlova</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Boja titlova</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Veličina titlova</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Zapis titlova</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Postavke titlova</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Format vremena</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>Za dodavanje ili upravljanje popisima unesite ove podatke na web-stranici:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Najava</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>Dostupna je verzija @version. Ažurirajte aplikaciju na najnoviju verziju.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Ažuriraj sada</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Dostupna je nova verzija</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Korisničko ime</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Verzija</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>Upozorenje</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Gledaj sezonu</translation>
    </message>
    <message id="xtreme_codes">
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Da</translation>
    </message>
</context>
</TS>
