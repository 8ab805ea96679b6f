<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Račun</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>Dodaj naslov M3U</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Dodaj seznam predvajanja</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>Dodaj med priljubljene</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Vse</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Razmerje stranic</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Zvočni posnetek</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Samodejno posodobi TV v živo, filme in serije vsaka 2 dneva</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Samodejno posodobi TV v živo, filme in serije vsak dan</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Samodejno posodobi TV v živo, filme in serije ob vsakem zagonu</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Samodejno</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>Igralci:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Ogled za nazaj</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Spremeni jezik</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>Spremeni pogled</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Zamenjaj seznam</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Programi</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>Počisti izbor</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>Izberite programe, ki jih želite izbrisati iz zgodovine.</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>Počisti zgodovino programov</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>Počisti zgodovino filmov</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>Počisti zgodovino serij</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>Izberite filme, ki jih želite izbrisati iz zgodovine.</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>Izberite serije, ki jih želite izbrisati iz zgodovine.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Potrdite geslo</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Poveži</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>Trenutni seznam poteče:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Že imate najnovejšo različico</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>Datum dodajanja</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>Privzeta kategorija</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Izbriši seznam</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Izberite Da, če želite izbrisati seznam, ali Ne za preklic.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Ključ naprave</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>Vklopi starševski nadzor</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Vklopi podnapise</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Vnesite naslov M3U</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>IZHOD</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Izberite Da, če želite zapreti aplikacijo, ali Ne za preklic.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Priljubljeno</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Poišči film</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Žanr</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>Mreža</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Skrij kategorije TV v živo</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Skrij kategorije serij</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>Skrij kategorije filmov</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-urni zapis</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-urni zapis</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>Trajanje:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>Seznam</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Razvrščanje programov</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Oblika pretoka v živo</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>TV v živo</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Naslov MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmi</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>Novo geslo:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Ni zvočnih posnetkov ali se še nalagajo</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Ni podnapisov ali se še nalagajo</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Po datumu dodajanja</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Po številki</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Po oceni</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Starševski nadzor</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>Vnesite pravilno kodo PIN</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Spodaj levo</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Spodaj desno</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Položaj okna PiP</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>Slika v sliki</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>Nastavitve slike v sliki</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>Velikost okna PiP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Zgoraj levo</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>Zgoraj desno</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>Glej zdaj</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Hitrost predvajanja</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Izberite DA, če želite končati predvajanje, ali NE za preklic.</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>Vaš seznam predvajanja je že potekel</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Datum poteka seznama</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>Število dni do poteka vašega seznama: @day</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Ime seznama</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>Zaščiteno</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>Qavora ne prodaja seznamov predvajanja ali naročnin.</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Qavora je splošni predvajalnik medijev in ne vsebuje nobenih vsebin ali seznamov predvajanja.</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Nedavno gledano</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Znova naloži</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Odstrani iz priljubljenih</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Nadaljuj</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Želite nadaljevati predvajanje, kjer ste ostali?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Nadaljuj z ogledom</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>Skenirajte kodo QR, da dodate seznam.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sezona</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Izberi vse</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>Izberite kategorije, ki jih želite skriti</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serije</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Od A do Ž</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Od Ž do A</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Želite ustaviti predvajanje?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Uredi seznam</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>Posodobi seznam</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Privzeto</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Ozadje podnapisov</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Barva podnapisov</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Velikost podnapisov</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Posnetek podnapisov</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Nastavitve podnapisov</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Zapis časa</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>Za dodajanje ali upravljanje seznamov na spletni strani vnesite te podatke:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Napovednik</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>Na voljo je različica @version. Posodobite aplikacijo na najnovejšo različico.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Posodobi zdaj</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Na voljo je nova različica</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Uporabniško ime</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Različica</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>Opozorilo</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Glej sezono</translation>
    </message>
    <message id="xtreme_codes">
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Da</translation>
    </message>
</context>
</TS>
