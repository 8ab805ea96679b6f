<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Профил</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>Добави M3U адрес</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Добави плейлист</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>Добави в любими</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Всички</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Съотношение на картината</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Аудиозапис</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Автоматично обновяване на телевизия на живо, филми и сериали на всеки 2 дни</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Автоматично обновяване на телевизия на живо, филми и сериали всеки ден</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Автоматично обновяване на телевизия на живо, филми и сериали при всяко стартиране</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>Актьори:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Пропуснато</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Смяна на езика</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>Смяна на изгледа</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Смяна на плейлиста</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Канали</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>Премахни избора</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>Изберете каналите, които искате да изтриете от историята.</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>Изчисти историята на каналите</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>Изчисти историята на филмите</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>Изчисти историята на сериалите</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>Изберете филмите, които искате да изтриете от историята.</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>Изберете сериалите, които искате да изтриете от историята.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Потвърдете паролата</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Свържи</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>Текущият плейлист изтича на:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Вече имате най-новата версия</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>Дата на добавяне</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>Категория по подразбиране</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Изтрий</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Изтрий плейлиста</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Изберете „Да“, за да изтриете плейлиста, или „Не“, за да откажете.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Ключ на устройството</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Редактирай</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>Включи родителския контрол</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Включи субтитрите</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Въведете M3U адрес</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ИЗХОД</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Изберете „Да“, за да излезете от приложението, или „Не“, за да откажете.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Любими</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Търсене на филм</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>Изглед с решетка</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Скрий категории на живо</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Скрий категории сериали</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>Скрий категории филми</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Начало</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-часов формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-часов формат</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>Продължителност:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>Изглед със списък</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Подредба на каналите</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Формат на предаването на живо</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>На живо</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC адрес</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Филми</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>Нова парола:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Няма аудиозаписи или още се зареждат</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Няма субтитри или още се зареждат</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>По дата на добавяне</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>По номер</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>По оценка</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Родителски контрол</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>Въведете правилния ПИН код</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Долу вляво</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Долу вдясно</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Позиция на малкия екран</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>Картина в картината</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>Настройки на картина в картината</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>Размер на малкия екран</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Горе вляво</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>Горе вдясно</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>Гледай сега</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Скорост на възпроизвеждане</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Изберете „ДА“, за да спрете възпроизвеждането, или „НЕ“, за да откажете.</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>Вашият плейлист вече е изтекъл</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Дата на изтичане на плейлиста</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>Оставащи дни до изтичане на плейлиста: @day</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Име на плейлиста</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>Защитено</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>Qavora не продава плейлисти или абонаменти.</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Qavora е универсален медиен плейър и не съдържа никакво съдържание или плейлисти.</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Наскоро гледани</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Презареди</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Премахни от любими</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Продължи</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Да продължи ли възпроизвеждането от мястото, където спряхте?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Продължи гледането</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>Сканирайте QR кода, за да добавите плейлист.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезон</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Избери всички</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>Изберете категориите, които искате да скриете</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Сериали</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>От А до Я</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>От Я до А</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Да се спре ли възпроизвеждането?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Редактиране на плейлиста</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>Обнови плейлиста</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>По подразбиране</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Фон на субтитрите</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Цвят на субтитрите</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Размер на субтитрите</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Субтитри</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Настройки на субтитрите</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат на часа</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>За да добавите или управлявате плейлистите си, въведете тези данни в уебсайта:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трейлър</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>Версия @version вече е налична. Моля, обновете приложението до най-новата версия.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Обнови сега</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Налична е нова версия</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Потребителско име</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>Внимание</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Гледай сезона</translation>
    </message>
    <message id="xtreme_codes">
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
</TS>
