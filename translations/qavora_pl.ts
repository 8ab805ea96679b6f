<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>Dodaj adres M3U</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Dodaj playlistę</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Proporcje obrazu</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Automatycznie aktualizuj kanały, filmy i seriale co 2 dni</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Automatycznie aktualizuj kanały, filmy i seriale codziennie</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Automatycznie aktualizuj kanały, filmy i seriale przy każdym uruchomieniu</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>Obsada:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Catch-up</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Zmień język</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>Zmień widok</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Zmień playlistę</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>Zaznacz kanały, które chcesz usunąć z historii.</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>Wyczyść historię kanałów</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>Wyczyść historię filmów</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>Wyczyść historię seriali</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>Zaznacz filmy, które chcesz usunąć z historii.</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>Zaznacz seriale, które chcesz usunąć z historii.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>Obecna playlista wygasa:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Masz już najnowszą wersję</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>Data dodania</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>Kategoria domyślna</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Usuń playlistę</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Wybierz Tak, aby usunąć playlistę, lub Nie, aby anulować.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Klucz urządzenia</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>Włącz kontrolę rodzicielską</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Włącz napisy</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Wpisz adres M3U</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>WYJDŹ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Wybierz Tak, aby zamknąć aplikację, lub Nie, aby anulować.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Ulubione</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Znajdź film</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Gatunek</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>Widok siatki</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Ukryj kategorie kanałów</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Ukryj kategorie seriali</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>Ukryj kategorie filmów</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Format 12-godzinny</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Format 24-godzinny</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>Widok listy</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortowanie kanałów</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Format transmisji na żywo</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Adres MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>Nowe hasło:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Brak ścieżek dźwiękowych lub trwa wczytywanie</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Brak napisów lub trwa wczytywanie</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Według daty dodania</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Według numeru</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Według oceny</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Kontrola rodzicielska</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>Wpisz prawidłowy kod PIN</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Lewy dolny róg</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Prawy dolny róg</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Położenie okienka PiP</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>Okienko PiP</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>Ustawienia obrazu w obrazie</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>Rozmiar okienka PiP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Lewy górny róg</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>Prawy górny róg</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>Oglądaj teraz</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Szybkość odtwarzania</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Wybierz TAK, aby zakończyć odtwarzanie, lub NIE, aby anulować.</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>Twoja playlista już wygasła</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Data wygaśnięcia playlisty</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>Twoja playlista wygaśnie wkrótce. Pozostało dni: @day</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nazwa playlisty</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>Chronione</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>Qavora nie sprzedaje playlist ani subskrypcji.</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Qavora to uniwersalny odtwarzacz multimediów, który nie zawiera żadnych treści ani playlist.</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Ostatnio oglądane</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Odśwież</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Wznowić odtwarzanie od miejsca, w którym skończono?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Oglądaj dalej</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>Zeskanuj kod QR, aby dodać playlistę.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sezon</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>Zaznacz kategorie, które chcesz ukryć</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Od A do Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Od Z do A</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Zatrzymać odtwarzanie?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Edytuj playlistę</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>Zaktualizuj playlistę</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Domyślnie</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Tło napisów</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Kolor napisów</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Rozmiar napisów</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Ścieżka napisów</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Ustawienia napisów</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Format godziny</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>Aby dodać playlisty lub nimi zarządzać, wpisz te dane na stronie internetowej:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Zwiastun</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>Dostępna jest wersja @version. Zaktualizuj aplikację do najnowszej wersji.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Dostępna jest nowa wersja</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Oglądaj sezon</translation>
    </message>
    <message id="xtreme_codes">
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
</TS>
