#pragma once

#include <QObject>
#include <memory>

class ContentBloc;
class EpisodsBloc;
class LocalizationBloc;
class PlayListBloc;
class Translations;
class UserBloc;

// The application root: owns the state managers the whole interface shares and the interface
// language, and tells the interface to redraw its texts when the language changes.
class AppRoot : public QObject
{
    Q_OBJECT
public:
    static AppRoot &instance();
    ~AppRoot() override;

    // Installs the start-up language and creates the state managers (in the order localisation,
    // playlists, episodes, user, content).
    void start(const QString &startupLanguageCode);

    LocalizationBloc &localization() const { return *m_localization; }
    Translations &translations() const { return *m_translations; }
    PlayListBloc &playlists() const { return *m_playlists; }
    EpisodsBloc &episodes() const { return *m_episodes; }
    UserBloc &user() const { return *m_user; }
    ContentBloc &content() const { return *m_content; }

signals:
    void languageChanged();

private:
    AppRoot();

    std::unique_ptr<Translations> m_translations;
    std::unique_ptr<LocalizationBloc> m_localization;
    std::unique_ptr<ContentBloc> m_content;
    std::unique_ptr<PlayListBloc> m_playlists;
    std::unique_ptr<EpisodsBloc> m_episodes;
    std::unique_ptr<UserBloc> m_user;
};
