<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Налог</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>Додај M3U адресу</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Додај плејлисту</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>Додај у омиљено</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Све</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Однос ширине и висине</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Аудио запис</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Аутоматски ажурирај ТВ уживо, филмове и серије на свака 2 дана</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Аутоматски ажурирај ТВ уживо, филмове и серије сваког дана</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Аутоматски ажурирај ТВ уживо, филмове и серије при сваком покретању</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Аутоматски</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>Улоге:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Пропуштено</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Промени језик</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>Промени приказ</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Промени плејлисту</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Канали</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>Поништи избор</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>Изаберите канале које желите да обришете из историје.</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>Обриши историју канала</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>Обриши историју филмова</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>Обриши историју серија</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>Изаберите филмове које желите да обришете из историје.</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>Изаберите серије које желите да обришете из историје.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Потврдите лозинку</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Повежи</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>Тренутна плејлиста истиче:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Већ имате најновију верзију</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>Датум додавања</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>Подразумевана категорија</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Обриши плејлисту</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Изаберите Да да обришете плејлисту или Не да откажете.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Кључ уређаја</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Измени</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>Укључи родитељски надзор</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Укључи титлове</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Унесите M3U адресу</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ИЗЛАЗ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Изаберите Да да изађете из апликације или Не да откажете.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Омиљено</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Датотека</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Пронађи филм</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>Приказ мреже</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Сакриј категорије ТВ уживо</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Сакриј категорије серија</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>Сакриј категорије филмова</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Почетна</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-часовни формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-часовни формат</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Језик</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>Трајање:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>Приказ листе</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Редослед канала</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Формат преноса уживо</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>ТВ уживо</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC адреса</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Филмови</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>Нова лозинка:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Нема аудио записа или се још учитавају</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Нема титлова или се још учитавају</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>По датуму додавања</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>По броју</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>По оцени</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Родитељски надзор</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>Унесите исправан PIN</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Доле лево</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Доле десно</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Положај PiP прозора</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>Слика у слици</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>Подешавања слике у слици</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>Величина PiP прозора</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Горе лево</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>Горе десно</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>Гледај сада</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Брзина репродукције</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Изаберите ДА да прекинете репродукцију или НЕ да откажете.</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>Ваша плејлиста је већ истекла</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Датум истека плејлисте</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>Број дана до истека ваше плејлисте: @day</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Назив плејлисте</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>Заштићено</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>Qavora не продаје плејлисте ни претплате.</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Qavora је општи медијски плејер и не садржи никакав садржај ни плејлисте.</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Недавно гледано</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Поново учитај</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Уклони из омиљеног</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Настави</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Наставити репродукцију од места где сте стали?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Настави гледање</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>Скенирајте QR код да бисте додали плејлисту.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Претрага</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезона</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Изабери све</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>Изаберите категорије које желите да сакријете</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Серије</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Од А до Ш</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Од Ш до А</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Зауставити репродукцију?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Измени плејлисту</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>Ажурирај плејлисту</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Подразумевано</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Позадина титлова</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Боја титлова</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Величина титлова</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Запис титлова</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Подешавања титлова</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат времена</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>Да бисте додали плејлисте или управљали њима, унесите ове податке на веб-сајту:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трејлер</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>Доступна је верзија @version. Ажурирајте апликацију на најновију верзију.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Ажурирај сада</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Доступна је нова верзија</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Корисничко име</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Верзија</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>Упозорење</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Гледај сезону</translation>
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
