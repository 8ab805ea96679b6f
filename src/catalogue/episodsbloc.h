#pragma once

#include "episodsstate.h"
#include "paneldetails.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <memory>

class ContentBloc;
class ContentModel;
class PlayerRepository;
class StorageRepository;

// Holds the seasons and episodes of the series the user opened: from the panel's series
// details, or ready-made from an M3U series record. Events and announcements work as in
// ContentBloc. Marking the first liked or watched episode of a series marks the series too,
// through the content state.
class EpisodsBloc : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int status READ statusValue NOTIFY stateChanged)
public:
    // The services from the registry.
    explicit EpisodsBloc(ContentBloc *content, QObject *parent = nullptr);
    EpisodsBloc(std::shared_ptr<StorageRepository> storage,
                std::shared_ptr<PlayerRepository> player, ContentBloc *content,
                QObject *parent = nullptr);
    ~EpisodsBloc() override;

    const EpisodsState &state() const { return m_state; }
    int statusValue() const { return int(m_state.status); }

    // details: the series details lookup's answer (empty for an M3U series).
    void loadEpisods(const ContentModel &series, const PanelDetails &details);
    Q_INVOKABLE void selectEpisod(bool season, int index);
    Q_INVOKABLE void searchTitle(const QString &title);
    // key: series id + "-" + episode id.
    Q_INVOKABLE void liked(const QString &key, bool liked);
    Q_INVOKABLE void watched(const QString &key);
    // key: series id + ":" + episode id.
    Q_INVOKABLE void addToContinueEpisods(const QString &key, double share);
    Q_INVOKABLE void clear();

signals:
    void stateChanged();

private:
    void emitState(EpisodsState next);
    EpisodsState withStatus(EpisodsProcessStatus status) const;

    QCoro::Task<void> select(bool season, int index);
    QCoro::Task<void> like(QString key, bool value);
    QCoro::Task<void> watch(QString key);
    QCoro::Task<void> resume(QString key, double share);

    std::shared_ptr<StorageRepository> m_storage;
    std::shared_ptr<PlayerRepository> m_player;
    QPointer<ContentBloc> m_content;
    EpisodsState m_state;
};
