/*
 * Builds season and episode records for a series from the panel's details JSON, parsed once with
 * simdjson. readSeriesEpisodes hands the root to a Reader, which first collects the panel's own
 * season records. It then gives each episode group to addGroup, which finds or makes the group's
 * season and turns each episode into a record through addEpisode. All records are created in one
 * RecordStore, and finish wraps the collected seasons and episodes into lists over it. An
 * unreadable group or episode drops the whole result, while unreadable panel seasons only leave
 * the panel list empty.
 */
#include "seriesepisodes.h"

#include "core/models/recordstore.h"

#include <QSet>
#include <simdjson.h>

namespace {
using simdjson::dom::element;
using simdjson::dom::element_type;

// Maps an element to a LooseValue by its JSON type. simdjson uses UINT64 only for values above the
// int64 range, and these become reals. Arrays and objects keep their serialised JSON text as an
// owned value of kind Other.
LooseValue looseValue(element value)
{
    switch (value.type()) {
    case element_type::STRING:
        return LooseValue::ofText(value.get_string().value_unsafe());
    case element_type::INT64:
        return LooseValue::ofInteger(value.get_int64().value_unsafe());
    case element_type::UINT64:
        return LooseValue::ofReal(double(value.get_uint64().value_unsafe()));
    case element_type::DOUBLE:
        return LooseValue::ofReal(value.get_double().value_unsafe());
    case element_type::BOOL:
        return LooseValue::ofFlag(value.get_bool().value_unsafe());
    case element_type::NULL_VALUE:
        return LooseValue::null();
    case element_type::ARRAY:
    case element_type::OBJECT:
        return LooseValue::ownText(QByteArray::fromStdString(simdjson::to_string(value)),
                                   LooseValue::Kind::Other);
    }
    // Reached only for a type the switch does not name; it yields a default LooseValue.
    return {};
}

// A missing key gives a default LooseValue, which callers tell apart with isAbsent.
LooseValue member(simdjson::dom::object object, std::string_view name)
{
    element value;
    if (object.at_key(name).get(value))
        return {};
    return looseValue(value);
}

std::string_view view(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), size_t(bytes.size()));
}

// Holds the state of one reading: the shared store, the series id and icon as UTF-8 bytes that
// view() hands to LooseValue::ofText, and the user's marks as sets for lookup by key. It also
// keeps the seasons and episodes in the order they are read.
class Reader
{
public:
    // The input is held by reference, so it must outlive the Reader; readSeriesEpisodes keeps both
    // on its stack.
    Reader(const SeriesEpisodesInput &input)
        : m_input(input)
        , m_store(RecordStore::create())
        , m_seriesId(input.seriesId.toUtf8())
        , m_seriesIcon(input.seriesIcon.toUtf8())
    {
        for (const QString &entry : input.favorites)
            m_favorites.insert(entry);
        for (const QString &entry : input.watched)
            m_watched.insert(entry);
    }

    // Panel seasons are kept only when every entry is an object that SeasonModel::create accepts.
    // Any failure returns before m_panelSeasons is set, so it stays empty and every group then
    // makes its own season.
    void readPanelSeasons(simdjson::dom::object root)
    {
        element seasons;
        if (root.at_key("seasons").get(seasons) || seasons.is_null())
            return;
        simdjson::dom::array list;
        if (seasons.get_array().get(list))
            return;
        std::vector<SeasonModel *> made;
        for (element item : list) {
            simdjson::dom::object object;
            if (item.get_object().get(object))
                return;
            SeasonModel::Fields fields {member(object, "name"), member(object, "cover"),
                                        member(object, "season_number"),
                                        member(object, "releaseDate"), member(object, "cover_big")};
            SeasonModel *season = SeasonModel::create(fields, *m_store);
            if (!season)
                return;
            made.push_back(season);
        }
        m_panelSeasons = std::move(made);
    }

    // Looks for the panel season whose number text equals the group key byte for byte; otherwise
    // it makes one named "<seasonWord> <key>" with the series icon as cover. For example, key "2"
    // with word "Season" gives "Season 2", number 2. A key that is not an integer after trimming,
    // such as "S2", fails the group.
    bool addGroup(std::string_view key, simdjson::dom::array episodes)
    {
        SeasonModel *season = nullptr;
        for (SeasonModel *candidate : m_panelSeasons)
            if (candidate->seasonNumberUtf8() == key) {
                season = candidate;
                break;
            }
        if (!season) {
            bool ok = false;
            const QByteArray keyText(key.data(), qsizetype(key.size()));
            const qint64 number = keyText.trimmed().toLongLong(&ok);
            if (!ok)
                return false;
            const QByteArray name
                    = (m_input.seasonWord + QLatin1Char(' ') + QString::fromUtf8(keyText)).toUtf8();
            SeasonModel::Fields fields;
            fields.name = LooseValue::ofText(view(name));
            fields.seasonNumber = LooseValue::ofInteger(number);
            fields.cover = LooseValue::ofText(view(m_seriesIcon));
            season = SeasonModel::create(fields, *m_store);
            if (!season)
                return false;
        }
        // Seasons are listed in the order of the groups; panel seasons that no group matches are
        // left out of the result.
        m_seasons.push_back(season);
        // Episodes are added in order; the first one that is not an object or that addEpisode
        // rejects stops the group with false.
        for (element item : episodes) {
            simdjson::dom::object object;
            if (item.get_object().get(object) || !addEpisode(object))
                return false;
        }
        return true;
    }

    // Moves both vectors out, so a second call would give empty lists.
    SeriesEpisodes finish()
    {
        return {m_store->list<SeasonModel>(std::move(m_seasons)),
                m_store->list<EpisodModel>(std::move(m_episods))};
    }

private:
    bool addEpisode(simdjson::dom::object m);

    const SeriesEpisodesInput &m_input;
    std::shared_ptr<RecordStore> m_store;
    QByteArray m_seriesId;
    QByteArray m_seriesIcon;
    QSet<QString> m_favorites, m_watched;
    std::vector<SeasonModel *> m_panelSeasons;
    std::vector<SeasonModel *> m_seasons;
    std::vector<EpisodModel *> m_episods;
};

bool Reader::addEpisode(simdjson::dom::object m)
{
    EpisodModel::Fields fields;
    // The episode's own members first; the reading below replaces some of them.
    for (auto field : m) {
        // Keys other than these five are ignored here; a repeated key keeps its last value.
        const std::string_view key = field.key;
        if (key == "id")
            fields.id = looseValue(field.value);
        else if (key == "season")
            fields.season = looseValue(field.value);
        else if (key == "container_extension")
            fields.containerExtension = looseValue(field.value);
        else if (key == "m3u_url")
            fields.m3uUrl = looseValue(field.value);
        else if (key == "added")
            fields.added = looseValue(field.value);
    }

    // Defaults: rating "0", and an empty image, overview and duration, replaced below only from
    // readable values.
    QByteArray image, overview, rating = "0", duration;
    element info;
    // An absent or null "info" counts as no info; an info that is present but not an object leaves
    // every default, including an empty image.
    const bool hasInfo = !m.at_key("info").get(info) && !info.is_null();
    // Without info, the image is the cover of the panel season whose number text matches the
    // episode's text "season", or else the series icon; a numeric "season" is not text and so
    // keeps the icon.
    if (!hasInfo) {
        image = m_seriesIcon;
        const LooseValue season = member(m, "season");
        if (season.isText())
            for (SeasonModel *candidate : m_panelSeasons)
                if (candidate->seasonNumberUtf8() == season.text) {
                    image = QByteArray(candidate->coverUtf8().data(),
                                       qsizetype(candidate->coverUtf8().size()));
                    break;
                }
    } else {
        // Read in order; the first unreadable value leaves it and all later ones at their
        // defaults.
        simdjson::dom::object object;
        const auto text = [](const LooseValue &value, QByteArray &out) {
            if (value.isAbsent())
                return true;
            if (!value.isText())
                return false;
            out = QByteArray(value.text.data(), qsizetype(value.text.size()));
            return true;
        };
        if (!info.get_object().get(object)) {
            const LooseValue overviewValue = member(object, "overview");
            // "plot" is read only when "overview" is absent; a present but non-text overview fails
            // the chain.
            bool ok = overviewValue.isAbsent() ? text(member(object, "plot"), overview)
                                               : text(overviewValue, overview);
            if (!ok)
                overview.clear();
            ok = ok && text(member(object, "movie_image"), image);
            if (!ok)
                image.clear();
            if (ok) {
                // The rating takes any type through its text form, e.g. 7.5 or "7.5", and an
                // absent rating keeps "0". It cannot fail the chain, so duration is still read.
                const LooseValue ratingValue = member(object, "rating");
                std::string scratch;
                if (!ratingValue.isAbsent()) {
                    const std::string_view ratingText = ratingValue.textForm(scratch);
                    rating = QByteArray(ratingText.data(), qsizetype(ratingText.size()));
                }
                ok = text(member(object, "duration"), duration);
                if (!ok)
                    duration.clear();
            }
        }
    }

    // The id's text form joins the series id to give the marks key "<seriesId>-<episodeId>";
    // series "12" and episode "345" give "12-345".
    std::string idScratch;
    const std::string_view idText = fields.id.textForm(idScratch);
    const QString episodeId = QString::fromUtf8(idText.data(), qsizetype(idText.size()));
    const QString key = m_input.seriesId + QLatin1Char('-') + episodeId;

    QByteArray title;
    LooseValue titleValue = member(m, "title");
    // A missing or empty text title becomes "<seriesTitle>-<episode_num>", e.g. "Show-3", or
    // "Show-" when episode_num is absent. A non-text title is kept as it is.
    if (titleValue.isAbsent() || (titleValue.isText() && titleValue.text.empty())) {
        std::string numberScratch;
        const LooseValue number = member(m, "episode_num");
        const std::string_view numberText
                = number.isAbsent() ? std::string_view() : number.textForm(numberScratch);
        title = m_input.seriesTitle.toUtf8() + '-'
                + QByteArray(numberText.data(), qsizetype(numberText.size()));
        titleValue = LooseValue::ofText(view(title));
    }

    double progress = 0;
    // A resume entry matches when its text before the first '-' equals "<seriesId>:<episodeId>".
    // Its text after the last '-' is the progress, so "12:345-0.4" gives 0.4, and a non-number
    // gives 0. The first matching entry wins.
    const QString resumeKey = m_input.seriesId + QLatin1Char(':') + episodeId;
    for (const QString &entry : m_input.resume) {
        if (entry.section(QLatin1Char('-'), 0, 0) == resumeKey) {
            progress = entry.section(QLatin1Char('-'), -1).toDouble();
            break;
        }
    }

    fields.seriesId = LooseValue::ofText(view(m_seriesId));
    fields.title = titleValue;
    fields.movieImage = LooseValue::ofText(view(image));
    fields.overview = LooseValue::ofText(view(overview));
    fields.rating = LooseValue::ofText(view(rating));
    fields.duration = LooseValue::ofText(view(duration));
    fields.liked = LooseValue::ofFlag(m_favorites.contains(key));
    fields.watched = LooseValue::ofFlag(m_watched.contains(key));
    fields.progress = LooseValue::ofReal(progress);
    // A rejected record fails this episode and, through addGroup, the whole reading.
    EpisodModel *episod = EpisodModel::create(fields, *m_store);
    if (!episod)
        return false;
    m_episods.push_back(episod);
    return true;
}
} // namespace

// Uses a fresh simdjson parser for each call; the root must be an object with an "episodes"
// member.
std::optional<SeriesEpisodes> readSeriesEpisodes(const QByteArray &detailsJson,
                                                 const SeriesEpisodesInput &input)
{
    simdjson::dom::parser parser;
    element root;
    simdjson::dom::object object;
    if (parser.parse(detailsJson.constData(), size_t(detailsJson.size())).get(root)
        || root.get_object().get(object))
        return std::nullopt;
    Reader reader(input);
    reader.readPanelSeasons(object);

    element episodes;
    if (object.at_key("episodes").get(episodes))
        return std::nullopt;
    // "episodes" is either an object mapping season keys to episode lists, read in the object's
    // order, or an array of lists whose season comes from the first episode's "season". An empty
    // inner list fails at list.at(0) and drops the result.
    simdjson::dom::object keyed;
    simdjson::dom::array lists;
    if (!episodes.get_object().get(keyed)) {
        for (auto group : keyed) {
            simdjson::dom::array list;
            if (group.value.get_array().get(list) || !reader.addGroup(group.key, list))
                return std::nullopt;
        }
    } else if (!episodes.get_array().get(lists)) {
        for (element group : lists) {
            simdjson::dom::array list;
            simdjson::dom::object first;
            if (group.get_array().get(list) || list.at(0).get_object().get(first))
                return std::nullopt;
            std::string scratch;
            // The key is copied into a string of its own before addGroup, so it does not depend on
            // where textForm's view points; a numeric season is matched by its text form.
            const std::string key(member(first, "season").textForm(scratch));
            if (!reader.addGroup(key, list))
                return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    return reader.finish();
}
