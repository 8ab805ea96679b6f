<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>Додати M3U-адресу</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Додати плейлист</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>Додати до обраного</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Співвідношення сторін</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Звукова доріжка</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Автоматично оновлювати ефір, фільми й серіали кожні 2 дні</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Автоматично оновлювати ефір, фільми й серіали щодня</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Автоматично оновлювати ефір, фільми й серіали під час кожного запуску</translation>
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
        <translation>Скасувати</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>Актори:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Архів ефіру</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Змінити мову</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>Змінити вигляд</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Змінити плейлист</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Канали</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>Зняти вибір</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>Виберіть канали, які потрібно видалити з історії.</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>Очистити історію каналів</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>Очистити історію фільмів</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>Очистити історію серіалів</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>Виберіть фільми, які потрібно видалити з історії.</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>Виберіть серіали, які потрібно видалити з історії.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Підтвердьте пароль</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Підключити</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>Поточний плейлист діє до:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>У вас уже найновіша версія</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>Дата додавання</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>Категорія за замовчуванням</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Видалити плейлист</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Виберіть «Так», щоб видалити плейлист, або «Ні», щоб скасувати.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Ключ пристрою</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>Увімкнути батьківський контроль</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Увімкнути субтитри</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Введіть M3U-адресу</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ВИЙТИ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Виберіть «Так», щоб вийти з застосунку, або «Ні», щоб скасувати.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Обране</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Знайти фільм</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>Сітка</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Приховати категорії ефіру</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Приховати категорії серіалів</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>Приховати категорії фільмів</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Головна</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-годинний формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-годинний формат</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>Тривалість:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>Список</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Сортування каналів</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Формат прямого ефіру</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>Прямий ефір</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-адреса</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Фільми</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>Новий пароль:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Звукових доріжок немає або вони ще завантажуються</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Субтитрів немає або вони ще завантажуються</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>За датою додавання</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>За номером</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>За рейтингом</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Батьківський контроль</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>Введіть правильний PIN-код</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Унизу ліворуч</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Унизу праворуч</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Розташування міні-вікна</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>Картинка в картинці</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>Налаштування режиму «картинка в картинці»</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>Розмір міні-вікна</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Угорі ліворуч</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>Угорі праворуч</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>Дивитися</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Швидкість відтворення</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Виберіть «ТАК», щоб завершити відтворення, або «НІ», щоб скасувати.</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>Термін дії вашого плейлиста вже минув</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Дата закінчення плейлиста</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>Днів до закінчення терміну дії плейлиста: @day</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Назва плейлиста</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>Захищено</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>Qavora не продає плейлисти чи підписки.</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Qavora — універсальний медіаплеєр, який не містить жодного вмісту чи плейлистів.</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Нещодавно переглянуті</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Перезавантажити</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Видалити з обраного</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Продовжити відтворення з місця зупинки?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Продовжити перегляд</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>Відскануйте QR-код, щоб додати плейлист.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезон</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Вибрати все</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>Виберіть категорії, які потрібно приховати</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Серіали</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Від А до Я</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Від Я до А</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Зупинити відтворення?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Редагувати плейлист</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>Оновити плейлист</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>За замовчуванням</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Тло субтитрів</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Колір субтитрів</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Розмір субтитрів</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Доріжка субтитрів</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Налаштування субтитрів</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат часу</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>Щоб додати плейлисти або керувати ними, введіть на вебсайті такі дані:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трейлер</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>Доступна версія @version. Оновіть застосунок до найновішої версії.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Оновити зараз</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Доступна нова версія</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Ім'я користувача</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>Попередження</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Дивитися сезон</translation>
    </message>
    <message id="xtreme_codes">
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Так</translation>
    </message>
</context>
</TS>
