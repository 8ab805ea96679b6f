<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>M3U-URL toevoegen</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Playlist toevoegen</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>Toevoegen aan favorieten</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Beeldverhouding</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Live, films en series elke 2 dagen automatisch bijwerken</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Live, films en series dagelijks automatisch bijwerken</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Live, films en series bij elke start automatisch bijwerken</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>Cast:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Terugkijken</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Taal wijzigen</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>Weergave wijzigen</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Playlist wijzigen</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Zenders</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>Selecteer de zenders die je uit de geschiedenis wilt wissen.</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>Zendergeschiedenis wissen</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>Filmgeschiedenis wissen</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>Seriegeschiedenis wissen</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>Selecteer de films die je uit de geschiedenis wilt wissen.</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>Selecteer de series die je uit de geschiedenis wilt wissen.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>Huidige playlist verloopt op:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Je gebruikt al de nieuwste versie</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>Datum toegevoegd</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>Standaardcategorie</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Playlist verwijderen</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Kies Ja om de playlist te verwijderen of Nee om te annuleren.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Apparaatsleutel</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>Ouderlijk toezicht inschakelen</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Ondertiteling inschakelen</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U invoeren</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>AFSLUITEN</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Kies Ja om de app af te sluiten of Nee om te annuleren.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favorieten</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Film zoeken</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>Rasterweergave</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Livecategorieën verbergen</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Seriecategorieën verbergen</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>Filmcategorieën verbergen</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-uursnotatie</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-uursnotatie</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>Duur:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>Lijstweergave</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Zendervolgorde</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Formaat livestream</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>Live-tv</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-adres</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>Nieuw wachtwoord:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Geen audiosporen of nog aan het laden</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Geen ondertiteling of nog aan het laden</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Op datum toegevoegd</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Op nummer</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Op beoordeling</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Ouderlijk toezicht</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>Voer de juiste pincode in</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Linksonder</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Rechtsonder</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Positie beeld-in-beeld</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>Beeld-in-beeld</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>Instellingen beeld-in-beeld</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>Grootte beeld-in-beeld</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Linksboven</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>Rechtsboven</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>Nu kijken</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Afspeelsnelheid</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Kies JA om het afspelen te stoppen of NEE om te annuleren.</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>Je playlist is al verlopen</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Vervaldatum playlist</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>Je playlist verloopt over @day dag(en)</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Naam van de playlist</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>Beveiligd</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>Qavora verkoopt geen playlists of abonnementen.</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Qavora is een algemene mediaspeler en bevat geen content of playlists.</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Onlangs bekeken</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Verwijderen uit favorieten</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Verder kijken vanaf de laatste positie?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Verder kijken</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>Scan de QR-code om een playlist toe te voegen.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Seizoen</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>Selecteer de categorieën die je wilt verbergen</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Van A tot Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Van Z tot A</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Afspelen stoppen?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Playlist bewerken</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>Playlist bijwerken</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Achtergrond ondertiteling</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Kleur ondertiteling</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Grootte ondertiteling</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Ondertitelspoor</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Instellingen ondertiteling</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Tijdnotatie</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>Voer deze gegevens in op de website om playlists toe te voegen of te beheren:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>Versie @version is nu beschikbaar. Werk de app bij naar de nieuwste versie.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Nu bijwerken</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Er is een nieuwe versie beschikbaar</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>Waarschuwing</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Seizoen bekijken</translation>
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
