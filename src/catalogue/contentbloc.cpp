#include "contentbloc.h"

#include "contentrepository.h"
#include "core/serviceregistry.h"
#include "playback/playerrepository.h"
#include "storage/storagerepository.h"

#include <QCoroFuture>
#include <QCoroTimer>
#include <QPointer>
#include <QSet>
#include <QtConcurrent>
#include <unordered_set>

using namespace std::chrono_literals;

namespace {
bool isSpecialCategory(std::string_view id)
{
    return id == "all" || id == "recent" || id == "continue-watching" || id == "favorites";
}

// The categories that are special or hold at least one of the items.
template<typename Item>
RecordList<CategoryModel> usedCategories(const RecordList<CategoryModel> &categories,
                                         const RecordList<Item> &items)
{
    std::unordered_set<std::string_view> used;
    used.reserve(size_t(categories.size()) * 2);
    for (const Item *item : items)
        used.insert(item->categoryIdUtf8());
    typename RecordList<CategoryModel>::Items kept;
    kept.reserve(size_t(categories.size()));
    for (CategoryModel *category : categories)
        if (isSpecialCategory(category->idUtf8()) || used.count(category->idUtf8()))
            kept.push_back(category);
    return categories.withItems(std::move(kept));
}

struct Catalogue
{
    RecordList<CategoryModel> movieCategories, seriesCategories, channelCategories;
    RecordList<ContentModel> movies, series;
    RecordList<ChannelModel> channels;
};

Catalogue withUsedCategories(Catalogue catalogue)
{
    catalogue.movieCategories = usedCategories(catalogue.movieCategories, catalogue.movies);
    catalogue.seriesCategories = usedCategories(catalogue.seriesCategories, catalogue.series);
    catalogue.channelCategories = usedCategories(catalogue.channelCategories, catalogue.channels);
    return catalogue;
}

QSet<QByteArray> utf8Set(const QStringList &ids)
{
    QSet<QByteArray> set;
    for (const QString &id : ids)
        set.insert(id.toUtf8());
    return set;
}

bool containsView(const QSet<QByteArray> &set, std::string_view text)
{
    return set.contains(QByteArray::fromRawData(text.data(), qsizetype(text.size())));
}

template<typename Record>
Record *findRecord(const RecordList<Record> &list, const QString &id)
{
    const QByteArray utf8 = id.toUtf8();
    return list.findById(std::string_view(utf8.constData(), size_t(utf8.size())));
}

enum class Marked { done, noRecord, otherKind };

// Applies a mark to the movie, series or channel record with that id, in place.
template<typename Mark>
Marked markRecord(const ContentState &state, ContentsType kind, const QString &id, Mark mark)
{
    if (kind == ContentsType::movie || kind == ContentsType::series) {
        ContentModel *record
                = findRecord(kind == ContentsType::movie ? state.movies : state.series, id);
        if (!record)
            return Marked::noRecord;
        mark(record);
        return Marked::done;
    }
    if (kind == ContentsType::channel) {
        ChannelModel *record = findRecord(state.channels, id);
        if (!record)
            return Marked::noRecord;
        mark(record);
        return Marked::done;
    }
    return Marked::otherKind;
}
} // namespace

ContentBloc::ContentBloc(QObject *parent)
    : ContentBloc(ServiceRegistry::instance().shared<ContentRepository>(),
                  ServiceRegistry::instance().shared<StorageRepository>(),
                  ServiceRegistry::instance().shared<PlayerRepository>(), parent)
{ }

ContentBloc::ContentBloc(std::shared_ptr<ContentRepository> content,
                         std::shared_ptr<StorageRepository> storage,
                         std::shared_ptr<PlayerRepository> player, QObject *parent)
    : QObject(parent)
    , m_content(std::move(content))
    , m_storage(std::move(storage))
    , m_player(std::move(player))
{ }

ContentBloc::~ContentBloc() = default;

bool ContentBloc::overtaken(const QPointer<ContentBloc> &self, quint64 generation)
{
    return !self || generation != self->m_loadGeneration;
}

void ContentBloc::emitState(ContentState next)
{
    if (next == m_state) {
        // Fields outside the equality still change quietly.
        m_state = std::move(next);
        return;
    }
    m_state = std::move(next);
    emit stateChanged();
}

ContentState ContentBloc::withStatus(ContentProcessStatus status) const
{
    ContentState next = m_state;
    next.status = status;
    return next;
}

ContentState ContentBloc::withNewItemLists(ContentProcessStatus status) const
{
    ContentState next = withStatus(status);
    next.movies = m_state.movies.withItems(m_state.movies.items());
    next.series = m_state.series.withItems(m_state.series.items());
    next.channels = m_state.channels.withItems(m_state.channels.items());
    return next;
}

void ContentBloc::loadContents(const QString &m3uUrl)
{
    load(m3uUrl, ++m_loadGeneration);
}

QCoro::Task<void> ContentBloc::load(QString m3uUrl, quint64 generation)
{
    QPointer<ContentBloc> self(this);
    ContentState loading = withStatus(ContentProcessStatus::LOADING);
    loading.movieCategories = {};
    loading.seriesCategories = {};
    loading.channelCategories = {};
    loading.movies = {};
    loading.series = {};
    loading.channels = {};
    loading.searchTitle.clear();
    emitState(std::move(loading));

    try {
        Catalogue catalogue;
        if (!m3uUrl.isEmpty()) {
            M3uCatalogue parsed = co_await m_content->parseM3U(m3uUrl);
            if (overtaken(self, generation))
                co_return;
            catalogue = {parsed.movieCategories, parsed.seriesCategories, parsed.channelCategories,
                         parsed.movies,          parsed.series,           parsed.channels};
        } else {
            catalogue.movieCategories = co_await m_content->getCategories(ContentsType::movie);
            if (overtaken(self, generation))
                co_return;
            catalogue.seriesCategories = co_await m_content->getCategories(ContentsType::series);
            if (overtaken(self, generation))
                co_return;
            catalogue.channelCategories = co_await m_content->getCategories(ContentsType::channel);
            if (overtaken(self, generation))
                co_return;
            catalogue.movies = co_await m_content->getContents(ContentsType::movie);
            if (overtaken(self, generation))
                co_return;
            catalogue.series = co_await m_content->getContents(ContentsType::series);
            if (overtaken(self, generation))
                co_return;
            catalogue.channels = co_await m_content->getChannels();
            if (overtaken(self, generation))
                co_return;
        }
        // Dropping empty categories looks at every item: off the interface thread too.
        // (A plain function with an argument: GCC 12 mishandles lambda captures of coroutine
        // locals.)
        Catalogue filtered = co_await QtConcurrent::run(withUsedCategories, catalogue);
        catalogue = filtered;
        if (overtaken(self, generation))
            co_return;
        ContentState loaded = withStatus(ContentProcessStatus::LOADED);
        loaded.movieCategories = catalogue.movieCategories;
        loaded.seriesCategories = catalogue.seriesCategories;
        loaded.channelCategories = catalogue.channelCategories;
        loaded.movies = catalogue.movies;
        loaded.series = catalogue.series;
        loaded.channels = catalogue.channels;
        emitState(std::move(loaded));
    } catch (...) {
        if (!overtaken(self, generation))
            emitState(withStatus(ContentProcessStatus::FAILED));
    }
}

void ContentBloc::searchTitle(bool first, const QString &title)
{
    search(first, title, false);
}

void ContentBloc::clearSearch(bool first)
{
    search(first, QString(), true);
}

QCoro::Task<void> ContentBloc::search(bool first, QString title, bool clearing)
{
    QPointer<ContentBloc> self(this);
    emitState(withStatus(ContentProcessStatus::SEARCH));
    co_await QCoro::sleepFor(10ms);
    if (!self)
        co_return;
    ContentState next = withStatus(ContentProcessStatus::SEARCHED);
    if (first) {
        next.searchTitle = title;
        if (clearing) {
            next.selectedChannelIndex = -1;
            next.selectedChannelCategoryIndex = -1;
        }
    } else {
        next.secondSearchTitle = title;
    }
    emitState(std::move(next));
}

void ContentBloc::liked(ContentsType kind, const QString &id, bool liked)
{
    like(kind, id, liked);
}

QCoro::Task<void> ContentBloc::like(ContentsType kind, QString id, bool value)
{
    QPointer<ContentBloc> self(this);
    emitState(withStatus(ContentProcessStatus::LIKE));
    co_await m_player->liked(kind, id);
    if (!self)
        co_return;
    if (markRecord(m_state, kind, id, [value](auto *record) { record->setLiked(value); })
        != Marked::done)
        co_return;
    emitState(withNewItemLists(ContentProcessStatus::LIKED));
}

void ContentBloc::watched(ContentsType kind, const QString &id)
{
    watch(kind, id);
}

QCoro::Task<void> ContentBloc::watch(ContentsType kind, QString id)
{
    QPointer<ContentBloc> self(this);
    emitState(withStatus(ContentProcessStatus::WATCH));
    co_await m_player->watched(kind, id);
    if (!self)
        co_return;
    // Another kind has no record here but is still announced.
    if (markRecord(m_state, kind, id, [](auto *record) { record->setWatched(true); })
        == Marked::noRecord)
        co_return;
    emitState(withNewItemLists(ContentProcessStatus::WATCHED));
}

void ContentBloc::addToContinueMovies(const QString &id, double share)
{
    resume(id, share, false);
}

void ContentBloc::removeFromContinueMovies(const QString &id)
{
    resume(id, 0, true);
}

QCoro::Task<void> ContentBloc::resume(QString id, double share, bool remove)
{
    QPointer<ContentBloc> self(this);
    emitState(withStatus(ContentProcessStatus::WATCH));
    if (remove)
        co_await m_player->removeFromContinueWatching(id);
    else
        co_await m_player->saveToContinueWatching(ContentsType::movie, id, share);
    if (!self)
        co_return;
    ContentModel *movie = findRecord(m_state.movies, id);
    if (!movie)
        co_return;
    movie->setProgress(remove ? 0.0 : share);
    ContentState next = withStatus(ContentProcessStatus::WATCHED);
    next.movies = m_state.movies.withItems(m_state.movies.items());
    emitState(std::move(next));
}

void ContentBloc::clearLocalContent(ContentsType kind, const QStringList &ids)
{
    clearHistory(kind, ids);
}

void ContentBloc::clearHistory(ContentsType kind, const QStringList &ids)
{
    emitState(withStatus(ContentProcessStatus::CLEAR));
    const QSet<QByteArray> idSet = utf8Set(ids);
    const QSet<QString> idTexts(ids.begin(), ids.end());
    // Drops the entries of a stored list whose text before the first "-" is one of the ids.
    const auto dropEntries = [&](const QString &key, bool byPrefix) {
        QStringList entries = m_storage->getListData(key);
        entries.removeIf([&](const QString &entry) {
            return idTexts.contains(byPrefix ? entry.section(QLatin1Char('-'), 0, 0) : entry);
        });
        m_storage->saveListData(key, entries);
    };
    const auto resetContents = [&](const RecordList<ContentModel> &list) {
        for (ContentModel *record : list)
            if (containsView(idSet, record->idUtf8())) {
                record->setWatched(false);
                record->setProgress(0);
            }
    };
    switch (kind) {
    case ContentsType::movie:
        dropEntries(QStringLiteral("continue-watch-movies"), true);
        resetContents(m_state.movies);
        dropEntries(QStringLiteral("watched-movies"), false);
        break;
    case ContentsType::series:
        dropEntries(QStringLiteral("watched-episods"), true);
        resetContents(m_state.series);
        dropEntries(QStringLiteral("watched-series"), false);
        break;
    case ContentsType::channel:
        for (ChannelModel *record : m_state.channels)
            if (containsView(idSet, record->idUtf8()))
                record->setWatched(false);
        dropEntries(QStringLiteral("watched-channels"), false);
        break;
    default:
        break;
    }
    emitState(withNewItemLists(ContentProcessStatus::CLEARED));
}

void ContentBloc::selectChannel(bool category, int index)
{
    if (category) {
        if (index == m_state.selectedChannelCategoryIndex)
            return;
        ContentState next = withStatus(ContentProcessStatus::SELECTED_CATEGORY);
        next.selectedChannelCategoryIndex = index;
        next.selectedChannelIndex = -1;
        emitState(std::move(next));
    } else {
        if (index == m_state.selectedChannelIndex)
            return;
        ContentState next = withStatus(ContentProcessStatus::SELECTED_CONTENT);
        next.selectedChannelIndex = index;
        emitState(std::move(next));
    }
}

void ContentBloc::updatePrograms(const QList<ProgramModel> &programs)
{
    emitState(withStatus(ContentProcessStatus::UPDATE_PROGRAMS));
    ContentState next = withStatus(ContentProcessStatus::UPDATED_PROGRAMS);
    next.programs = programs;
    next.selectedProgramIndex = -1;
    emitState(std::move(next));
}

void ContentBloc::selectProgram(int index)
{
    emitState(withStatus(ContentProcessStatus::SELECT_PROGRAM));
    ContentState next = withStatus(ContentProcessStatus::SELECTED_PROGRAM);
    next.selectedProgramIndex = index;
    emitState(std::move(next));
}

void ContentBloc::clear()
{
    ++m_loadGeneration;
    ContentState next = withStatus(ContentProcessStatus::INIT);
    next.movieCategories = {};
    next.seriesCategories = {};
    next.channelCategories = {};
    next.movies = {};
    next.series = {};
    next.channels = {};
    emitState(std::move(next));
}
