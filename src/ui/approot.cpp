/*
 * Holds the single application root as a function-local static. The first start() call creates the
 * translations and the shared state managers. Later calls only install the start-up language
 * again. Destruction releases the episode and content states in a fixed order.
 */
#include "approot.h"

#include "account/playlistbloc.h"
#include "account/playlistrepository.h"
#include "account/userbloc.h"
#include "catalogue/contentbloc.h"
#include "catalogue/episodsbloc.h"
#include "core/serviceregistry.h"
#include "l10n/localizationbloc.h"
#include "l10n/translations.h"
#include "storage/storagerepository.h"

AppRoot::AppRoot() = default;

AppRoot::~AppRoot()
{
    // The episodes state refers to the content state.
    m_episodes.reset();
    m_content.reset();
}

AppRoot &AppRoot::instance()
{
    static AppRoot root;
    return root;
}

void AppRoot::start(const QString &startupLanguageCode)
{
    if (!m_translations) {
        m_translations = std::make_unique<Translations>();
        connect(m_translations.get(), &Translations::languageChanged, this,
                &AppRoot::languageChanged);
    }
    // This runs on every start() call, before the guard below, so a repeated call still switches
    // the start-up language.
    m_translations->installStartupLanguage(startupLanguageCode);
    // The managers already exist, so nothing more is created.
    if (m_localization)
        return;

    // The actual creation order is localisation, content, playlists, episodes, user.
    m_localization = std::make_unique<LocalizationBloc>(service<StorageRepository>());
    connect(m_localization.get(), &LocalizationBloc::stateChanged, m_translations.get(),
            &Translations::applyState);
    m_content = std::make_unique<ContentBloc>();
    m_playlists = std::make_unique<PlayListBloc>([](const QString &playlistId) -> QCoro::Task<> {
        co_await service<PlaylistRepository>().select(playlistId, false);
    });
    // Content must exist first, because the episodes state keeps this pointer to it.
    m_episodes = std::make_unique<EpisodsBloc>(m_content.get());
    m_user = std::make_unique<UserBloc>();
}
