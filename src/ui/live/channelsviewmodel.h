#pragma once

#include "channelsearchindex.h"
#include "livecategorylistmodel.h"
#include "livechannellistmodel.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ContentBloc;

// The live channels screen's state and rules, read from the content state: the displayed
// category and channel lists, the channel in the preview, its programme rows, the favourite and
// recently viewed marks, the stored category order and the parental gates. QML draws it, keeps
// the keyboard zone and maps keys to these calls.
class ChannelsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LiveCategoryListModel *categories READ categories CONSTANT)
    Q_PROPERTY(LiveChannelListModel *channels READ channels CONSTANT)
    Q_PROPERTY(bool gridMode READ gridMode WRITE setGridMode NOTIFY gridModeChanged)
    Q_PROPERTY(bool categoryOpened READ categoryOpened WRITE setCategoryOpened NOTIFY
                       categoryOpenedChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY contentChanged)
    Q_PROPERTY(bool hasChannels READ hasChannels NOTIFY contentChanged)
    Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY listsChanged)
    Q_PROPERTY(int selectedChannelIndex READ selectedChannelIndex NOTIFY listsChanged)
    Q_PROPERTY(QString selectedCategoryId READ selectedCategoryId NOTIFY listsChanged)
    Q_PROPERTY(QString selectedCategoryTitle READ selectedCategoryTitle NOTIFY listsChanged)
    Q_PROPERTY(QString previewId READ previewId NOTIFY previewChanged)
    Q_PROPERTY(QString previewName READ previewName NOTIFY previewChanged)
    Q_PROPERTY(QString previewIcon READ previewIcon NOTIFY previewChanged)
    Q_PROPERTY(bool previewLiked READ previewLiked NOTIFY previewChanged)
    Q_PROPERTY(bool previewHasArchive READ previewHasArchive NOTIFY previewChanged)
    // The play address of the previewed channel ("" while none is previewed).
    // The previewed channel for the channel player: id, name, extension, m3uUrl, icon, programs.
    Q_PROPERTY(QVariantMap previewChannel READ previewChannel NOTIFY previewChanged)
    // Up to ten rows from the programme on air: {id, title, times, isCurrent}.
    Q_PROPERTY(QVariantList shownPrograms READ shownPrograms NOTIFY programsChanged)
    Q_PROPERTY(QString sortMode READ sortMode CONSTANT)

public:
    explicit ChannelsViewModel(QObject *parent = nullptr);
    // For tests: a content state other than the application's.
    explicit ChannelsViewModel(ContentBloc *bloc, QObject *parent = nullptr);
    ~ChannelsViewModel() override;

    LiveCategoryListModel *categories() { return &m_categoryModel; }
    LiveChannelListModel *channels() { return &m_channelModel; }
    bool gridMode() const { return m_gridMode; }
    void setGridMode(bool on);
    bool categoryOpened() const { return m_categoryOpened; }
    void setCategoryOpened(bool opened);
    bool isLoading() const;
    bool hasChannels() const;
    int selectedCategoryIndex() const { return m_selectedCategoryIndex; }
    int selectedChannelIndex() const { return m_selectedChannelIndex; }
    QString selectedCategoryId() const;
    QString selectedCategoryTitle() const;
    QString previewId() const;
    QString previewName() const;
    QString previewIcon() const;
    bool previewLiked() const;
    bool previewHasArchive() const;
    QVariantList shownPrograms() const { return m_shownPrograms; }
    QVariantMap previewChannel() const;
    // A channel as the channel player takes it.
    static QVariantMap channelMap(const ChannelModel &channel);
    QString sortMode() const { return m_sortMode; }

    // Forms the lists again when something asked for it or the search text changed.
    Q_INVOKABLE void refresh();
    // Selects a category: the channel column lists its channels; the preview stays.
    Q_INVOKABLE void selectCategory(int index);
    // Previews the channel at index; true when it already was the previewed one (the caller
    // then shows it full screen).
    Q_INVOKABLE bool selectChannel(int index);
    // Channel up (next) or down in the full-screen player; no wrap-around. False at either end.
    Q_INVOKABLE bool skip(bool next);
    // Records the previewed channel as viewed unless an adult name is involved.
    Q_INVOKABLE void addToRecent();
    // Back from full screen: the rows start again at the programme on air now (at most 4).
    Q_INVOKABLE void leftFullScreen();
    Q_INVOKABLE void toggleFavorite();
    // Drops the displayed category `from` onto position `to` and stores the order.
    Q_INVOKABLE void dropCategory(int from, int to);

    // Parental gates (always false while parental control is off).
    Q_INVOKABLE static bool isAdult(const QString &title);
    // Moving onto category index by key.
    Q_INVOKABLE bool categoryNeedsCode(int index) const;
    // Moving onto channel index by key: not inside an unlocked adult category.
    Q_INVOKABLE bool channelNeedsCode(int index) const;
    // Clicking channel index: its own category or its name is adult, outside an adult category.
    Q_INVOKABLE bool channelClickNeedsCode(int index) const;
    Q_INVOKABLE QString channelIdAt(int index) const;

signals:
    void gridModeChanged();
    void categoryOpenedChanged();
    void contentChanged();
    void listsChanged();
    void previewChanged();
    void programsChanged();

private:
    void onState();
    void scheduleRefresh();
    void form();
    // Builds the search index of a channel list on a worker; forms the lists when it is there.
    void buildIndex(const RecordList<ChannelModel> &channels);
    void setPreview(ChannelModel *channel);
    QCoro::Task<void> loadPrograms();
    void showProgramsFrom(const QList<ProgramModel> &programs, int first, int count,
                          const QString &currentId);
    CategoryModel *categoryById(std::string_view id) const;
    int countOf(const CategoryModel &category) const;

    ContentBloc *m_bloc = nullptr;
    LiveCategoryListModel m_categoryModel;
    LiveChannelListModel m_channelModel;
    std::shared_ptr<const ChannelSearchIndex> m_index;
    bool m_indexBuilding = false;
    QStringList m_categoryOrder;
    QStringList m_lockedIds;
    QString m_sortMode;
    QString m_searchText;
    bool m_gridMode = false;
    bool m_categoryOpened = false;
    bool m_needsRebuild = true;
    bool m_firstLoad = true;
    bool m_refreshQueued = false;
    int m_selectedCategoryIndex = -1;
    int m_selectedChannelIndex = -1;
    CategoryModel *m_selectedCategory = nullptr;
    ChannelModel *m_preview = nullptr;
    std::shared_ptr<const void> m_previewOwner;
    QVariantList m_shownPrograms;
    bool m_programsLoaded = false;
    quint64 m_programsRequest = 0;
    int m_recentCount = 0;
    int m_favoriteCount = 0;
};
