<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>Añadir URL M3U</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Añadir lista</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Pista de audio</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Actualizar TV en directo, películas y series cada 2 días</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Actualizar TV en directo, películas y series cada día</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Actualizar TV en directo, películas y series en cada inicio</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>Reparto:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>TV a la carta</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>Cambiar vista</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Cambiar lista</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>Selecciona los canales que quieres borrar del historial.</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>Borrar historial de canales</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>Borrar historial de películas</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>Borrar historial de series</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>Selecciona las películas que quieres borrar del historial.</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>Selecciona las series que quieres borrar del historial.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>La lista actual caduca el:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Ya tienes la versión más reciente</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>Fecha de incorporación</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>Categoría predeterminada</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Eliminar lista</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Pulsa Sí para eliminar la lista o No para cancelar.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Clave del dispositivo</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>Activar control parental</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Activar subtítulos</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Introducir M3U</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Pulsa Sí para salir de la aplicación o No para cancelar.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoritos</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Buscar película</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>Vista de cuadrícula</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Ocultar categorías de TV en directo</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Ocultar categorías de series</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>Ocultar categorías de películas</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Formato de 12 horas</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Formato de 24 horas</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>Duración:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>Vista de lista</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Orden de los canales</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Formato de emisión en directo</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>Nueva contraseña:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>No hay pistas de audio o aún se están cargando</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>No hay subtítulos o aún se están cargando</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Por fecha de incorporación</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Por número</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Por valoración</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Control parental</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>Introduce el PIN correcto</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posición del PiP</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>Ajustes de PiP</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>Ajustes de imagen en imagen</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>Tamaño del PiP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>Ver ahora</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Pulsa SÍ para salir de la reproducción o NO para cancelar.</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>Tu lista ya ha caducado</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Fecha de caducidad de la lista</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>Tu lista caducará en @day día(s)</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nombre de la lista</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>Protegido</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>Qavora no vende listas ni suscripciones.</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Qavora es un reproductor multimedia genérico y no incluye ningún contenido ni lista.</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Vistos recientemente</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>¿Reanudar la reproducción desde donde la dejaste?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Seguir viendo</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>Escanea el código QR para añadir una lista.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Temporada</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>Selecciona las categorías que quieres ocultar</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>De la A a la Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>De la Z a la A</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>¿Detener la reproducción?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Editar lista</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>Actualizar lista</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Fondo de los subtítulos</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Color de los subtítulos</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Tamaño de los subtítulos</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Pista de subtítulos</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Ajustes de subtítulos</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formato de hora</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>Para añadir o gestionar tus listas, introduce estos datos en el sitio web:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Tráiler</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>La versión @version ya está disponible. Actualiza la aplicación a la última versión.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Hay una nueva versión disponible</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>Aviso</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Ver temporada</translation>
    </message>
    <message id="xtreme_codes">
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
</TS>
