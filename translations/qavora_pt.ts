<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>Adicionar URL M3U</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Adicionar lista</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Formato de imagem</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Atualizar automaticamente TV em direto, filmes e séries a cada 2 dias</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Atualizar automaticamente TV em direto, filmes e séries todos os dias</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Atualizar automaticamente TV em direto, filmes e séries em cada arranque</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>Elenco:</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Catch-up</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Mudar idioma</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>Mudar vista</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Mudar de lista</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>Selecione os canais que pretende apagar do histórico.</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>Apagar histórico de canais</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>Apagar histórico de filmes</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>Apagar histórico de séries</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>Selecione os filmes que pretende apagar do histórico.</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>Selecione as séries que pretende apagar do histórico.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmar palavra-passe</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>A lista atual expira a:</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Já tem a versão mais recente</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>Data de adição</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>Categoria predefinida</translation>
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
        <translation>Prima Sim para eliminar a lista ou Não para cancelar.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Chave do dispositivo</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>Ativar controlo parental</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Ativar legendas</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Introduzir M3U</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>SAIR</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Prima Sim para sair da aplicação ou Não para cancelar.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoritos</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Procurar filme</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>Vista em grelha</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Ocultar categorias de TV em direto</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Ocultar categorias de séries</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>Ocultar categorias de filmes</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Início</translation>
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
        <translation>Língua</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>Duração:</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>Vista em lista</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Ordenação dos canais</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Formato da emissão em direto</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>TV em direto</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmes</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>Nova palavra-passe:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Sem faixas de áudio ou ainda a carregar</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Sem legendas ou ainda a carregar</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Por data de adição</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Por número</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Por classificação</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Controlo parental</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>Introduza o PIN correto</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Em baixo à esquerda</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Em baixo à direita</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posição da janela sobreposta</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>Janela sobreposta</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>Definições de imagem sobreposta</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>Tamanho da janela sobreposta</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Em cima à esquerda</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>Em cima à direita</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>Ver agora</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Prima SIM para sair da reprodução ou NÃO para cancelar.</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>A sua lista de reprodução já expirou</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Data de expiração da lista</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>A sua lista de reprodução expira dentro de @day dia(s)</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nome da lista</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>Protegido</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>O Qavora não vende listas nem subscrições.</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>O Qavora é um leitor multimédia genérico e não inclui quaisquer conteúdos nem listas de reprodução.</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Vistos recentemente</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Retomar a reprodução a partir da última posição?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Continuar a ver</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>Leia o código QR para adicionar uma lista.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Temporada</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>Selecione as categorias que pretende ocultar</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>De A a Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>De Z a A</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Parar a reprodução?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Editar lista</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>Atualizar lista</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Fundo das legendas</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Cor das legendas</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Tamanho das legendas</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Faixa de legendas</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Definições de legendas</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formato da hora</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>Para adicionar ou gerir as suas listas, introduza estes dados no site:</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>A versão @version já está disponível. Atualize a aplicação para a versão mais recente.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Está disponível uma nova versão</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Versão</translation>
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
        <translation>Sim</translation>
    </message>
</context>
</TS>
