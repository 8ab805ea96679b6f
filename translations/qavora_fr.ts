<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message id="add_m3u">
        <source>Add M3U URL</source>
        <translation>Ajouter une URL M3U</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Ajouter une playlist</translation>
    </message>
    <message id="add_to_favorite">
        <source>Add to Favorite</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Format d'image</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Mise à jour auto. du direct, des films et des séries tous les 2 jours</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Mise à jour auto. du direct, des films et des séries chaque jour</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Mise à jour auto. du direct, des films et des séries à chaque lancement</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="cast">
        <source>Cast:</source>
        <translation>Distribution :</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Replay</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Changer de langue</translation>
    </message>
    <message id="change_layout">
        <source>Change Layout</source>
        <translation>Changer d'affichage</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Changer de playlist</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message id="clear_all">
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message id="clear_channel_header">
        <source>Select channel names that you want to clear.</source>
        <translation>Sélectionnez les chaînes à effacer de l'historique.</translation>
    </message>
    <message id="clear_history_channels">
        <source>Clear History Channels</source>
        <translation>Effacer l'historique des chaînes</translation>
    </message>
    <message id="clear_history_movies">
        <source>Clear History Movies</source>
        <translation>Effacer l'historique des films</translation>
    </message>
    <message id="clear_history_series">
        <source>Clear History Series</source>
        <translation>Effacer l'historique des séries</translation>
    </message>
    <message id="clear_movie_header">
        <source>Select movie names that you want to clear.</source>
        <translation>Sélectionnez les films à effacer de l'historique.</translation>
    </message>
    <message id="clear_series_header">
        <source>Select series names that you want to clear.</source>
        <translation>Sélectionnez les séries à effacer de l'historique.</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message id="current_expired">
        <source>Current playlist expires:</source>
        <translation>La playlist actuelle expire le :</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Vous utilisez déjà la dernière version</translation>
    </message>
    <message id="date_added">
        <source>Date Added</source>
        <translation>Date d'ajout</translation>
    </message>
    <message id="default_Category">
        <source>Default Category</source>
        <translation>Catégorie par défaut</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Supprimer la playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Choisissez Oui pour supprimer la playlist, ou Non pour annuler.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Clé de l'appareil</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="enable_parent_control">
        <source>Enable Parent Control</source>
        <translation>Activer le contrôle parental</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Activer les sous-titres</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Saisir l'URL M3U</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>QUITTER</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Choisissez Oui pour quitter l'application, ou Non pour annuler.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoris</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Rechercher un film</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message id="grid_layout">
        <source>Grid Layout</source>
        <translation>Affichage en grille</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Masquer les catégories TV</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Masquer les catégories de séries</translation>
    </message>
    <message id="hide_vod_category">
        <source>Hide Vod Categories</source>
        <translation>Masquer les catégories de films</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Format 12 heures</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Format 24 heures</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="length">
        <source>Length:</source>
        <translation>Durée :</translation>
    </message>
    <message id="list_layout">
        <source>List Layout</source>
        <translation>Affichage en liste</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Tri des chaînes</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Format du flux en direct</translation>
    </message>
    <message id="live_tv">
        <source>Live</source>
        <translation>TV en direct</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="net_pass">
        <source>New Password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Aucune piste audio ou chargement en cours</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Aucun sous-titre ou chargement en cours</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Par date d'ajout</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Par numéro</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Par note</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Contrôle parental</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="pin_is_wrong">
        <source>Please Introduce Correct PIN</source>
        <translation>Veuillez saisir le bon code PIN</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Position de l'incrustation</translation>
    </message>
    <message id="pip_setting">
        <source>PIP Settings</source>
        <translation>Incrustation d'image</translation>
    </message>
    <message id="pip_setting_title">
        <source>Picture-In-Picture Setting</source>
        <translation>Réglages de l'incrustation d'image</translation>
    </message>
    <message id="pip_size">
        <source>PIP Size</source>
        <translation>Taille de l'incrustation</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message id="pip_top_right">
        <source>top Right</source>
        <translation>En haut à droite</translation>
    </message>
    <message id="play">
        <source>Watch Now</source>
        <translation>Regarder</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Choisissez OUI pour arrêter la lecture, ou NON pour annuler.</translation>
    </message>
    <message id="playlist_already_expired">
        <source>Your playlist is alredy expired</source>
        <translation>Votre playlist a expiré</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Date d'expiration de la playlist</translation>
    </message>
    <message id="playlist_in_days_expired">
        <source>Your playlist will expire in @day day(s)</source>
        <translation>Votre playlist expire dans @day jour(s)</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nom de la playlist</translation>
    </message>
    <message id="protected">
        <source>Protected</source>
        <translation>Protégé</translation>
    </message>
    <message id="qavora_description">
        <source>Qavora doesn't sell playlist or subscriptions.</source>
        <translation>Qavora ne vend ni playlists ni abonnements.</translation>
    </message>
    <message id="qavora_general_player">
        <source>Qavora is a general media player and it doesn't include any content or playlists.</source>
        <translation>Qavora est un lecteur multimédia généraliste : il ne fournit aucun contenu ni aucune playlist.</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Vus récemment</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Reprendre la lecture là où vous l'aviez laissée ?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message id="scan_code">
        <source>Scan QR to add playlist.</source>
        <translation>Scannez le QR code pour ajouter une playlist.</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="select_categories_you_want_to_hide">
        <source>Select Categories you want to hide</source>
        <translation>Sélectionnez les catégories à masquer</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>De A à Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>De Z à A</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Arrêter la lecture ?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Modifier la playlist</translation>
    </message>
    <message id="str_update_playlist">
        <source>Update Playlist</source>
        <translation>Mettre à jour la playlist</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Fond des sous-titres</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Couleur des sous-titres</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Taille des sous-titres</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Piste de sous-titres</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Réglages des sous-titres</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Format de l'heure</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website:</source>
        <translation>Pour ajouter ou gérer vos playlists, saisissez ces informations sur le site web :</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Bande-annonce</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is now available. Kindly update your application to the latest version.</source>
        <translation>La version @version est disponible. Veuillez mettre à jour l'application vers la dernière version.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="warning">
        <source>Warnnig</source>
        <translation>Attention</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Regarder la saison</translation>
    </message>
    <message id="xtreme_codes">
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
</TS>
