// The record builders: each applies its conversions to the members of its map and packs the
// texts into the batch's arena.
#include "castmodel.h"
#include "castmoviemodel.h"
#include "categorymodel.h"
#include "channelmodel.h"
#include "contentmodel.h"
#include "episodmodel.h"
#include "programmodel.h"
#include "recordconversions.h"
#include "recordstore.h"
#include "seasonmodel.h"

#include <algorithm>

using namespace RecordConversion;

namespace {
// Passes data and size because a string_view need not end in a null byte.
QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
} // namespace

CategoryModel *CategoryModel::create(const Fields &fields, RecordStore &store)
{
    std::string idScratch, titleScratch;
    // The views may point into the two separate scratch strings, which stay alive until the second
    // overload has packed them.
    return create(fields.id.textForm(idScratch), titled(fields.title, titleScratch), store);
}

CategoryModel *CategoryModel::create(std::string_view id, std::string_view title,
                                     RecordStore &store)
{
    CategoryModel record;
    // Callers of this overload bypass titled, so an empty title is turned into "Unknown" here as
    // well.
    record.m_texts.pack(store.texts(), {id, title.empty() ? std::string_view("Unknown") : title});
    return store.add(std::move(record));
}

ChannelModel::~ChannelModel() = default;

ChannelModel *ChannelModel::create(const Fields &fields, RecordStore &store)
{
    // Each field needs its own scratch, because every view must still be valid when pack copies
    // them all at once.
    std::string idScratch, titleScratch, categoryScratch;
    std::string_view icon, extension, m3uUrl;
    ChannelModel record;
    // Checks run in order and stop at the first type mismatch; a rejected record is never added to
    // the store. liked and watched are written straight into the record.
    if (!textOr(fields.streamIcon, {}, icon) || !textOr(fields.containerExtension, "ts", extension)
        || !textOr(fields.m3uUrl, {}, m3uUrl) || !flagOr(fields.liked, false, record.m_liked)
        || !flagOr(fields.watched, false, record.m_watched) || !textWhenPresent(fields.streamType))
        return nullptr;

    std::string_view title = titled(fields.name, titleScratch);
    // Every "=" is stripped, e.g. "News=HD=" becomes "NewsHD". This runs after titled, so a name
    // of "==" ends as empty text, not "Unknown".
    if (title.find('=') != std::string_view::npos) {
        std::string cleaned(title);
        cleaned.erase(std::remove(cleaned.begin(), cleaned.end(), '='), cleaned.end());
        titleScratch = std::move(cleaned);
        title = titleScratch;
    }
    const LooseValue &archive = fields.tvArchive;
    // Only the number 1, integer or real, sets the flag; the text "1" or true leaves it false.
    record.m_hasArchive = (archive.kind == LooseValue::Kind::Integer && archive.integer == 1)
            || (archive.kind == LooseValue::Kind::Real && archive.real == 1.0);
    record.m_texts.pack(store.texts(),
                        {fields.streamId.textForm(idScratch), title, icon, extension,
                         textFormOr(fields.categoryId, {}, categoryScratch), m3uUrl});
    return store.add(std::move(record));
}

const QList<ProgramModel> &ChannelModel::programs() const
{
    // Channels without a guide share this empty list.
    static const QList<ProgramModel> none;
    return m_guide ? m_guide->programs : none;
}

const ProgramModel *ChannelModel::currentProgram() const
{
    return m_guide && m_guide->currentProgram ? &*m_guide->currentProgram : nullptr;
}

void ChannelModel::setGuide(QList<ProgramModel> programs,
                            std::optional<ProgramModel> currentProgram)
{
    // The guide is allocated on the first call; later calls replace both its parts.
    if (!m_guide)
        m_guide = std::make_unique<Guide>();
    m_guide->programs = std::move(programs);
    m_guide->currentProgram = std::move(currentProgram);
}

ContentModel::~ContentModel() = default;

ContentModel *ContentModel::create(const Fields &fields, RecordStore &store)
{
    std::string idScratch, categoryScratch, titleScratch, addedScratch, tmdbScratch;
    std::string_view icon, rating, extension, m3uUrl, trailer;
    ContentModel record;
    if (!textOr(fields.icon, {}, icon) || !textOr(fields.rating, "0.0", rating)
        || !textWhenPresent(fields.rating5) || !textOr(fields.extension, {}, extension)
        || !textOr(fields.m3uUrl, {}, m3uUrl) || !textOr(fields.trailer, {}, trailer)
        || !flagOr(fields.liked, false, record.m_liked)
        || !flagOr(fields.watched, false, record.m_watched)
        || !realOr(fields.progress, 0.0, record.m_progress))
        return nullptr;
    // An absent value gives "0", and so does empty text; the number 1500 gives "1500".
    std::string_view added = textFormOr(fields.added, "0", addedScratch);
    if (added.empty())
        added = "0";
    record.m_texts.pack(store.texts(),
                        {fields.id.textForm(idScratch),
                         textFormOr(fields.categoryId, {}, categoryScratch),
                         titled(fields.title, titleScratch), icon, rating, extension, added, m3uUrl,
                         trailer, textFormOr(fields.tmdb, {}, tmdbScratch)});
    return store.add(std::move(record));
}

ContentModel::SeriesParts &ContentModel::seriesParts(RecordStore &store)
{
    // The store given on the first append is recorded; the store argument of later appends is not
    // used.
    if (!m_series) {
        m_series = std::make_unique<SeriesParts>();
        m_series->store = &store;
    }
    return *m_series;
}

RecordList<SeasonModel> ContentModel::seasons() const
{
    if (!m_series)
        return {};
    // The list is built from the store recorded at the first append.
    return m_series->store->list<SeasonModel>(m_series->seasons);
}

RecordList<EpisodModel> ContentModel::episods() const
{
    if (!m_series)
        return {};
    return m_series->store->list<EpisodModel>(m_series->episods);
}

void ContentModel::appendSeason(SeasonModel *season, RecordStore &store)
{
    seriesParts(store).seasons.push_back(season);
}

void ContentModel::appendEpisod(EpisodModel *episod, RecordStore &store)
{
    seriesParts(store).episods.push_back(episod);
}

const SeasonModel *ContentModel::lastSeason() const
{
    // Null when no season has been appended yet.
    return m_series && !m_series->seasons.empty() ? m_series->seasons.back() : nullptr;
}

SeasonModel *SeasonModel::create(const Fields &fields, RecordStore &store)
{
    std::string titleScratch, numberScratch;
    std::string_view cover;
    // releaseDate and coverBig are only type-checked; neither is kept.
    if (!textOr(fields.cover, {}, cover) || !textWhenPresent(fields.releaseDate)
        || !textWhenPresent(fields.coverBig))
        return nullptr;
    SeasonModel record;
    record.m_texts.pack(store.texts(),
                        {titled(fields.name, titleScratch), cover,
                         fields.seasonNumber.textForm(numberScratch)});
    return store.add(std::move(record));
}

EpisodModel *EpisodModel::create(const Fields &fields, RecordStore &store)
{
    std::string idScratch, seriesScratch, titleScratch, seasonScratch;
    std::string_view icon, extension, overview, rating, duration, m3uUrl;
    EpisodModel record;
    if (!textOr(fields.movieImage, {}, icon) || !textOr(fields.containerExtension, "mp4", extension)
        || !textOr(fields.overview, {}, overview) || !textOr(fields.rating, {}, rating)
        || !textOr(fields.duration, {}, duration) || !textOr(fields.m3uUrl, {}, m3uUrl)
        || !flagOr(fields.liked, false, record.m_liked)
        || !flagOr(fields.watched, false, record.m_watched)
        || !realOr(fields.progress, 0.0, record.m_progress))
        return nullptr;
    // season falls back to "1" when absent; the number 2 gives "2".
    record.m_texts.pack(store.texts(),
                        {fields.id.textForm(idScratch), fields.seriesId.textForm(seriesScratch),
                         titled(fields.title, titleScratch), icon,
                         textFormOr(fields.season, "1", seasonScratch), extension, overview, rating,
                         duration, m3uUrl});
    return store.add(std::move(record));
}

std::optional<ProgramModel> ProgramModel::create(const Fields &fields)
{
    if (!fields.description.isText())
        return std::nullopt;
    // One scratch serves every field, so each view is copied into a QString before the next
    // textForm call reuses it.
    std::string scratch;
    ProgramModel record;
    record.id = toQString(fields.id.textForm(scratch));
    record.title = toQString(titled(fields.title, scratch));
    record.startTimestamp = toQString(fields.startTimestamp.textForm(scratch));
    record.stopTimestamp = toQString(fields.stopTimestamp.textForm(scratch));
    record.description = toQString(fields.description.text);
    // Compared as text: integer 1 or text "1" gives true, the real 1.0 gives "1.0" and so false,
    // and an absent value gives "0".
    record.hasArchive = textFormOr(fields.hasArchive, "0", scratch) == "1";
    return record;
}

namespace {
// The image address of a TMDb picture path: base + size path + the path ("" when missing).
std::optional<QString> tmdbImage(const QString &imageBase, const LooseValue &path)
{
    std::string scratch;
    // E.g. path "/abc.jpg" gives base + "/t/p/w220_and_h330_face/abc.jpg"; with no path only the
    // size path is added.
    const std::string_view text = textFormOr(path, {}, scratch);
    return imageBase + QStringLiteral("/t/p/w220_and_h330_face") + toQString(text);
}
} // namespace

std::optional<CastModel> CastModel::create(const Fields &fields, const QString &imageBase)
{
    std::string scratch;
    std::string_view name;
    // Only the name is type-checked. id accepts any kind through its text form, and popularity is
    // never read here.
    if (!textOr(fields.name, {}, name))
        return std::nullopt;
    CastModel record;
    record.id = toQString(fields.id.textForm(scratch));
    record.name = toQString(name);
    record.profileImage = *tmdbImage(imageBase, fields.profilePath);
    return record;
}

std::optional<CastMovieModel> CastMovieModel::create(const Fields &fields, const QString &imageBase)
{
    std::string scratch;
    std::string_view title, overview, releaseDate, key;
    // Any present non-text title, overview, release date or key rejects the whole entry.
    if (!textOr(fields.title, {}, title) || !textOr(fields.overview, {}, overview)
        || !textOr(fields.releaseDate, {}, releaseDate) || !textOr(fields.key, {}, key))
        return std::nullopt;
    CastMovieModel record;
    record.id = toQString(fields.id.textForm(scratch));
    record.title = toQString(title);
    record.posterImage = *tmdbImage(imageBase, fields.posterPath);
    record.overview = toQString(overview);
    record.releaseDate = toQString(releaseDate);
    record.key = toQString(key);
    return record;
}

size_t RecordStore::memoryBytes() const
{
    // Adds the text arena's reserved bytes to the bytes of the five record pools.
    return m_texts.reservedBytes() + m_categories.bytes() + m_channels.bytes() + m_contents.bytes()
            + m_seasons.bytes() + m_episods.bytes();
}
