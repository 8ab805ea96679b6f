<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>खाता</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>M3U URL जोड़ें</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>प्लेलिस्ट जोड़ें</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>पसंदीदा में जोड़ें</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>आस्पेक्ट रेशियो</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>ऑडियो ट्रैक</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>लाइव, फ़िल्में और सीरीज़ हर 2 दिन में अपने-आप अपडेट करें</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>लाइव, फ़िल्में और सीरीज़ हर दिन अपने-आप अपडेट करें</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>लाइव, फ़िल्में और सीरीज़ हर बार शुरू होने पर अपने-आप अपडेट करें</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>कलाकार:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>कैच-अप</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>भाषा बदलें</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>लेआउट बदलें</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>प्लेलिस्ट बदलें</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>चैनल</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>सभी का चयन हटाएँ</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>वे चैनल चुनें जिन्हें आप इतिहास से हटाना चाहते हैं।</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>चैनलों का इतिहास मिटाएँ</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>फ़िल्मों का इतिहास मिटाएँ</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>सीरीज़ का इतिहास मिटाएँ</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>वे फ़िल्में चुनें जिन्हें आप इतिहास से हटाना चाहते हैं।</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>वे सीरीज़ चुनें जिन्हें आप इतिहास से हटाना चाहते हैं।</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>पासवर्ड की पुष्टि करें</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>कनेक्ट करें</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>मौजूदा प्लेलिस्ट की समाप्ति:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>आपके पास पहले से नवीनतम संस्करण है</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>जोड़ने की तारीख</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>डिफ़ॉल्ट श्रेणी</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>प्लेलिस्ट हटाएँ</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>प्लेलिस्ट हटाने के लिए हाँ चुनें, रद्द करने के लिए नहीं चुनें।</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>डिवाइस कुंजी</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>संपादित करें</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>पैरेंटल कंट्रोल चालू करें</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>सबटाइटल चालू करें</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U दर्ज करें</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>ऐप से बाहर निकलने के लिए हाँ चुनें, रद्द करने के लिए नहीं चुनें।</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>पसंदीदा</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>फ़िल्म खोजें</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>शैली</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>ग्रिड लेआउट</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>लाइव श्रेणियाँ छिपाएँ</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>सीरीज़ श्रेणियाँ छिपाएँ</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>फ़िल्म श्रेणियाँ छिपाएँ</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12 घंटे का प्रारूप</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24 घंटे का प्रारूप</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>अवधि:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>सूची लेआउट</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>लाइव चैनलों का क्रम</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>लाइव स्ट्रीम प्रारूप</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>लाइव टीवी</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC पता</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>फ़िल्में</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>नया पासवर्ड:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>कोई ऑडियो ट्रैक नहीं है या अभी लोड हो रहा है</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>कोई सबटाइटल नहीं है या अभी लोड हो रहा है</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>जोड़ने के क्रम में</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>नंबर के क्रम में</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>रेटिंग के क्रम में</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>पैरेंटल कंट्रोल</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>कृपया सही PIN दर्ज करें</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>नीचे बाएँ</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>नीचे दाएँ</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PIP की स्थिति</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>PIP सेटिंग</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>पिक्चर-इन-पिक्चर सेटिंग</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>PIP का आकार</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>ऊपर बाएँ</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>ऊपर दाएँ</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>अभी देखें</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>प्लेबैक स्पीड</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>प्लेबैक बंद करने के लिए हाँ चुनें, रद्द करने के लिए नहीं चुनें।</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>आपकी प्लेलिस्ट की अवधि समाप्त हो चुकी है</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>प्लेलिस्ट की समाप्ति तिथि</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>आपकी प्लेलिस्ट @day दिन में समाप्त हो जाएगी</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>प्लेलिस्ट का नाम</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>सुरक्षित</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>Qavora प्लेलिस्ट या सब्सक्रिप्शन नहीं बेचता।</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Qavora एक सामान्य मीडिया प्लेयर है और इसमें कोई सामग्री या प्लेलिस्ट शामिल नहीं है।</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>हाल ही में देखे गए</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>फिर से लोड करें</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>पसंदीदा से हटाएँ</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>फिर से शुरू करें</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>जहाँ छोड़ा था वहीं से देखना जारी रखें?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>देखना जारी रखें</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>प्लेलिस्ट जोड़ने के लिए QR कोड स्कैन करें।</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>सीज़न</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>वे श्रेणियाँ चुनें जिन्हें आप छिपाना चाहते हैं</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>सीरीज़</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिंग</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>A से Z क्रम में</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Z से A क्रम में</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>प्लेबैक बंद करें?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>प्लेलिस्ट संपादित करें</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>प्लेलिस्ट अपडेट करें</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>सबटाइटल की पृष्ठभूमि</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>सबटाइटल का रंग</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>सबटाइटल का आकार</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>सबटाइटल ट्रैक</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>सबटाइटल सेटिंग</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>समय प्रारूप</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>प्लेलिस्ट जोड़ने या प्रबंधित करने के लिए वेबसाइट पर ये जानकारी दर्ज करें:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>ट्रेलर</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>संस्करण @version अब उपलब्ध है। कृपया अपने ऐप को नवीनतम संस्करण में अपडेट करें।</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>अभी अपडेट करें</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>नया संस्करण उपलब्ध है</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>उपयोगकर्ता नाम</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>संस्करण</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>चेतावनी</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>सीज़न देखें</translation>
    </message>
    <message id="xtreme_codes">
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
</context>
</TS>
