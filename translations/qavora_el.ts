<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Λογαριασμός</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>Προσθήκη διεύθυνσης M3U</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Προσθήκη λίστας</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>Προσθήκη στα αγαπημένα</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Αναλογία εικόνας</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Κομμάτι ήχου</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Αυτόματη ενημέρωση ζωντανών καναλιών, ταινιών και σειρών κάθε 2 ημέρες</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Αυτόματη ενημέρωση ζωντανών καναλιών, ταινιών και σειρών κάθε μέρα</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Αυτόματη ενημέρωση ζωντανών καναλιών, ταινιών και σειρών σε κάθε εκκίνηση</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Αυτόματα</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>Ηθοποιοί:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Catch-up</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Αλλαγή γλώσσας</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>Αλλαγή προβολής</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Αλλαγή λίστας</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Κανάλια</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>Αποεπιλογή όλων</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>Επιλέξτε τα κανάλια που θέλετε να διαγράψετε από το ιστορικό.</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>Διαγραφή ιστορικού καναλιών</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>Διαγραφή ιστορικού ταινιών</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>Διαγραφή ιστορικού σειρών</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>Επιλέξτε τις ταινίες που θέλετε να διαγράψετε από το ιστορικό.</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>Επιλέξτε τις σειρές που θέλετε να διαγράψετε από το ιστορικό.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Επιβεβαίωση κωδικού</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Σύνδεση</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>Η τρέχουσα λίστα λήγει:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Έχετε ήδη την πιο πρόσφατη έκδοση</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>Ημερομηνία προσθήκης</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>Προεπιλεγμένη κατηγορία</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Διαγραφή λίστας</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Επιλέξτε Ναι για να διαγράψετε τη λίστα ή Όχι για ακύρωση.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Κλειδί συσκευής</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>Ενεργοποίηση γονικού ελέγχου</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Ενεργοποίηση υποτίτλων</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Εισαγάγετε M3U</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ΕΞΟΔΟΣ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Επιλέξτε Ναι για να κλείσετε την εφαρμογή ή Όχι για ακύρωση.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Αγαπημένα</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Εύρεση ταινίας</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Είδος</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>Προβολή πλέγματος</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Απόκρυψη κατηγοριών ζωντανών καναλιών</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Απόκρυψη κατηγοριών σειρών</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>Απόκρυψη κατηγοριών ταινιών</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12ωρη μορφή</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24ωρη μορφή</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>Διάρκεια:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>Προβολή λίστας</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Ταξινόμηση καναλιών</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Μορφή ζωντανής ροής</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>Ζωντανά</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Διεύθυνση MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Ταινίες</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>Νέος κωδικός:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Δεν υπάρχουν κομμάτια ήχου ή φορτώνονται ακόμη</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Δεν υπάρχουν υπότιτλοι ή φορτώνονται ακόμη</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Κατά ημερομηνία προσθήκης</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Κατά αριθμό</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Κατά βαθμολογία</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Γονικός έλεγχος</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>Εισαγάγετε το σωστό PIN</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Κάτω αριστερά</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Κάτω δεξιά</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Θέση μικρού παραθύρου</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>Εικόνα σε εικόνα</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>Ρυθμίσεις εικόνας σε εικόνα</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>Μέγεθος μικρού παραθύρου</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Πάνω αριστερά</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>Πάνω δεξιά</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>Παρακολούθηση</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Ταχύτητα αναπαραγωγής</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Επιλέξτε ΝΑΙ για να σταματήσετε την αναπαραγωγή ή ΟΧΙ για ακύρωση.</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>Η λίστα σας έχει ήδη λήξει</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Ημερομηνία λήξης λίστας</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>Η λίστα σας θα λήξει σε @day ημέρα(ες)</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Όνομα λίστας</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>Προστατευμένο</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>Το Qavora δεν πουλάει λίστες ή συνδρομές.</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Το Qavora είναι ένα γενικό πρόγραμμα αναπαραγωγής πολυμέσων και δεν περιλαμβάνει περιεχόμενο ή λίστες.</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Είδατε πρόσφατα</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Επαναφόρτωση</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Αφαίρεση από τα αγαπημένα</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Συνέχεια</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Συνέχεια αναπαραγωγής από το σημείο που σταματήσατε;</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Συνέχεια παρακολούθησης</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>Σαρώστε τον κωδικό QR για να προσθέσετε λίστα.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Σεζόν</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>Επιλέξτε τις κατηγορίες που θέλετε να αποκρύψετε</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Σειρές</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Από Α έως Ω</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Από Ω έως Α</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Διακοπή αναπαραγωγής;</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Επεξεργασία λίστας</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>Ενημέρωση λίστας</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Φόντο υποτίτλων</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Χρώμα υποτίτλων</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Μέγεθος υποτίτλων</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Κομμάτι υποτίτλων</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Ρυθμίσεις υποτίτλων</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Μορφή ώρας</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>Για να προσθέσετε ή να διαχειριστείτε τις λίστες σας, χρησιμοποιήστε αυτά τα στοιχεία στον ιστότοπο:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Τρέιλερ</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>Η έκδοση @version είναι διαθέσιμη. Ενημερώστε την εφαρμογή στην πιο πρόσφατη έκδοση.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Ενημέρωση τώρα</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Υπάρχει νέα έκδοση</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Παρακολούθηση σεζόν</translation>
    </message>
    <message id="xtreme_codes">
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
</context>
</TS>
