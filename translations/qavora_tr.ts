<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>M3U URL'si ekle</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Oynatma listesi ekle</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>Favorilere ekle</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>En boy oranı</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Ses parçası</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Canlı yayın, film ve dizileri 2 günde bir otomatik güncelle</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Canlı yayın, film ve dizileri her gün otomatik güncelle</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Canlı yayın, film ve dizileri her açılışta otomatik güncelle</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>Oyuncular:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Geriye dönük izleme</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Dili değiştir</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>Görünümü değiştir</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Oynatma listesini değiştir</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>Seçimi kaldır</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>Geçmişten silmek istediğiniz kanalları seçin.</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>Kanal geçmişini temizle</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>Film geçmişini temizle</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>Dizi geçmişini temizle</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>Geçmişten silmek istediğiniz filmleri seçin.</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>Geçmişten silmek istediğiniz dizileri seçin.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Şifreyi onayla</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>Geçerli listenin bitiş tarihi:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Zaten en son sürümü kullanıyorsunuz</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>Eklenme tarihi</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>Varsayılan kategori</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Oynatma listesini sil</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Listeyi silmek için Evet'i, vazgeçmek için Hayır'ı seçin.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Cihaz anahtarı</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>Ebeveyn denetimini aç</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Altyazıyı aç</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U girin</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ÇIKIŞ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Uygulamadan çıkmak için Evet'i, vazgeçmek için Hayır'ı seçin.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoriler</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Film bul</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Tür</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>Izgara görünümü</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Canlı yayın kategorilerini gizle</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Dizi kategorilerini gizle</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>Film kategorilerini gizle</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Ana sayfa</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12 saat biçimi</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24 saat biçimi</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>Süre:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>Liste görünümü</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Kanal sıralaması</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Canlı yayın biçimi</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>Canlı TV</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC adresi</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>Yeni şifre:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Ses parçası yok ya da henüz yüklenmedi</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Altyazı yok ya da henüz yüklenmedi</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Eklenme tarihine göre</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Numaraya göre</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Puana göre</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Ebeveyn denetimi</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>Lütfen doğru PIN kodunu girin</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Sol alt</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Sağ alt</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Küçük pencere konumu</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>Küçük pencere</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>Resim içinde resim ayarları</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>Küçük pencere boyutu</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Sol üst</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>Sağ üst</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>Şimdi izle</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Oynatma hızı</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Oynatmadan çıkmak için EVET'i, vazgeçmek için HAYIR'ı seçin.</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>Oynatma listenizin süresi doldu</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Listenin bitiş tarihi</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>Oynatma listenizin süresi @day gün içinde dolacak</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Liste adı</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>Korumalı</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>Qavora oynatma listesi veya abonelik satmaz.</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Qavora genel amaçlı bir medya oynatıcıdır; hiçbir içerik veya oynatma listesi içermez.</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Son izlenenler</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Yeniden yükle</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Favorilerden çıkar</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Devam et</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Kaldığınız yerden devam edilsin mi?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>İzlemeye devam et</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>Liste eklemek için QR kodunu okutun.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sezon</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>Gizlemek istediğiniz kategorileri seçin</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>A'dan Z'ye</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Z'den A'ya</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Oynatma durdurulsun mu?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Oynatma listesini düzenle</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>Oynatma listesini güncelle</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Altyazı arka planı</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Altyazı rengi</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Altyazı boyutu</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Altyazı parçası</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Altyazı ayarları</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Saat biçimi</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>Listelerinizi eklemek veya yönetmek için web sitesinde şu bilgileri kullanın:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Fragman</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>@version sürümü kullanıma sunuldu. Lütfen uygulamanızı en son sürüme güncelleyin.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Yeni sürüm kullanılabilir</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>Uyarı</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Sezonu izle</translation>
    </message>
    <message id="xtreme_codes">
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
</context>
</TS>
