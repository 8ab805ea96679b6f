#pragma once

#include "storage/boxstore.h"
#include "storage/storagerepository.h"

#include <QCoroTask>
#include <QTemporaryDir>
#include <memory>

// Real storage in a temporary folder with the core box and one playlist box open.
struct StorageFixture
{
    QTemporaryDir dir;
    std::shared_ptr<StorageRepository> storage = std::make_shared<StorageRepository>();

    StorageFixture()
    {
        BoxStore::setHome(dir.path() + QStringLiteral("/localData"));
        QCoro::waitFor(storage->initCoreStorage());
        QCoro::waitFor(storage->initDataStroage(QStringLiteral("p1")));
    }
    ~StorageFixture()
    {
        storage.reset();
        BoxStore::closeAll();
    }
};
