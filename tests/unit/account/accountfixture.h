/*
 * Builds the account layer for unit tests: BoxStore is homed in a temporary directory,
 * StorageRepository is registered and opened, the process values are reset to fixed device values,
 * and a PlaylistRepository is created whose context calls lambdas that record each interface
 * action in the fixture's fields. The destructor tears this down in a set order.
 */
#pragma once

#include "account/playlistbloc.h"
#include "account/playlistrepository.h"
#include "account/userbloc.h"
#include "core/processvalues.h"
#include "core/serviceregistry.h"
#include "storage/boxstore.h"
#include "storage/storagerepository.h"

#include <QTemporaryDir>
#include <QTest>

// Storage in a temporary home, the two state managers, and a PlaylistRepository whose interface
// actions are recorded.
struct AccountFixture
{
    QTemporaryDir dir;
    std::unique_ptr<PlaylistRepository> repository;
    std::unique_ptr<PlayListBloc> playListBloc;
    std::unique_ptr<UserBloc> userBloc;
    QStringList loadRequests; // the m3uUrl of each content load ("" for a panel)
    int cleared = 0;
    int wentHome = 0;
    int noConnection = 0;
    std::function<void()> reload;

    AccountFixture()
    {
        // Set before the storage service opens, so its stores are created inside dir.
        BoxStore::setHome(dir.path());
        ServiceRegistry::instance().registerType<StorageRepository>();
        const bool opened = QCoro::waitFor(service<StorageRepository>().initCoreStorage());
        Q_ASSERT(opened);
        ProcessValues &values = processValues();
        // The values are process-wide; resetting them keeps earlier fixtures' values out of this
        // one.
        values = ProcessValues();
        values.appVersion = QStringLiteral("1.0.9");
        values.deviceId = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");
        values.deviceMac = QStringLiteral("3C:52:82:1A:2B:3C");
        values.deviceMacWin11 = values.deviceMac;
        PlaylistRepository::appExeFileUrls().clear();

        repository = std::make_unique<PlaylistRepository>();
        repository->setFallbackBaseUrls({});
        repository->setRequestTimeout(std::chrono::seconds(5));
        playListBloc = std::make_unique<PlayListBloc>(
                [this](const QString &id) { return repository->select(id, false); });
        userBloc = std::make_unique<UserBloc>();
        AccountContext context;
        context.playListBloc = playListBloc.get();
        context.userBloc = userBloc.get();
        context.loadContents = [this](const QString &url) { loadRequests.append(url); };
        context.clearContents = [this] { ++cleared; };
        context.goHome = [this] { ++wentHome; };
        context.showNoConnectAlert = [this](std::function<void()> action) {
            ++noConnection;
            // Keeps the alert's action so a test can run it later through reload.
            reload = std::move(action);
        };
        repository->setContext(context);
    }

    ~AccountFixture()
    {
        // Members are destroyed in reverse order, which would destroy both state managers before
        // the repository holding pointers to them; resetting first also runs before the registry
        // is cleared and the stores are closed.
        repository.reset();
        ServiceRegistry::instance().reset();
        BoxStore::closeAll();
    }

    StorageRepository &storage() { return service<StorageRepository>(); }

    QStringList playlistIds() const
    {
        QStringList ids;
        for (const PlayListPtr &playlist : playListBloc->state().playlistsOrEmpty())
            ids.append(playlist->id);
        return ids;
    }
};
