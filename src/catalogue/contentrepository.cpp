/*
 * Implements the catalogue client. Each panel list (categories, channels, movies, series) first
 * goes through a cache check, getSavedData, which either returns the stored JSON text or moves the
 * shared refresh date to now and asks for a download; fetchList then makes that request. The
 * fetched body or cached text, along with the playlist's marks from readMarks, is packed into a
 * job, copied to a QtConcurrent worker, unpacked there if gzipped, and parsed by the shared
 * PanelAnswerParser. Back in the calling coroutine, the text is written to storage only when the
 * worker judged the answer good, so a rejected answer never replaces the cache. M3U playlists take
 * the same worker path under their own key; guides, details and TMDb casts are uncached single
 * requests made through getObject.
 */
#include "contentrepository.h"

#include "cataloguemarks.h"
#include "core/networkaccess.h"
#include "core/processvalues.h"
#include "httpanswer.h"
#include "paneladdress.h"
#include "panelanswerparser.h"
#include "qavora/settings.h"
#include "storage/storagerepository.h"

#include <QCoroFuture>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtConcurrent>

namespace {
// Number of days between refreshes, kept in core data; an empty value counts as one day.
const QString updatePeriodKey = QStringLiteral("content-update-period");
// Hour of the last refresh, one value shared by every list, so whichever list triggers a download
// moves it for all the others.
const QString updateDateKey = QStringLiteral("saved-content-update-date");
// Minutes are dropped when the date is saved, so it reads back as the start of that hour: a
// refresh at 10:59 read back at 11:01 already counts as one hour old.
const QString updateDateFormat = QStringLiteral("yyyy-MM-dd HH");
const QString m3uKey = QStringLiteral("saved-m3u-data");

// Storage keys and panel action names of one list kind; the categories flag of the callers picks
// either the categories half or the items half.
struct ListRequest
{
    const char *categoriesKey;
    const char *itemsKey;
    const char *categoriesAction;
    const char *itemsAction;
};

// Only movie, series and channel have panel lists; any other kind gives nullopt, which every
// caller turns into an empty result.
std::optional<ListRequest> listRequest(ContentsType kind)
{
    switch (kind) {
    case ContentsType::movie:
        return ListRequest {"saved-movie-categories", "saved-movies", "get_vod_categories",
                            "get_vod_streams"};
    case ContentsType::series:
        return ListRequest {"saved-series-categories", "saved-series", "get_series_categories",
                            "get_series"};
    case ContentsType::channel:
        return ListRequest {"saved-channel-categories", "saved-channels", "get_live_categories",
                            "get_live_streams"};
    default:
        return std::nullopt;
    }
}

template<typename T>
struct Parsed
{
    // nullopt when the parser rejected the JSON; the callers then return an empty list and store
    // nothing.
    std::optional<T> records;
    // The answer as it is stored, made on the worker when the answer was fetched.
    QString textToStore;
};
} // namespace

// One list's JSON text: from the cache, or just fetched (then it is stored once it proved to
// be a good answer).
struct ContentRepository::Fetched
{
    // ok is false when the cache check failed or the request failed; fresh tells a downloaded body
    // apart from cachedText, and only one of the two is filled.
    bool ok = false;
    bool fresh = false;
    QString key;
    QString cachedText;
    QByteArray body;
    // Copied from the HTTP answer; cached text is always marked declaredJson, so getChannels
    // accepts it.
    bool gzipped = false;
    bool declaredJson = false;
};

// The time-out starts at 180 s and the clock reads local time; the TMDb bases come from Settings
// until setTmdbAddresses replaces them.
ContentRepository::ContentRepository(std::shared_ptr<StorageRepository> storage)
    : m_storage(std::move(storage))
    , m_network(std::make_unique<NetworkAccessManager>())
    , m_parser(std::make_shared<PanelAnswerParser>())
    , m_clock([] { return QDateTime::currentDateTime(); })
    , m_timeout(std::chrono::seconds(180))
    , m_tmdbApi(QString::fromUtf8(Settings::tmdbApiUrl))
    , m_tmdbImage(QString::fromUtf8(Settings::tmdbImageUrl))
{ }

ContentRepository::~ContentRepository() = default;

void ContentRepository::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

void ContentRepository::setTimeout(std::chrono::milliseconds timeout)
{
    m_timeout = timeout;
}

void ContentRepository::setTmdbAddresses(QString apiBase, QString imageBase)
{
    m_tmdbApi = std::move(apiBase);
    m_tmdbImage = std::move(imageBase);
}

// Reads every favourite and watched list of each kind, plus the movie resume list, from storage on
// each call; the list and M3U parsers receive this so their records come out already flagged.
CatalogueMarks ContentRepository::readMarks() const
{
    CatalogueMarks marks;
    const StorageRepository &storage = *m_storage;
    marks.movieFavorites = MarkSet(storage.getFavoriteContents(ContentsType::movie));
    marks.movieWatched = MarkSet(storage.getWatchedContents(ContentsType::movie));
    marks.seriesFavorites = MarkSet(storage.getFavoriteContents(ContentsType::series));
    marks.seriesWatched = MarkSet(storage.getWatchedContents(ContentsType::series));
    marks.episodFavorites = MarkSet(storage.getFavoriteContents(ContentsType::episod));
    marks.episodWatched = MarkSet(storage.getWatchedContents(ContentsType::episod));
    marks.channelFavorites = MarkSet(storage.getFavoriteContents(ContentsType::channel));
    marks.channelWatched = MarkSet(storage.getWatchedContents(ContentsType::channel));
    marks.setMovieResume(storage.getListData(QStringLiteral("continue-watch-movies")));
    return marks;
}

ContentRepository::SavedData ContentRepository::getSavedData(ContentsType kind, bool categories)
{
    SavedData saved;
    const std::optional<ListRequest> request = listRequest(kind);
    if (!request)
        return saved;
    saved.key = QString::fromLatin1(categories ? request->categoriesKey : request->itemsKey);

    // A period that is not a number leaves the state Failed, so the list is neither downloaded nor
    // read from the cache.
    const QString periodText = m_storage->getCoreData(updatePeriodKey);
    bool periodOk = true;
    const qint64 periodDays = periodText.isEmpty() ? 1 : periodText.toLongLong(&periodOk);
    if (!periodOk)
        return saved;
    const QDateTime now = m_clock();
    const QString dateText = m_storage->getCoreData(updateDateKey);
    const QString cached = m_storage->getStringData(saved.key);
    // No date yet: the date is set to now and the list is downloaded, whatever the cache holds.
    if (dateText.isEmpty()) {
        m_storage->saveCoreData(updateDateKey, now.toString(updateDateFormat));
        saved.state = SavedData::State::Fetch;
        return saved;
    }
    const QDateTime refreshed = QDateTime::fromString(dateText, updateDateFormat);
    // An unreadable date also gives Failed rather than a download.
    if (!refreshed.isValid())
        return saved;
    // Whole hours since the last refresh, rounded down. With a period of one day and a refresh at
    // 08:00 yesterday, 07:59 today gives 23 and the cache is used; 08:00 gives 24 and the list is
    // downloaded.
    const qint64 hours = refreshed.secsTo(now) / 3600;
    // An empty cache forces a download even inside the period, and the shared date moves forward
    // again.
    if (hours >= periodDays * 24 || cached.isEmpty()) {
        m_storage->saveCoreData(updateDateKey, now.toString(updateDateFormat));
        saved.state = SavedData::State::Fetch;
        return saved;
    }
    saved.state = SavedData::State::Cached;
    saved.text = cached;
    return saved;
}

QCoro::Task<ContentRepository::Fetched> ContentRepository::fetchList(ContentsType kind,
                                                                     bool categories)
{
    Fetched fetched;
    SavedData saved = getSavedData(kind, categories);
    fetched.key = saved.key;
    if (saved.state == SavedData::State::Failed)
        co_return fetched;
    if (saved.state == SavedData::State::Cached) {
        fetched.ok = true;
        fetched.declaredJson = true;
        fetched.cachedText = saved.text;
        co_return fetched;
    }
    // The dereference relies on getSavedData returning Fetch only for kinds that listRequest
    // knows.
    const ListRequest request = *listRequest(kind);
    const QString action
            = QString::fromLatin1(categories ? request.categoriesAction : request.itemsAction);
    // The raw body is kept as it came; unpacking and parsing happen later on the worker.
    HttpAnswer answer = co_await httpGet(
            *m_network, processValues().panelApiUrl + QStringLiteral("&action=") + action,
            m_timeout, true);
    if (!answer.ok)
        co_return fetched;
    fetched.ok = true;
    fetched.fresh = true;
    fetched.body = answer.body;
    fetched.gzipped = answer.gzipped;
    fetched.declaredJson = answer.declaredJson;
    co_return fetched;
}

namespace {
// What a worker needs to turn one list's JSON into records; copied to the worker.
struct ParseJob
{
    std::shared_ptr<PanelAnswerParser> parser;
    ContentsType kind = ContentsType::none;
    bool fresh = false;
    QByteArray body;
    QString cachedText;
    CatalogueMarks marks;
    bool gzipped = false;
};

// The JSON text of the job (unpacked on the worker); a damaged body gives an empty text, which
// no parser takes.
QByteArray jobJson(ParseJob &job)
{
    // Cached text is already plain JSON. For a fresh body, a failed gunzip leaves empty bytes,
    // which no parser accepts, so nothing is stored.
    if (!job.fresh)
        return job.cachedText.toUtf8();
    // The job is taken by reference, so the unpacked body stays in it and textToStore later stores
    // plain text rather than the packed bytes.
    if (job.gzipped) {
        job.body = gunzip(job.body).value_or(QByteArray());
        job.gzipped = false;
    }
    return job.body;
}

// A fetched answer is kept once it proved good and held something.
QString textToStore(const ParseJob &job, bool keep)
{
    return job.fresh && keep ? QString::fromUtf8(job.body) : QString();
}

Parsed<RecordList<CategoryModel>> parseCategories(ParseJob job)
{
    Parsed<RecordList<CategoryModel>> result;
    result.records = job.parser->categories(jobJson(job), job.kind);
    // Three special categories lead every list: more means the panel sent some.
    result.textToStore = textToStore(job, result.records && result.records->size() > 3);
    return result;
}

Parsed<RecordList<ChannelModel>> parseChannels(ParseJob job)
{
    Parsed<RecordList<ChannelModel>> result;
    result.records = job.parser->channels(jobJson(job), job.marks);
    // An empty channel list is not stored; the cache stays empty, so the next cache check
    // downloads again.
    result.textToStore = textToStore(job, result.records && !result.records->isEmpty());
    return result;
}

Parsed<RecordList<ContentModel>> parseContents(ParseJob job)
{
    Parsed<RecordList<ContentModel>> result;
    result.records = job.parser->contents(jobJson(job), job.kind, job.marks);
    result.textToStore = textToStore(job, result.records && !result.records->isEmpty());
    return result;
}

struct M3uJob
{
    QString cachedText;
    QByteArray body;
    CatalogueMarks marks;
    bool gzipped = false;
};

struct M3uParsed
{
    M3uCatalogue catalogue;
    QString textToStore;
};

// A failed gunzip gives an empty catalogue and nothing to store.
M3uParsed parseM3uJob(M3uJob job)
{
    M3uParsed out;
    if (job.gzipped) {
        const std::optional<QByteArray> unpacked = gunzip(job.body);
        if (!unpacked)
            return out;
        job.body = *unpacked;
    }
    // An empty body means no download was made, so the cached text is parsed instead.
    const QByteArray text = job.body.isEmpty() ? job.cachedText.toUtf8() : job.body;
    out.catalogue
            = parseM3uText(std::string_view(text.constData(), size_t(text.size())), job.marks);
    // Unlike the panel lists, any downloaded body is stored, whether or not parsing found entries.
    if (!job.body.isEmpty())
        out.textToStore = QString::fromUtf8(job.body);
    return out;
}
} // namespace

// Note on the coroutines below: results of co_await are assigned to plain (non-const) locals,
// and workers get their inputs as arguments rather than lambda captures; GCC 12 mishandles
// both patterns in coroutine frames.

QCoro::Task<RecordList<CategoryModel>> ContentRepository::getCategories(ContentsType kind)
{
    // Kinds without a panel list return an empty list before any cache check or request.
    if (!listRequest(kind))
        co_return {};
    Fetched fetched = co_await fetchList(kind, true);
    if (!fetched.ok)
        co_return {};
    // Categories are parsed without marks, so the job gets an empty CatalogueMarks.
    ParseJob job {m_parser,           kind, fetched.fresh,  fetched.body,
                  fetched.cachedText, {},   fetched.gzipped};
    // The parse runs on a pool thread; the store below happens in this coroutine, and only when
    // the worker kept the text.
    Parsed<RecordList<CategoryModel>> parsed = co_await QtConcurrent::run(parseCategories, job);
    if (!parsed.records)
        co_return {};
    // Stores under the key from the cache check. The refresh date was already moved in
    // getSavedData, even when this store is skipped.
    if (!parsed.textToStore.isEmpty())
        m_storage->saveStringData(fetched.key, parsed.textToStore);
    co_return *parsed.records;
}

QCoro::Task<RecordList<ChannelModel>> ContentRepository::getChannels()
{
    Fetched fetched = co_await fetchList(ContentsType::channel, false);
    // The live list is taken only as JSON: a text answer is not decoded.
    if (!fetched.ok || !fetched.declaredJson)
        co_return {};
    // Marks are read here, before the job is copied, so channel records get their favourite and
    // watched flags.
    ParseJob job {m_parser,           ContentsType::channel, fetched.fresh,  fetched.body,
                  fetched.cachedText, readMarks(),           fetched.gzipped};
    Parsed<RecordList<ChannelModel>> parsed = co_await QtConcurrent::run(parseChannels, job);
    if (!parsed.records)
        co_return {};
    if (!parsed.textToStore.isEmpty())
        m_storage->saveStringData(fetched.key, parsed.textToStore);
    co_return *parsed.records;
}

QCoro::Task<RecordList<ContentModel>> ContentRepository::getContents(ContentsType kind)
{
    // Only movie and series lists are read here; channels go through getChannels.
    if (kind != ContentsType::movie && kind != ContentsType::series)
        co_return {};
    Fetched fetched = co_await fetchList(kind, false);
    if (!fetched.ok)
        co_return {};
    ParseJob job {m_parser,           kind,        fetched.fresh,  fetched.body,
                  fetched.cachedText, readMarks(), fetched.gzipped};
    Parsed<RecordList<ContentModel>> parsed = co_await QtConcurrent::run(parseContents, job);
    if (!parsed.records)
        co_return {};
    if (!parsed.textToStore.isEmpty())
        m_storage->saveStringData(fetched.key, parsed.textToStore);
    co_return *parsed.records;
}

// Writes an empty string to each cache key, including the M3U text; the next cache check then
// finds no cache and downloads, moving the shared date.
QCoro::Task<void> ContentRepository::clearLocalContentsData()
{
    for (const char *key :
         {"saved-movie-categories", "saved-series-categories", "saved-channel-categories",
          "saved-movies", "saved-series", "saved-channels", "saved-m3u-data"})
        m_storage->saveStringData(QString::fromLatin1(key), QString());
    co_return;
}

QCoro::Task<M3uCatalogue> ContentRepository::parseM3U(QString m3uUrl)
{
    M3uJob job;
    job.cachedText = m_storage->getStringData(m3uKey);
    // Stored playlist text wins over the address: the address is requested only while the stored
    // text is empty, which clearLocalContentsData brings about.
    if (job.cachedText.isEmpty()) {
        HttpAnswer answer = co_await httpGet(*m_network, m3uUrl, m_timeout, true);
        // A body declared as JSON is not a playlist text.
        if (!answer.ok || answer.declaredJson)
            co_return {};
        job.body = answer.body;
        job.gzipped = answer.gzipped;
    }
    // Marks are read after any download, on this thread, and then copied into the job.
    job.marks = readMarks();
    M3uParsed parsed = co_await QtConcurrent::run(parseM3uJob, job);
    if (!parsed.textToStore.isEmpty())
        m_storage->saveStringData(m3uKey, parsed.textToStore);
    co_return parsed.catalogue;
}

// Any failed request, or an answer that is not a JSON object, gives nullopt; PanelDetails keeps
// both the object and the raw body.
QCoro::Task<std::optional<PanelDetails>> ContentRepository::getObject(QString address)
{
    HttpAnswer answer = co_await httpGet(*m_network, address, m_timeout);
    if (!answer.ok)
        co_return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(answer.body);
    if (!document.isObject())
        co_return std::nullopt;
    co_return PanelDetails {document.object(), answer.body};
}

QCoro::Task<ProgramGuide> ContentRepository::getPrograms(QString channelId)
{
    // guide is the empty result returned on any failure; result is returned only on full success,
    // so one malformed entry discards the entries already read.
    ProgramGuide guide;
    std::optional<PanelDetails> answer = co_await getObject(
            processValues().panelApiUrl + QStringLiteral("&action=get_simple_data_table&stream_id=")
            + encodedUrlPart(channelId));
    if (!answer)
        co_return guide;
    const QJsonValue listings = answer->answer.value(QLatin1String("epg_listings"));
    if (!listings.isArray())
        co_return guide;

    const qint64 now = m_clock().toSecsSinceEpoch();
    const qint64 offset = processValues().panelTimeOffset;
    const QString wallClock = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    // Panel times are wall-clock strings read as local time and shifted by panelTimeOffset
    // seconds; a time that reads as 1000 s with an offset of 3600 becomes 4600.
    const auto epoch = [&](const QJsonValue &value) -> std::optional<qint64> {
        if (!value.isString())
            return std::nullopt;
        const QDateTime time = QDateTime::fromString(value.toString(), wallClock);
        if (!time.isValid())
            return std::nullopt;
        return time.toSecsSinceEpoch() + offset;
    };
    ProgramGuide result;
    for (const QJsonValue &item : listings.toArray()) {
        if (!item.isObject())
            co_return guide;
        const QJsonObject entry = item.toObject();
        const std::optional<qint64> start = epoch(entry.value(QLatin1String("start")));
        const std::optional<qint64> stop = epoch(entry.value(QLatin1String("end")));
        if (!start || !stop)
            co_return guide;
        ProgramModel::Fields fields;
        fields.id = LooseValue::fromJson(entry.value(QLatin1String("id")));
        fields.title = LooseValue::fromJson(entry.value(QLatin1String("title")));
        fields.startTimestamp = LooseValue::ofInteger(*start);
        fields.stopTimestamp = LooseValue::ofInteger(*stop);
        fields.description = LooseValue::fromJson(entry.value(QLatin1String("description")));
        fields.hasArchive = LooseValue::fromJson(entry.value(QLatin1String("has_archive")));
        std::optional<ProgramModel> program = ProgramModel::create(fields);
        if (!program)
            co_return guide;
        // The first entry whose open interval holds now becomes the current one; an entry starting
        // exactly now is not chosen, because the test is strict.
        if (!result.currentProgram && *start < now && now < *stop)
            result.currentProgram = *program;
        result.programs.append(std::move(*program));
    }
    // found is also true when the listings array was empty.
    result.found = true;
    co_return result;
}

QCoro::Task<PanelDetails> ContentRepository::getDetails(ContentsType kind, QString id)
{
    const QString action = kind == ContentsType::movie
            ? QStringLiteral("get_vod_info&vod_id=")
            : QStringLiteral("get_series_info&series_id=");
    std::optional<PanelDetails> answer = co_await getObject(
            processValues().panelApiUrl + QStringLiteral("&action=") + action + encodedUrlPart(id));
    // A failed or non-object answer gives a default PanelDetails rather than an error.
    co_return answer.value_or(PanelDetails());
}

namespace {
// Each element of the answer's "cast" list as a record; empty when one cannot be made.
template<typename Record>
QList<Record> castRecords(const std::optional<PanelDetails> &answer, const QString &imageBase)
{
    QList<Record> records;
    // An absent answer, an empty one, or one without a cast array gives an empty list.
    if (!answer || answer->isEmpty())
        return records;
    const QJsonValue cast = answer->answer.value(QLatin1String("cast"));
    if (!cast.isArray())
        return records;
    for (const QJsonValue &item : cast.toArray()) {
        if (!item.isObject())
            return {};
        const QJsonObject member = item.toObject();
        const auto value = [&](const char *name) {
            return LooseValue::fromJson(member.value(QLatin1String(name)));
        };
        std::optional<Record> record;
        // Chosen at compile time: CastModel reads four fields, while CastMovieModel reads six,
        // including release_date and key.
        if constexpr (std::is_same_v<Record, CastModel>) {
            record = CastModel::create(
                    {value("id"), value("name"), value("profile_path"), value("popularity")},
                    imageBase);
        } else {
            record = CastMovieModel::create({value("id"), value("title"), value("poster_path"),
                                             value("overview"), value("release_date"),
                                             value("key")},
                                            imageBase);
        }
        if (!record)
            return {};
        records.append(std::move(*record));
    }
    return records;
}
} // namespace

QCoro::Task<QList<CastModel>> ContentRepository::getCasts(QString tmdbId)
{
    // The id and the key are URL-encoded; the base is m_tmdbApi, so setTmdbAddresses redirects
    // these requests.
    std::optional<PanelDetails> answer = co_await getObject(
            m_tmdbApi + QStringLiteral("/3/movie/") + encodedUrlPart(tmdbId)
            + QStringLiteral("/credits?api_key=") + encodedUrlPart(processValues().tmdbKey)
            + QStringLiteral("&language=en-US"));
    co_return castRecords<CastModel>(answer, m_tmdbImage);
}

QCoro::Task<QList<CastMovieModel>> ContentRepository::getMoviesOfCast(QString personId)
{
    std::optional<PanelDetails> answer = co_await getObject(
            m_tmdbApi + QStringLiteral("/3/person/") + encodedUrlPart(personId)
            + QStringLiteral("/movie_credits?api_key=") + encodedUrlPart(processValues().tmdbKey)
            + QStringLiteral("&language=en-US"));
    co_return castRecords<CastMovieModel>(answer, m_tmdbImage);
}
