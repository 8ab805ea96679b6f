#pragma once

#include "contentstate.h"
#include "core/contentstype.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

class ContentRepository;
class PlayerRepository;
class StorageRepository;

// Holds the catalogue of the current playlist. Each method is an event: it starts its handler
// at once; handlers replace the state, and a state equal to the current one is not announced,
// so every handler first announces a passing status (LOADING, LIKE, ...) and then its result.
// Loading parses on a worker thread; a newer load makes the results of an older one void.
class ContentBloc : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int status READ statusValue NOTIFY stateChanged)
public:
    // The services from the registry.
    explicit ContentBloc(QObject *parent = nullptr);
    ContentBloc(std::shared_ptr<ContentRepository> content,
                std::shared_ptr<StorageRepository> storage,
                std::shared_ptr<PlayerRepository> player, QObject *parent = nullptr);
    ~ContentBloc() override;

    const ContentState &state() const { return m_state; }
    int statusValue() const { return int(m_state.status); }

    // Loads the catalogue: from the M3U address, or from the panel when it is empty.
    Q_INVOKABLE void loadContents(const QString &m3uUrl = QString());
    // first: the browsing screens' search text; otherwise the search screen's.
    Q_INVOKABLE void searchTitle(bool first, const QString &title);
    Q_INVOKABLE void clearSearch(bool first);
    // Toggles the favourite in the personal list and sets the record's flag to `liked`.
    void liked(ContentsType kind, const QString &id, bool liked);
    void watched(ContentsType kind, const QString &id);
    Q_INVOKABLE void addToContinueMovies(const QString &id, double share);
    Q_INVOKABLE void removeFromContinueMovies(const QString &id);
    // Forgets the watched marks (and movie resume positions) of these items.
    void clearLocalContent(ContentsType kind, const QStringList &ids);
    Q_INVOKABLE void selectChannel(bool category, int index);
    void updatePrograms(const QList<ProgramModel> &programs);
    Q_INVOKABLE void selectProgram(int index);
    // Empties the catalogue (the playlist was deleted).
    Q_INVOKABLE void clear();

signals:
    void stateChanged();

private:
    void emitState(ContentState next);
    ContentState withStatus(ContentProcessStatus status) const;
    ContentState withNewItemLists(ContentProcessStatus status) const;

    QCoro::Task<void> load(QString m3uUrl, quint64 generation);
    QCoro::Task<void> search(bool first, QString title, bool clearing);
    QCoro::Task<void> like(ContentsType kind, QString id, bool value);
    QCoro::Task<void> watch(ContentsType kind, QString id);
    QCoro::Task<void> resume(QString id, double share, bool remove);
    void clearHistory(ContentsType kind, const QStringList &ids);
    static bool overtaken(const QPointer<ContentBloc> &self, quint64 generation);

    std::shared_ptr<ContentRepository> m_content;
    std::shared_ptr<StorageRepository> m_storage;
    std::shared_ptr<PlayerRepository> m_player;
    ContentState m_state;
    quint64 m_loadGeneration = 0;
};
