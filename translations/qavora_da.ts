<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>Tilføj M3U-URL</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Tilføj playliste</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>Føj til favoritter</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Billedformat</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Lydspor</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Opdater live, film og serier automatisk hver 2. dag</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Opdater live, film og serier automatisk hver dag</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Opdater live, film og serier automatisk ved hver start</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>Medvirkende:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Catch-up</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Skift sprog</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>Skift visning</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Skift playliste</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Kanaler</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>Fravælg alle</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>Vælg de kanaler, du vil slette fra historikken.</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>Ryd kanalhistorik</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>Ryd filmhistorik</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>Ryd seriehistorik</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>Vælg de film, du vil slette fra historikken.</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>Vælg de serier, du vil slette fra historikken.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Bekræft adgangskode</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Forbind</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>Den aktuelle playliste udløber:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Du har allerede den nyeste version</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>Dato tilføjet</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>Standardkategori</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Slet playliste</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Vælg Ja for at slette playlisten eller Nej for at annullere.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Enhedsnøgle</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>Slå forældrekontrol til</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Slå undertekster til</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Indtast M3U</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>AFSLUT</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Vælg Ja for at lukke appen eller Nej for at annullere.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoritter</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Find film</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>Gittervisning</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Skjul live-kategorier</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Skjul seriekategorier</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>Skjul filmkategorier</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-timersformat</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-timersformat</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>Længde:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>Listevisning</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortering af kanaler</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Format for livestream</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>Live-tv</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>Ny adgangskode:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Ingen lydspor, eller de indlæses stadig</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Ingen undertekster, eller de indlæses stadig</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Efter dato tilføjet</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Efter nummer</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Efter bedømmelse</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Forældrekontrol</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>Indtast den korrekte pinkode</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Nederst til venstre</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Nederst til højre</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Placering af PiP</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>PiP-indstillinger</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>Indstillinger for billede-i-billede</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>Størrelse på PiP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Øverst til venstre</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>Øverst til højre</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>Se nu</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Afspilningshastighed</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Vælg JA for at stoppe afspilningen eller NEJ for at annullere.</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>Din playliste er allerede udløbet</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Playlistens udløbsdato</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>Din playliste udløber om @day dag(e)</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Playlistens navn</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>Beskyttet</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>Qavora sælger ikke playlister eller abonnementer.</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Qavora er en almindelig medieafspiller og indeholder hverken indhold eller playlister.</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Set for nylig</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Genindlæs</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Fjern fra favoritter</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Genoptag</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Vil du fortsætte afspilningen, hvor du slap?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Se videre</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>Scan QR-koden for at tilføje en playliste.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sæson</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Vælg alle</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>Vælg de kategorier, du vil skjule</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serier</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Fra A til Å</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Fra Å til A</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Stop afspilningen?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Rediger playliste</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>Opdater playliste</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Baggrund for undertekster</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Farve på undertekster</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Størrelse på undertekster</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Underteksspor</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Indstillinger for undertekster</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Tidsformat</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>Brug disse oplysninger på hjemmesiden for at tilføje eller administrere playlister:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>Version @version er nu tilgængelig. Opdater venligst appen til den nyeste version.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Opdater nu</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Der er en ny version</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Brugernavn</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>Advarsel</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Se sæson</translation>
    </message>
    <message id="xtreme_codes">
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>
