/*
 * Drives the live channel screen from the content state. State changes and user actions set
 * m_needsRebuild and merge into one refresh on the next event-loop turn. form() combines the
 * content state, the stored category order, locked and watched ids and a ChannelSearchIndex
 * through LiveLists::form, then loads the result into the category and channel list models. When
 * the index does not match the current catalogue, one is built on a worker thread first, and
 * form() runs again once it is ready. The previewed channel's guide is fetched asynchronously and
 * trimmed into the programme rows shown.
 */
#include "channelsviewmodel.h"

#include "catalogue/contentbloc.h"
#include "catalogue/contentrepository.h"
#include "core/serviceregistry.h"
#include "l10n/utilrepository.h"
#include "livelists.h"
#include "storage/storagerepository.h"
#include "ui/approot.h"
#include "ui/player/playaddress.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QPointer>
#include <QTimer>

namespace {
// The storage key under which the user's category order is saved and read back.
const QString orderKey = QStringLiteral("category-order-channel");

StorageRepository &storage()
{
    return service<StorageRepository>();
}
} // namespace

ChannelsViewModel::ChannelsViewModel(QObject *parent)
    : ChannelsViewModel(&AppRoot::instance().content(), parent)
{ }

ChannelsViewModel::ChannelsViewModel(ContentBloc *bloc, QObject *parent)
    : QObject(parent)
    , m_bloc(bloc)
{
    // An empty stored sort mode falls back to "default".
    m_sortMode = storage().getCoreData(QStringLiteral("sort-channel-type"));
    if (m_sortMode.isEmpty())
        m_sortMode = QStringLiteral("default");
    // Locked categories are read once here and reused by every form().
    m_lockedIds = storage().getLockedCategories(ContentsType::channel);
    connect(m_bloc, &ContentBloc::stateChanged, this, &ChannelsViewModel::onState);
    // On first construction there is usually no index yet, so this starts a build and the lists
    // stay empty until it finishes.
    form();
}

ChannelsViewModel::~ChannelsViewModel() = default;

void ChannelsViewModel::setGridMode(bool on)
{
    if (on == m_gridMode)
        return;
    m_gridMode = on;
    m_needsRebuild = true;
    emit gridModeChanged();
    scheduleRefresh();
}

void ChannelsViewModel::setCategoryOpened(bool opened)
{
    if (opened == m_categoryOpened)
        return;
    m_categoryOpened = opened;
    m_needsRebuild = true;
    emit categoryOpenedChanged();
    scheduleRefresh();
}

bool ChannelsViewModel::isLoading() const
{
    return m_bloc->state().status == ContentProcessStatus::LOADING;
}

bool ChannelsViewModel::hasChannels() const
{
    return !m_bloc->state().channels.isEmpty();
}

QString ChannelsViewModel::selectedCategoryId() const
{
    // "none" stands for no selected category, as previewId uses it for no preview.
    return m_selectedCategory ? m_selectedCategory->id() : QStringLiteral("none");
}

QString ChannelsViewModel::selectedCategoryTitle() const
{
    return m_selectedCategory ? m_selectedCategory->title() : QString();
}

QString ChannelsViewModel::previewId() const
{
    return m_preview ? m_preview->id() : QStringLiteral("none");
}

QString ChannelsViewModel::previewName() const
{
    return m_preview ? m_preview->title() : QString();
}

QString ChannelsViewModel::previewIcon() const
{
    return m_preview ? m_preview->icon() : QString();
}

bool ChannelsViewModel::previewLiked() const
{
    return m_preview && m_preview->liked();
}

bool ChannelsViewModel::previewHasArchive() const
{
    return m_preview && m_preview->hasArchive();
}

// Static so the catch-up screen can build the same channel map for the player.
QVariantMap ChannelsViewModel::channelMap(const ChannelModel &channel)
{
    QVariantList programs;
    for (const ProgramModel &program : channel.programs())
        programs.push_back(PlayAddress::programMap(program));
    return {{QStringLiteral("id"), channel.id()},
            {QStringLiteral("name"), channel.title()},
            {QStringLiteral("extension"), channel.extension()},
            {QStringLiteral("m3uUrl"), channel.m3uUrl()},
            {QStringLiteral("icon"), channel.icon()},
            {QStringLiteral("hasArchive"), channel.hasArchive()},
            {QStringLiteral("programs"), programs}};
}

QVariantMap ChannelsViewModel::previewChannel() const
{
    return m_preview ? channelMap(*m_preview) : QVariantMap();
}

void ChannelsViewModel::onState()
{
    const ContentState &state = m_bloc->state();
    // Emitted even while loading, so loading and hasChannels are re-read on every state change.
    emit contentChanged();
    if (state.status == ContentProcessStatus::LOADING)
        return;
    // A different channel list in the content state makes the current index stale.
    if (m_index && !m_index->covers(state.channels))
        m_needsRebuild = true;
    // A like or a watch changes the favourite and recent lists and their counts, so the lists are
    // formed again.
    if (state.status == ContentProcessStatus::LIKED || state.status == ContentProcessStatus::WATCHED)
        m_needsRebuild = true;
    if (m_needsRebuild || state.searchTitle != m_searchText)
        scheduleRefresh();
}

void ChannelsViewModel::scheduleRefresh()
{
    // Several events in a row (a selection, a mark) form the lists once.
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    // The zero-delay timer runs after the current event handling; with this as context, the call
    // is dropped if the model is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_refreshQueued = false;
        refresh();
    });
}

void ChannelsViewModel::refresh()
{
    const ContentState &state = m_bloc->state();
    // While loading nothing is formed; the state change that ends loading passes through onState,
    // which schedules a refresh again if m_needsRebuild is still set.
    if (state.status == ContentProcessStatus::LOADING)
        return;
    if (m_needsRebuild || state.searchTitle != m_searchText)
        form();
}

void ChannelsViewModel::form()
{
    const ContentState &state = m_bloc->state();
    if (!m_index || !m_index->covers(state.channels)) {
        // Lower-casing and ordering a large catalogue's names takes longer than a frame.
        m_needsRebuild = true;
        // m_needsRebuild stays true, so the form() run after the build forms the lists fully.
        buildIndex(state.channels);
        return;
    }

    LiveLists::Input input;
    input.categories = state.channelCategories;
    // The stored order and the watched ids are read from storage again on every pass.
    input.storedOrder = storage().getListData(orderKey);
    input.lockedIds = m_lockedIds;
    input.recentIds = storage().getWatchedContents(ContentsType::channel);
    input.search = state.searchTitle;
    input.sortMode = m_sortMode;
    input.gridMode = m_gridMode;
    input.categoryOpened = m_categoryOpened;
    input.selectedCategoryIndex = state.selectedChannelCategoryIndex;
    LiveLists::Result result = LiveLists::form(input, *m_index);

    // The search text and selected indices are remembered so that onState and refresh can tell
    // whether a later state differs.
    m_searchText = state.searchTitle;
    m_selectedCategoryIndex = state.selectedChannelCategoryIndex;
    m_selectedChannelIndex = state.selectedChannelIndex;
    m_categoryOrder = result.categoryOrder;
    m_selectedCategory = result.selectedCategory;

    m_recentCount = 0;
    m_favoriteCount = 0;
    // Recent and favourite counts cover the whole catalogue, not the filtered list.
    for (const ChannelModel *channel : state.channels) {
        m_recentCount += channel->watched() ? 1 : 0;
        m_favoriteCount += channel->liked() ? 1 : 0;
    }
    // The count callback reads m_recentCount and m_favoriteCount, so both are computed before the
    // callback is handed over.
    m_categoryModel.setCategories(state.channelCategories.owner(), std::move(result.categories),
                                  [this](const CategoryModel &c) { return countOf(c); });
    m_channelModel.setChannels(state.channels.owner(), std::move(result.channels));

    if (m_firstLoad && m_channelModel.rowCount() > 0) {
        // The remembered channel becomes the preview, or row 0 when the remembered index is -1,
        // and its guide is fetched.
        const int index = m_selectedChannelIndex < 0 ? 0 : m_selectedChannelIndex;
        // A remembered position outside the new list picks nothing; the next pass tries again.
        if (ChannelModel *channel = m_channelModel.at(index)) {
            setPreview(channel);
            loadPrograms();
            m_firstLoad = false;
        }
    } else if (m_firstLoad && !state.channels.isEmpty() && m_selectedCategory) {
        // An empty category: nothing to preview yet.
        m_firstLoad = false;
    }
    m_needsRebuild = false;
    emit listsChanged();
    emit previewChanged();
}

void ChannelsViewModel::buildIndex(const RecordList<ChannelModel> &channels)
{
    // Only one build runs at a time; a catalogue that arrives meanwhile is picked up when the
    // finished handler calls form() again.
    if (m_indexBuilding)
        return;
    m_indexBuilding = true;
    using Index = std::shared_ptr<const ChannelSearchIndex>;
    // The watcher is parented to this model, so destroying the model destroys the watcher and its
    // handler is not run.
    auto *watcher = new QFutureWatcher<Index>(this);
    connect(watcher, &QFutureWatcher<Index>::finished, this, [this, watcher] {
        m_index = watcher->result();
        watcher->deleteLater();
        m_indexBuilding = false;
        // A newer catalogue meanwhile starts another build from here.
        form();
    });
    // The channel list is captured by value, so the worker does not use the caller's reference
    // after buildIndex returns.
    watcher->setFuture(QtConcurrent::run(
            [channels]() -> Index { return std::make_shared<const ChannelSearchIndex>(channels); }));
}

int ChannelsViewModel::countOf(const CategoryModel &category) const
{
    const std::string_view id = category.idUtf8();
    // The fixed ids are matched first. "all" counts every indexed channel, and "recent" and
    // "favorites" use the counts from form(). Any other id is looked up in the index; without an
    // index yet the count is 0.
    if (id == "all")
        return m_index ? m_index->size() : 0;
    if (id == "recent")
        return m_recentCount;
    if (id == "favorites")
        return m_favoriteCount;
    return m_index ? m_index->countInCategory(id) : 0;
}

void ChannelsViewModel::setPreview(ChannelModel *channel)
{
    m_preview = channel;
    // The catalogue owner is stored with the raw preview pointer; loadPrograms copies it before
    // waiting on the guide.
    m_previewOwner = m_bloc->state().channels.owner();
    m_shownPrograms.clear();
    // Clearing the flag lets loadPrograms fetch the new preview's guide.
    m_programsLoaded = false;
    emit previewChanged();
    emit programsChanged();
}

void ChannelsViewModel::selectCategory(int index)
{
    m_bloc->selectChannel(true, index);
    m_shownPrograms.clear();
    m_programsLoaded = false;
    m_needsRebuild = true;
    emit programsChanged();
    // Called directly rather than scheduled, so the new category's channels are in the list model
    // when this returns (unless the state is loading).
    refresh();
}

bool ChannelsViewModel::selectChannel(int index)
{
    ChannelModel *channel = m_channelModel.at(index);
    if (!channel)
        return false;
    m_needsRebuild = true;
    // Returns true when the channel was already the preview, for example a second press; returns
    // false when it has just become the preview.
    if (m_preview && channel->idUtf8() == m_preview->idUtf8()) {
        // Keep the remembered position in step with the preview (entering the column on the
        // channel already previewed would otherwise leave it at -1).
        m_bloc->selectChannel(false, index);
        refresh();
        return true;
    }
    setPreview(channel);
    loadPrograms();
    m_bloc->selectChannel(false, index);
    refresh();
    return false;
}

bool ChannelsViewModel::skip(bool next)
{
    // Steps from the content state's remembered index and stops at either end, returning false
    // there.
    int i = m_bloc->state().selectedChannelIndex;
    const int count = m_channelModel.rowCount();
    if (next) {
        if (i + 1 >= count)
            return false;
        ++i;
    } else {
        if (i <= 0)
            return false;
        --i;
    }
    ChannelModel *channel = m_channelModel.at(i);
    if (!channel)
        return false;
    setPreview(channel);
    loadPrograms();
    m_bloc->selectChannel(false, i);
    // Moving with skip also marks the channel as watched, which selectChannel does not do.
    m_bloc->watched(ContentsType::channel, channel->id());
    return true;
}

CategoryModel *ChannelsViewModel::categoryById(std::string_view id) const
{
    // Only categories present in the category model are searched, so a channel whose category is
    // not listed is not recorded by addToRecent.
    for (CategoryModel *category : m_categoryModel.categories())
        if (category->idUtf8() == id)
            return category;
    return nullptr;
}

void ChannelsViewModel::addToRecent()
{
    if (!m_preview)
        return;
    const CategoryModel *own = categoryById(m_preview->categoryIdUtf8());
    if (!own)
        return;
    // Nothing adult is recorded as watched: not when the selected category, the channel's own
    // category or the channel's title is adult.
    if ((m_selectedCategory && isAdult(m_selectedCategory->title())) || isAdult(own->title())
        || isAdult(m_preview->title()))
        return;
    m_bloc->watched(ContentsType::channel, m_preview->id());
}

void ChannelsViewModel::leftFullScreen()
{
    m_needsRebuild = true;
    scheduleRefresh();
    if (!m_preview || m_preview->programs().isEmpty())
        return;
    const QList<ProgramModel> &programs = m_preview->programs();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < programs.size(); ++i) {
        bool startOk = false;
        bool stopOk = false;
        const qint64 start = programs[i].startTimestamp.toLongLong(&startOk);
        const qint64 stop = programs[i].stopTimestamp.toLongLong(&stopOk);
        // The programme on air is the one with start < now < stop, and both timestamps must parse
        // as numbers; the four programmes from it onward are shown.
        if (startOk && stopOk && start < now && now < stop) {
            showProgramsFrom(programs, i, 4, programs[i].id);
            return;
        }
    }
}

void ChannelsViewModel::toggleFavorite()
{
    if (!m_preview)
        return;
    // The like flips through the content state; a rebuild is requested because favourites and
    // their count change.
    m_bloc->liked(ContentsType::channel, m_preview->id(), !m_preview->liked());
    m_needsRebuild = true;
    scheduleRefresh();
}

void ChannelsViewModel::dropCategory(int from, int to)
{
    // The fixed categories (first three places) neither move nor take drops.
    if (from < 3 || to < 3)
        return;
    const QStringList order =
            LiveLists::moveCategory(m_categoryOrder, m_categoryModel.categories(), from, to);
    // An unchanged order is neither saved nor formed again.
    if (order == m_categoryOrder)
        return;
    m_categoryOrder = order;
    storage().saveListData(orderKey, order);
    m_needsRebuild = true;
    form();
}

bool ChannelsViewModel::isAdult(const QString &title)
{
    return UtilRepository::isAdult(title);
}

bool ChannelsViewModel::categoryNeedsCode(int index) const
{
    const CategoryModel *category = m_categoryModel.at(index);
    return category && isAdult(category->title());
}

bool ChannelsViewModel::channelNeedsCode(int index) const
{
    const ChannelModel *channel = m_channelModel.at(index);
    if (!channel)
        return false;
    // Inside an adult category, the channels listed there need no code of their own.
    if (m_selectedCategory && isAdult(m_selectedCategory->title()))
        return false;
    return isAdult(channel->title());
}

bool ChannelsViewModel::channelClickNeedsCode(int index) const
{
    const ChannelModel *channel = m_channelModel.at(index);
    if (!channel)
        return false;
    // Unlike channelNeedsCode, this also checks the channel's own category, looked up in the
    // content state's full category list. A channel whose category is unknown needs no code.
    const CategoryModel *own =
            m_bloc->state().channelCategories.findById(channel->categoryIdUtf8());
    if (!own)
        return false;
    if (m_selectedCategory && isAdult(m_selectedCategory->title()))
        return false;
    return isAdult(own->title()) || isAdult(channel->title());
}

QString ChannelsViewModel::channelIdAt(int index) const
{
    const ChannelModel *channel = m_channelModel.at(index);
    return channel ? channel->id() : QString();
}

QCoro::Task<void> ChannelsViewModel::loadPrograms()
{
    // This does nothing until setPreview or selectCategory clears m_programsLoaded.
    if (m_programsLoaded || !m_preview)
        co_return;
    m_programsLoaded = true;
    // Each request takes a new number. An answer is dropped when a newer request has started or
    // the preview changed while waiting.
    const quint64 request = ++m_programsRequest;
    ChannelModel *channel = m_preview;
    // Copying the owner keeps the channel's catalogue owner alive across the await.
    const std::shared_ptr<const void> owner = m_previewOwner;
    QPointer<ChannelsViewModel> self(this);
    const ProgramGuide guide = co_await service<ContentRepository>().getPrograms(channel->id());
    if (!self || request != m_programsRequest || channel != m_preview)
        co_return;
    if (!guide.found || !guide.currentProgram)
        co_return;
    const int current = int(guide.programs.indexOf(*guide.currentProgram));
    if (current < 0)
        co_return;
    // At most ten programmes are kept, starting with the one on air. For example, with the current
    // programme at index 5 of 12, end is min(15, 12) = 12 and seven programmes (5 to 11) are kept.
    const int end = std::min(current + 10, int(guide.programs.size()));
    const QList<ProgramModel> held = guide.programs.mid(current, end - current);
    // The trimmed guide and the current programme are stored on the channel record through
    // setGuide.
    channel->setGuide(held, guide.currentProgram);
    showProgramsFrom(held, 0, 10, guide.currentProgram->id);
    // The player's bar shows the guide too.
    emit previewChanged();
}

void ChannelsViewModel::showProgramsFrom(const QList<ProgramModel> &programs, int first,
                                         int count, const QString &currentId)
{
    const UtilRepository &util = service<UtilRepository>();
    m_shownPrograms.clear();
    // Rows run from first for at most count programmes. isCurrent marks the first row shown, and
    // current marks the row whose id matches currentId.
    for (int i = first; i < programs.size() && i < first + count; ++i) {
        const ProgramModel &program = programs[i];
        m_shownPrograms.push_back(QVariantMap {
                {QStringLiteral("id"), program.id},
                {QStringLiteral("title"), UtilRepository::decodeBase64(program.title)},
                {QStringLiteral("times"),
                 util.getProgramTime(program.startTimestamp) + QStringLiteral(" - ")
                         + util.getProgramTime(program.stopTimestamp)},
                {QStringLiteral("isCurrent"), i == first},
                {QStringLiteral("current"), program.id == currentId},
        });
    }
    emit programsChanged();
}
