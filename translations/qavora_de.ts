<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>M3U-URL hinzufügen</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Playlist hinzufügen</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Tonspur</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Live, Filme &amp; Serien alle 2 Tage automatisch aktualisieren</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Live, Filme &amp; Serien täglich automatisch aktualisieren</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Live, Filme &amp; Serien bei jedem Start automatisch aktualisieren</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>Besetzung:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Catch-up</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>Layout ändern</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Playlist wechseln</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>Wählen Sie die Sender aus, die Sie aus dem Verlauf entfernen möchten.</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>Senderverlauf löschen</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>Filmverlauf löschen</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>Serienverlauf löschen</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>Wählen Sie die Filme aus, die Sie aus dem Verlauf entfernen möchten.</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>Wählen Sie die Serien aus, die Sie aus dem Verlauf entfernen möchten.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>Aktuelle Playlist läuft ab am:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Sie verwenden bereits die neueste Version</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>Hinzugefügt am</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>Standardkategorie</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Playlist löschen</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Wählen Sie „Ja“, um die Playlist zu löschen, oder „Nein“, um abzubrechen.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Geräteschlüssel</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>Kindersicherung aktivieren</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Untertitel aktivieren</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U eingeben</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>BEENDEN</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Wählen Sie „Ja“, um die App zu beenden, oder „Nein“, um abzubrechen.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoriten</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Film suchen</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>Rasteransicht</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Live-Kategorien ausblenden</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Serienkategorien ausblenden</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>Filmkategorien ausblenden</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-Stunden-Format</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-Stunden-Format</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>Listenansicht</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortierung der Live-Sender</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Live-Stream-Format</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>Live-TV</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Keine Tonspuren vorhanden oder noch nicht geladen</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Keine Untertitel vorhanden oder noch nicht geladen</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Nach Hinzufügedatum</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Nach Nummer</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Nach Bewertung</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Kindersicherung</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>Bitte geben Sie die richtige PIN ein</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Bild-im-Bild-Position</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>Bild-im-Bild</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>Bild-im-Bild-Einstellungen</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>Bild-im-Bild-Größe</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>Jetzt ansehen</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Wählen Sie „JA“, um die Wiedergabe zu beenden, oder „NEIN“, um abzubrechen.</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>Ihre Playlist ist bereits abgelaufen</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Ablaufdatum der Playlist</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>Ihre Playlist läuft in @day Tag(en) ab</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Name der Playlist</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>Geschützt</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>Qavora verkauft keine Playlists oder Abonnements.</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Qavora ist ein universeller Mediaplayer und enthält keine Inhalte oder Playlists.</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Zuletzt angesehen</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Wiedergabe an der letzten Position fortsetzen?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Weiterschauen</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>QR-Code scannen, um eine Playlist hinzuzufügen.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Staffel</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>Wählen Sie die Kategorien aus, die ausgeblendet werden sollen</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Von A bis Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Von Z bis A</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Wiedergabe beenden?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Playlist bearbeiten</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>Playlist aktualisieren</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Untertitelhintergrund</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Untertitelfarbe</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Untertitelgröße</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Untertitelspur</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Untertiteleinstellungen</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>Um Playlists hinzuzufügen oder zu verwalten, geben Sie auf der Website diese Werte ein:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>Version @version ist jetzt verfügbar. Bitte aktualisieren Sie die App auf die neueste Version.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>Warnung</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Staffel ansehen</translation>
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
