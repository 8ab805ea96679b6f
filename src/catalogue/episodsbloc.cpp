/*
 * Keeps one series' seasons and episodes, the episode screen's selections and its search text, and
 * announces each change through emitState. loadEpisods takes the lists straight from the series
 * record for M3U sources, or reads them from the panel details together with the stored episode
 * favourite, watched and resume lists. The like, watch and resume handlers announce a passing
 * status, let the player repository store the mark, then change the flag on the shared episode
 * record and announce a state holding a list rebuilt with withItems. Handlers that await check a
 * QPointer afterwards and stop if the bloc was destroyed.
 */
#include "episodsbloc.h"

#include "contentbloc.h"
#include "core/models/contentmodel.h"
#include "core/processvalues.h"
#include "core/serviceregistry.h"
#include "l10n/applocalizations.h"
#include "playback/playerrepository.h"
#include "seriesepisodes.h"
#include "storage/storagerepository.h"

#include <QCoroTimer>

using namespace std::chrono_literals;

namespace {
// The episode with this id, for a key of the form series + separator + episode.
EpisodModel *episodOfKey(const RecordList<EpisodModel> &episods, const QString &key,
                         QChar separator)
{
    // The id is the text after the last separator: with '-', the key a-b-c gives c.
    const QByteArray id = key.section(separator, -1).toUtf8();
    return episods.findById(std::string_view(id.constData(), size_t(id.size())));
}

// Whether an entry of the list has the series id before its first "-".
bool hasSeriesEntry(const QStringList &entries, const QString &seriesId)
{
    // Only the part before the first '-' is compared, so 12-7 matches series 12 but 123-7 does
    // not.
    for (const QString &entry : entries)
        if (entry.section(QLatin1Char('-'), 0, 0) == seriesId)
            return true;
    return false;
}
} // namespace

EpisodsBloc::EpisodsBloc(ContentBloc *content, QObject *parent)
    : EpisodsBloc(ServiceRegistry::instance().shared<StorageRepository>(),
                  ServiceRegistry::instance().shared<PlayerRepository>(), content, parent)
{ }

// The content bloc may be null; like and watch then skip the series-level mark.
EpisodsBloc::EpisodsBloc(std::shared_ptr<StorageRepository> storage,
                         std::shared_ptr<PlayerRepository> player, ContentBloc *content,
                         QObject *parent)
    : QObject(parent)
    , m_storage(std::move(storage))
    , m_player(std::move(player))
    , m_content(content)
{ }

EpisodsBloc::~EpisodsBloc() = default;

void EpisodsBloc::emitState(EpisodsState next)
{
    // The new state is stored in every case, but stateChanged is emitted only when it compares
    // unequal to the old one.
    const bool same = next == m_state;
    m_state = std::move(next);
    if (!same)
        emit stateChanged();
}

EpisodsState EpisodsBloc::withStatus(EpisodsProcessStatus status) const
{
    EpisodsState next = m_state;
    next.status = status;
    return next;
}

void EpisodsBloc::loadEpisods(const ContentModel &series, const PanelDetails &details)
{
    EpisodsState loading = withStatus(EpisodsProcessStatus::LOADING);
    // The previous series' lists are already gone in the LOADING state.
    loading.seasons = {};
    loading.episods = {};
    emitState(std::move(loading));

    // M3U series records carry their seasons and episodes, so the details are not read.
    if (processValues().isM3uSource) {
        EpisodsState loaded = withStatus(EpisodsProcessStatus::LOADED);
        loaded.seasons = series.seasons();
        loaded.episods = series.episods();
        emitState(std::move(loaded));
        return;
    }
    SeriesEpisodesInput input;
    input.seriesId = series.id();
    input.seriesTitle = series.title();
    input.seriesIcon = series.icon();
    input.favorites = m_storage->getFavoriteContents(ContentsType::episod);
    input.watched = m_storage->getWatchedContents(ContentsType::episod);
    input.resume = m_storage->getListData(QStringLiteral("continue-watch-episods"));
    input.seasonWord = AppLocalizations::text("season");
    const std::optional<SeriesEpisodes> read = readSeriesEpisodes(details.json, input);
    // On failure, the lists stay as emptied by the LOADING state.
    if (!read) {
        qWarning("Series %s: its episodes could not be read", qPrintable(input.seriesId));
        emitState(withStatus(EpisodsProcessStatus::FAILED));
        return;
    }
    EpisodsState loaded = withStatus(EpisodsProcessStatus::LOADED);
    loaded.seasons = read->seasons;
    loaded.episods = read->episods;
    emitState(std::move(loaded));
}

void EpisodsBloc::selectEpisod(bool season, int index)
{
    // Choosing the index that is already selected is ignored, with no state change.
    if (index == (season ? m_state.selectedSeasonIndex : m_state.selectedEpisodIndex))
        return;
    select(season, index);
}

QCoro::Task<void> EpisodsBloc::select(bool season, int index)
{
    QPointer<EpisodsBloc> self(this);
    emitState(withStatus(EpisodsProcessStatus::SELECTED_EPISOD));
    // After the 10 ms pause the bloc may have been destroyed, hence the check.
    co_await QCoro::sleepFor(10ms);
    if (!self)
        co_return;
    // Both kinds of selection end with SELECTED_SEASON; the indexes tell them apart.
    EpisodsState next = withStatus(EpisodsProcessStatus::SELECTED_SEASON);
    if (season) {
        // A new season clears the episode choice; choosing an episode keeps the season.
        next.selectedSeasonIndex = index;
        next.selectedEpisodIndex = -1;
    } else {
        next.selectedEpisodIndex = index;
    }
    emitState(std::move(next));
}

void EpisodsBloc::searchTitle(const QString &title)
{
    // Only the text is stored; no list is filtered here.
    EpisodsState next = withStatus(EpisodsProcessStatus::SEARCH);
    next.searchTitle = title;
    emitState(std::move(next));
}

void EpisodsBloc::liked(const QString &key, bool liked)
{
    like(key, liked);
}

QCoro::Task<void> EpisodsBloc::like(QString key, bool value)
{
    QPointer<EpisodsBloc> self(this);
    emitState(withStatus(EpisodsProcessStatus::LIKE));
    const QString seriesId = key.section(QLatin1Char('-'), 0, 0);
    // Liking an episode also likes its series when neither the series nor any of its episodes is a
    // favourite yet; unliking never touches the series.
    if (value && m_content
        && !m_storage->getFavoriteContents(ContentsType::series).contains(seriesId)
        && !hasSeriesEntry(m_storage->getFavoriteContents(ContentsType::episod), seriesId))
        m_content->liked(ContentsType::series, seriesId, true);
    // Only the key goes to the player repository; value is used just for the record's flag below.
    co_await m_player->liked(ContentsType::episod, key);
    if (!self)
        co_return;
    EpisodModel *episod = episodOfKey(m_state.episods, key, QLatin1Char('-'));
    // When the episode is not in the current list, nothing further is announced and the status
    // stays LIKE.
    if (!episod)
        co_return;
    episod->setLiked(value);
    EpisodsState next = withStatus(EpisodsProcessStatus::LIKED);
    next.episods = m_state.episods.withItems(m_state.episods.items());
    emitState(std::move(next));
}

void EpisodsBloc::watched(const QString &key)
{
    watch(key);
}

QCoro::Task<void> EpisodsBloc::watch(QString key)
{
    QPointer<EpisodsBloc> self(this);
    emitState(withStatus(EpisodsProcessStatus::WATCH));
    const QString seriesId = key.section(QLatin1Char('-'), 0, 0);
    // Same rule as for likes: the series is marked watched on the first watched episode of a
    // series not yet watched.
    if (m_content && !m_storage->getWatchedContents(ContentsType::series).contains(seriesId)
        && !hasSeriesEntry(m_storage->getWatchedContents(ContentsType::episod), seriesId))
        m_content->watched(ContentsType::series, seriesId);
    co_await m_player->watched(ContentsType::episod, key);
    if (!self)
        co_return;
    EpisodModel *episod = episodOfKey(m_state.episods, key, QLatin1Char('-'));
    if (!episod)
        co_return;
    episod->setWatched(true);
    EpisodsState next = withStatus(EpisodsProcessStatus::WATCHED);
    next.episods = m_state.episods.withItems(m_state.episods.items());
    emitState(std::move(next));
}

void EpisodsBloc::addToContinueEpisods(const QString &key, double share)
{
    resume(key, share);
}

QCoro::Task<void> EpisodsBloc::resume(QString key, double share)
{
    QPointer<EpisodsBloc> self(this);
    // Resuming uses the same WATCH and WATCHED statuses as watch.
    emitState(withStatus(EpisodsProcessStatus::WATCH));
    co_await m_player->saveToContinueWatching(ContentsType::episod, key, share);
    if (!self)
        co_return;
    // Resume keys are split on ':' rather than '-'.
    EpisodModel *episod = episodOfKey(m_state.episods, key, QLatin1Char(':'));
    if (!episod)
        co_return;
    episod->setProgress(share);
    EpisodsState next = withStatus(EpisodsProcessStatus::WATCHED);
    next.episods = m_state.episods.withItems(m_state.episods.items());
    emitState(std::move(next));
}

void EpisodsBloc::clear()
{
    // Selections are kept; only the status, the lists and the search text are reset.
    EpisodsState next = withStatus(EpisodsProcessStatus::INIT);
    next.seasons = {};
    next.episods = {};
    next.searchTitle.clear();
    emitState(std::move(next));
}
