#pragma once

#include "core/contentstype.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>

class StorageRepository;

// The player's service: the personal lists it writes (favourites, watched marks and resume
// positions of the current playlist). Each operation yields true when the change was stored
// and false when it could not be (no playlist box open, a kind without that list).
class PlayerRepository
{
public:
    explicit PlayerRepository(std::shared_ptr<StorageRepository> storage);

    // Adds id to the kind's favourites, or removes it when it is there.
    QCoro::Task<bool> liked(ContentsType type, QString id);
    // Puts id in front of the kind's watched list unless it is there; never removes.
    QCoro::Task<bool> watched(ContentsType type, QString id);
    // Records a resume position: an episode's id is series id + ":" + episode id; any other
    // kind goes to the movies' list.
    QCoro::Task<bool> saveToContinueWatching(ContentsType type, QString id, double share);
    // Forgets a movie's resume position.
    QCoro::Task<bool> removeFromContinueWatching(QString id);

protected:
    std::shared_ptr<StorageRepository> m_storage;

private:
    bool rewrite(const QString &key, const std::function<QString(const QString &)> &edit);
};
