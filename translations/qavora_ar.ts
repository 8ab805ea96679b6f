<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>إضافة رابط M3U</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>إضافة قائمة تشغيل</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>نسبة العرض إلى الارتفاع</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>المسار الصوتي</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>تحديث البث المباشر والأفلام والمسلسلات تلقائيًا كل يومين</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>تحديث البث المباشر والأفلام والمسلسلات تلقائيًا كل يوم</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>تحديث البث المباشر والأفلام والمسلسلات تلقائيًا عند كل تشغيل</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>طاقم التمثيل:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>البرامج الفائتة</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>تغيير اللغة</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>تغيير طريقة العرض</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>تغيير قائمة التشغيل</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>اختر القنوات التي تريد حذفها من السجل.</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>مسح سجل القنوات</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>مسح سجل الأفلام</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>مسح سجل المسلسلات</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>اختر الأفلام التي تريد حذفها من السجل.</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>اختر المسلسلات التي تريد حذفها من السجل.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>تنتهي صلاحية القائمة الحالية في:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>لديك أحدث إصدار بالفعل</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>تاريخ الإضافة</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>الفئة الافتراضية</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>حذف قائمة التشغيل</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>اختر "نعم" لحذف قائمة التشغيل أو "لا" للإلغاء.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>مفتاح الجهاز</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>تفعيل الرقابة الأبوية</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>تفعيل الترجمة</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>أدخل رابط M3U</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>خروج</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>اختر "نعم" للخروج من التطبيق أو "لا" للإلغاء.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>المفضلة</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>البحث عن فيلم</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>النوع</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>عرض شبكي</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>إخفاء فئات البث المباشر</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>إخفاء فئات المسلسلات</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>إخفاء فئات الأفلام</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>نظام 12 ساعة</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>نظام 24 ساعة</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>المدة:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>عرض القائمة</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>ترتيب القنوات المباشرة</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>صيغة البث المباشر</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>البث المباشر</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>عنوان MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>كلمة المرور الجديدة:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>لا توجد مسارات صوتية أو لم يكتمل التحميل بعد</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>لا توجد ترجمة أو لم يكتمل التحميل بعد</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>حسب تاريخ الإضافة</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>حسب الرقم</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>حسب التقييم</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>الرقابة الأبوية</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>يرجى إدخال رمز PIN الصحيح</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>أسفل اليسار</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>موضع الصورة داخل الصورة</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>الصورة داخل الصورة</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>إعدادات الصورة داخل الصورة</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>حجم الصورة داخل الصورة</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>أعلى اليمين</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>شاهد الآن</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>سرعة التشغيل</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>اختر "نعم" لإيقاف التشغيل أو "لا" للإلغاء.</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>انتهت صلاحية قائمة التشغيل الخاصة بك</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>تاريخ انتهاء قائمة التشغيل</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>عدد الأيام المتبقية على انتهاء صلاحية قائمة التشغيل: @day</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>اسم قائمة التشغيل</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>محمي</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>لا يبيع Qavora قوائم تشغيل أو اشتراكات.</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Qavora مشغّل وسائط عام، ولا يتضمن أي محتوى أو قوائم تشغيل.</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>شوهد مؤخرًا</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>إعادة التحميل</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>هل تريد استئناف التشغيل من آخر موضع؟</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>متابعة المشاهدة</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>امسح رمز QR لإضافة قائمة تشغيل.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>الموسم</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>اختر الفئات التي تريد إخفاءها</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>المسلسلات</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>ترتيب من A إلى Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>ترتيب من Z إلى A</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>هل تريد إيقاف التشغيل؟</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>تعديل قائمة التشغيل</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>تحديث قائمة التشغيل</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>خلفية الترجمة</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>لون الترجمة</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>حجم الترجمة</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>مسار الترجمة</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>إعدادات الترجمة</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>تنسيق الوقت</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>لإضافة قوائم التشغيل أو إدارتها، استخدم البيانات التالية على الموقع:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>الإعلان الترويجي</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>الإصدار @version متاح الآن. يرجى تحديث التطبيق إلى أحدث إصدار.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>التحديث الآن</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>يتوفر إصدار جديد</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>تحذير</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>مشاهدة الموسم</translation>
    </message>
    <message id="xtreme_codes">
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
</context>
</TS>
