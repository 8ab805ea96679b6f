<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>เพิ่ม URL ของ M3U</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>เพิ่มเพลย์ลิสต์</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>เพิ่มในรายการโปรด</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>อัตราส่วนภาพ</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>แทร็กเสียง</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>อัปเดตช่องถ่ายทอดสด ภาพยนตร์ และซีรีส์อัตโนมัติทุก 2 วัน</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>อัปเดตช่องถ่ายทอดสด ภาพยนตร์ และซีรีส์อัตโนมัติทุกวัน</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>อัปเดตช่องถ่ายทอดสด ภาพยนตร์ และซีรีส์อัตโนมัติทุกครั้งที่เปิดแอป</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>นักแสดง:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>ดูย้อนหลัง</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>เปลี่ยนภาษา</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>เปลี่ยนรูปแบบการแสดงผล</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>เปลี่ยนเพลย์ลิสต์</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>ช่อง</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>ยกเลิกการเลือกทั้งหมด</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>เลือกช่องที่ต้องการลบออกจากประวัติ</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>ล้างประวัติช่อง</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>ล้างประวัติภาพยนตร์</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>ล้างประวัติซีรีส์</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>เลือกภาพยนตร์ที่ต้องการลบออกจากประวัติ</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>เลือกซีรีส์ที่ต้องการลบออกจากประวัติ</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>ยืนยันรหัสผ่าน</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>เพลย์ลิสต์ปัจจุบันหมดอายุ:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>คุณใช้เวอร์ชันล่าสุดอยู่แล้ว</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>วันที่เพิ่ม</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>หมวดหมู่เริ่มต้น</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>ลบเพลย์ลิสต์</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>เลือก ใช่ เพื่อลบเพลย์ลิสต์ หรือ ไม่ เพื่อยกเลิก</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>คีย์อุปกรณ์</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>เปิดการควบคุมโดยผู้ปกครอง</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>เปิดคำบรรยาย</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>ป้อน M3U</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ออก</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>เลือก ใช่ เพื่อออกจากแอป หรือ ไม่ เพื่อยกเลิก</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>รายการโปรด</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>ค้นหาภาพยนตร์</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>ประเภท</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>มุมมองตาราง</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>ซ่อนหมวดหมู่ช่องถ่ายทอดสด</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>ซ่อนหมวดหมู่ซีรีส์</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>ซ่อนหมวดหมู่ภาพยนตร์</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>หน้าหลัก</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>รูปแบบ 12 ชั่วโมง</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>รูปแบบ 24 ชั่วโมง</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>ความยาว:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>มุมมองรายการ</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>การเรียงช่องถ่ายทอดสด</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>รูปแบบสตรีมสด</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>ทีวีสด</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>ที่อยู่ MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>ภาพยนตร์</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>รหัสผ่านใหม่:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>ไม่มีแทร็กเสียงหรือยังโหลดไม่เสร็จ</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>ไม่มีคำบรรยายหรือยังโหลดไม่เสร็จ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>เรียงตามวันที่เพิ่ม</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>เรียงตามหมายเลข</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>เรียงตามคะแนน</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>การควบคุมโดยผู้ปกครอง</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>โปรดป้อน PIN ที่ถูกต้อง</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>ล่างซ้าย</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>ล่างขวา</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>ตำแหน่งภาพซ้อนภาพ</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>ภาพซ้อนภาพ</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>การตั้งค่าภาพซ้อนภาพ</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>ขนาดภาพซ้อนภาพ</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>บนซ้าย</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>บนขวา</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>ดูเลย</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>ความเร็วในการเล่น</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>เลือก ใช่ เพื่อหยุดเล่น หรือ ไม่ เพื่อยกเลิก</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>เพลย์ลิสต์ของคุณหมดอายุแล้ว</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>วันหมดอายุของเพลย์ลิสต์</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>เพลย์ลิสต์ของคุณจะหมดอายุในอีก @day วัน</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>ชื่อเพลย์ลิสต์</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>ป้องกันไว้</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>Qavora ไม่ได้จำหน่ายเพลย์ลิสต์หรือการสมัครสมาชิก</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Qavora เป็นโปรแกรมเล่นสื่อทั่วไป และไม่มีเนื้อหาหรือเพลย์ลิสต์ใดๆ รวมอยู่</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>ดูล่าสุด</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>โหลดใหม่</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>นำออกจากรายการโปรด</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>เล่นต่อ</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>เล่นต่อจากตำแหน่งล่าสุดหรือไม่</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>ดูต่อ</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>สแกนคิวอาร์โค้ดเพื่อเพิ่มเพลย์ลิสต์</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>ซีซัน</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>เลือกหมวดหมู่ที่ต้องการซ่อน</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>ซีรีส์</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>เรียงจาก A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>เรียงจาก Z-A</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>หยุดเล่นหรือไม่</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>แก้ไขเพลย์ลิสต์</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>อัปเดตเพลย์ลิสต์</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>พื้นหลังคำบรรยาย</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>สีคำบรรยาย</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>ขนาดคำบรรยาย</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>แทร็กคำบรรยาย</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>การตั้งค่าคำบรรยาย</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>รูปแบบเวลา</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>หากต้องการเพิ่มหรือจัดการเพลย์ลิสต์ ให้ใช้ข้อมูลต่อไปนี้บนเว็บไซต์:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>เวอร์ชัน @version พร้อมให้ใช้งานแล้ว โปรดอัปเดตแอปเป็นเวอร์ชันล่าสุด</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>อัปเดตเลย</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>มีเวอร์ชันใหม่พร้อมใช้งาน</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>คำเตือน</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>ดูซีซัน</translation>
    </message>
    <message id="xtreme_codes">
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
</context>
</TS>
