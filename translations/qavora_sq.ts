<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Llogaria</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>Shto adresë M3U</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Shto listë</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>Shto te të preferuarat</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Raporti i pamjes</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Pista audio</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Përditëso automatikisht kanalet live, filmat dhe serialet çdo 2 ditë</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Përditëso automatikisht kanalet live, filmat dhe serialet çdo ditë</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Përditëso automatikisht kanalet live, filmat dhe serialet në çdo hapje</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatike</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Prapa</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>Aktorët:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Shiko prapa</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Ndrysho gjuhën</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>Ndrysho pamjen</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Ndrysho listën</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Kanalet</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>Hiq përzgjedhjen</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>Zgjidhni kanalet që doni të fshini nga historiku.</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>Pastro historikun e kanaleve</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>Pastro historikun e filmave</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>Pastro historikun e serialeve</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>Zgjidhni filmat që doni të fshini nga historiku.</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>Zgjidhni serialet që doni të fshini nga historiku.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Konfirmo fjalëkalimin</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Lidhu</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>Lista aktuale skadon më:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Keni tashmë versionin më të ri</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>Data e shtimit</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>Kategoria e parazgjedhur</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Fshi</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Fshi listën</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Zgjidhni Po për të fshirë listën ose Jo për ta anuluar.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Çelësi i pajisjes</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Redakto</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>Aktivizo kontrollin prindëror</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Aktivizo titrat</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Vendosni adresën M3U</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>DIL</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Zgjidhni Po për të dalë nga aplikacioni ose Jo për ta anuluar.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Të preferuarat</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Skedar</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Gjej film</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Zhanri</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>Pamje rrjetë</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Fshih kategoritë live</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Fshih kategoritë e serialeve</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>Fshih kategoritë e filmave</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Kreu</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Formati 12-orësh</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Formati 24-orësh</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Gjuha</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>Kohëzgjatja:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>Pamje listë</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Renditja e kanaleve</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Formati i transmetimit live</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>TV live</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Adresa MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filma</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>Fjalëkalimi i ri:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Jo</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Nuk ka pista audio ose ende po ngarkohen</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Nuk ka titra ose ende po ngarkohen</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Sipas datës së shtimit</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Sipas numrit</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Sipas vlerësimit</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Kontrolli prindëror</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Fjalëkalimi</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>Ju lutemi vendosni kodin PIN të saktë</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Poshtë majtas</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Poshtë djathtas</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Pozicioni i dritares PiP</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>Figurë në figurë</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>Cilësimet e figurës në figurë</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>Madhësia e dritares PiP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Lart majtas</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>Lart djathtas</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>Shiko tani</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Shpejtësia e luajtjes</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Zgjidhni PO për të ndalur luajtjen ose JO për ta anuluar.</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>Lista juaj ka skaduar tashmë</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Data e skadimit të listës</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>Lista juaj do të skadojë pas @day ditësh</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Emri i listës</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>E mbrojtur</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>Qavora nuk shet lista ose abonime.</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Qavora është një luajtës i përgjithshëm mediash dhe nuk përmban asnjë përmbajtje apo listë.</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Parë së fundi</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Ringarko</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Hiq nga të preferuarat</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Vazhdo</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Të vazhdohet luajtja nga pika e fundit?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Vazhdo shikimin</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>Skanoni kodin QR për të shtuar një listë.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Kërko</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sezoni</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Zgjidh të gjitha</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>Zgjidhni kategoritë që doni të fshihni</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Nga A në Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Nga Z në A</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Të ndalohet luajtja?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Redakto listën</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>Përditëso listën</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Parazgjedhur</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Sfondi i titrave</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Ngjyra e titrave</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Madhësia e titrave</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Pista e titrave</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Cilësimet e titrave</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formati i orës</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>Për të shtuar ose menaxhuar listat, përdorni këto të dhëna në faqen e internetit:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Treiler</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>Versioni @version është tani i disponueshëm. Ju lutemi përditësoni aplikacionin në versionin më të ri.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Përditëso tani</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Ka një version të ri</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Emri i përdoruesit</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Versioni</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>Paralajmërim</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Shiko sezonin</translation>
    </message>
    <message id="xtreme_codes">
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Po</translation>
    </message>
</context>
</TS>
