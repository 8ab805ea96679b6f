/*
 * Turns the panel's JSON array answers into record lists for categories, channels, movies and
 * series with simdjson's DOM parser. Each public method locks m_mutex, since m_parser and m_buffer
 * are shared between calls. forEachElement first parses the array in slices to keep the parser's
 * buffers small. If a slice does not parse, it calls the method's reset lambda to drop the records
 * made so far and parses the whole text with a new parser. Every element becomes a record in a new
 * RecordStore, with liked and watched flags taken from the marks.
 */
#include "panelanswerparser.h"

#include "core/models/recordstore.h"

#include <QMutexLocker>
#include <simdjson.h>

namespace {
using simdjson::dom::element;
using simdjson::dom::element_type;

// Every JSON type is mapped, and the *_unsafe getters are used only after the type was checked.
// Arrays and objects are kept as their JSON text with the kind Other.
LooseValue looseValue(element value)
{
    switch (value.type()) {
    case element_type::STRING:
        return LooseValue::ofText(value.get_string().value_unsafe());
    case element_type::INT64:
        return LooseValue::ofInteger(value.get_int64().value_unsafe());
    case element_type::UINT64: {
        const uint64_t number = value.get_uint64().value_unsafe();
        // Only values above the int64 range arrive as UINT64, and they become doubles, so they
        // lose exact digits past 2^53.
        return LooseValue::ofReal(double(number));
    }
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
    return {};
}

struct ContentMembers
{
    std::string_view id, image, trailer, added;
};

// Series answers name their id, image, trailer and date members differently from movies.
ContentMembers contentMembers(ContentsType kind)
{
    if (kind == ContentsType::series)
        return {"series_id", "cover", "youtube_trailer", "last_modified"};
    return {"stream_id", "stream_icon", "trailer", "added"};
}
} // namespace

PanelAnswerParser::PanelAnswerParser()
    : m_parser(std::make_unique<simdjson::dom::parser>())
{ }

PanelAnswerParser::~PanelAnswerParser() = default;

namespace {
// Large answers are parsed in slices of about this size, so that the parser's buffers stay small
// and warm: a parser sized for a 40 MB answer spends most of its time faulting in fresh memory.
constexpr size_t sliceBytes = 1 << 20;

// Rejected is kept apart from BadJson, so an element rejected by the visitor ends the walk without
// starting the whole-text attempt.
enum class Walk { Done, BadJson, Rejected };

// Parses text (padded) as a JSON array and visits its elements.
template<typename Visit>
Walk walkArray(simdjson::dom::parser &parser, const char *text, size_t size, bool padded,
               Visit &visit)
{
    element root;
    simdjson::dom::array array;
    // The third argument asks simdjson to copy the text into a padded buffer only when the text is
    // not already padded.
    if (parser.parse(text, size, !padded).get(root) || root.get_array().get(array))
        return Walk::BadJson;
    for (element item : array)
        if (!visit(item))
            return Walk::Rejected;
    return Walk::Done;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Cuts the array's text between elements ("},{") about every sliceBytes and parses each slice
// as an array of its own. A cut that falls inside a string or a nested value makes that slice
// invalid JSON, so a slice either parses into exactly its own elements or the walk reports
// BadJson and the caller parses the whole text instead.
template<typename Visit>
Walk walkSlices(simdjson::dom::parser &parser, std::string &buffer, std::string_view text,
                Visit &visit)
{
    size_t first = 0, last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    // The trimmed text must be bracketed; anything else is BadJson, and the whole-text attempt
    // then decides. "[]" gives an empty inner part and Done with no elements.
    if (last - first < 2 || text[first] != '[' || text[last - 1] != ']')
        return Walk::BadJson;
    const std::string_view inner = text.substr(first + 1, last - first - 2);
    size_t start = 0;
    while (start < inner.size()) {
        size_t end = inner.size();
        // A cut is looked for only when more than sliceBytes remain, and only from sliceBytes
        // onward, so every slice but the last is at least 1 MiB. If no "},{" follows, for example
        // because a blank separates the elements, the rest becomes one slice.
        if (inner.size() - start > sliceBytes) {
            const size_t cut = inner.find("},{", start + sliceBytes);
            if (cut != std::string_view::npos)
                end = cut + 1;
        }
        const std::string_view slice = inner.substr(start, end - start);
        buffer.clear();
        // simdjson needs SIMDJSON_PADDING readable bytes after the data; the resize adds them
        // beyond the size that is passed to the parser.
        buffer.reserve(slice.size() + 2 + simdjson::SIMDJSON_PADDING);
        buffer.push_back('[');
        buffer.append(slice);
        buffer.push_back(']');
        const size_t size = buffer.size();
        buffer.resize(size + simdjson::SIMDJSON_PADDING);
        const Walk walk = walkArray(parser, buffer.data(), size, true, visit);
        // Elements of earlier slices have already been visited by then, which is why the caller
        // has to reset before a whole-text attempt.
        if (walk != Walk::Done)
            return walk;
        // When end is the inner text's size, start passes it and the loop ends.
        start = end + 1; // past the comma
    }
    return Walk::Done;
}

// Visits every element of a JSON array text; reset() is called before a second, whole-text
// attempt. False when the text is not a JSON array or visit() rejected an element.
template<typename Reset, typename Visit>
bool forEachElement(simdjson::dom::parser &parser, std::string &buffer, const QByteArray &json,
                    Reset reset, Visit visit)
{
    const Walk sliced = walkSlices(parser, buffer,
                                   std::string_view(json.constData(), size_t(json.size())), visit);
    if (sliced != Walk::BadJson)
        return sliced == Walk::Done;
    reset();
    // The whole text gets a parser of its own, so m_parser is not grown to the size of a large
    // answer.
    simdjson::dom::parser whole;
    // Spare capacity of at least the padding counts as padding, and then simdjson reads the bytes
    // in place without copying them.
    const bool padded = json.capacity() - json.size() >= qsizetype(simdjson::SIMDJSON_PADDING);
    return walkArray(whole, json.constData(), size_t(json.size()), padded, visit) == Walk::Done;
}
} // namespace

bool PanelAnswerParser::isArray(const QByteArray &json)
{
    QMutexLocker lock(&m_mutex);
    // The visitor accepts every element, so the result is true exactly when the text parses as a
    // JSON array.
    return forEachElement(
            *m_parser, m_buffer, json, [] {}, [](element) { return true; });
}

std::optional<RecordList<CategoryModel>> PanelAnswerParser::categories(const QByteArray &json,
                                                                       ContentsType kind)
{
    QMutexLocker lock(&m_mutex);
    std::shared_ptr<RecordStore> store;
    std::vector<CategoryModel *> list;
    // The special categories are made by reset, so a whole-text attempt starts over with them once
    // rather than adding them twice.
    const auto reset = [&] {
        store = RecordStore::create();
        list.clear();
        // Movies start with "continue-watching"; every other kind starts with "recent".
        if (kind == ContentsType::movie)
            list.push_back(CategoryModel::create("continue-watching", "Resume to Watch", *store));
        else
            list.push_back(CategoryModel::create("recent", "Recently Viewed", *store));
        list.push_back(CategoryModel::create("all", "ALL", *store));
        list.push_back(CategoryModel::create("favorites", "Favorites", *store));
    };
    reset();
    const bool ok = forEachElement(*m_parser, m_buffer, json, reset, [&](element item) {
        simdjson::dom::object object;
        // One element that is not an object turns the whole answer into nullopt.
        if (item.get_object().get(object))
            return false;
        CategoryModel::Fields fields;
        for (auto member : object) {
            // Other members are ignored, and missing ones stay at the Fields defaults.
            if (member.key == "category_id")
                fields.id = looseValue(member.value);
            else if (member.key == "category_name")
                fields.title = looseValue(member.value);
        }
        list.push_back(CategoryModel::create(fields, *store));
        return true;
    });
    if (!ok)
        return std::nullopt;
    return store->list<CategoryModel>(std::move(list));
}

std::optional<RecordList<ChannelModel>> PanelAnswerParser::channels(const QByteArray &json,
                                                                    const CatalogueMarks &marks)
{
    QMutexLocker lock(&m_mutex);
    std::shared_ptr<RecordStore> store;
    std::vector<ChannelModel *> list;
    const auto reset = [&] {
        store = RecordStore::create();
        list.clear();
        // Room for about one record per 256 bytes: a 40 MB answer reserves about 156,000 slots.
        list.reserve(size_t(json.size()) / 256);
    };
    reset();
    std::string idScratch;
    const bool ok = forEachElement(*m_parser, m_buffer, json, reset, [&](element item) {
        simdjson::dom::object object;
        if (item.get_object().get(object))
            return false;
        ChannelModel::Fields fields;
        for (auto member : object) {
            const std::string_view key = member.key;
            LooseValue *slot = nullptr;
            if (key == "stream_id")
                slot = &fields.streamId;
            else if (key == "name")
                slot = &fields.name;
            else if (key == "stream_icon")
                slot = &fields.streamIcon;
            else if (key == "container_extension")
                slot = &fields.containerExtension;
            else if (key == "tv_archive")
                slot = &fields.tvArchive;
            else if (key == "category_id")
                slot = &fields.categoryId;
            else if (key == "m3u_url")
                slot = &fields.m3uUrl;
            else if (key == "stream_type")
                slot = &fields.streamType;
            else if (key == "added")
                slot = &fields.added;
            if (slot)
                *slot = looseValue(member.value);
        }
        // The id is looked up in the marks in its text form, whether the panel sent it as a string
        // or as a number.
        const std::string_view id = fields.streamId.textForm(idScratch);
        fields.liked = LooseValue::ofFlag(marks.channelFavorites.contains(id));
        fields.watched = LooseValue::ofFlag(marks.channelWatched.contains(id));
        ChannelModel *channel = ChannelModel::create(fields, *store);
        // If a record cannot be made, the whole answer is rejected and the method returns nullopt.
        if (!channel)
            return false;
        list.push_back(channel);
        return true;
    });
    if (!ok)
        return std::nullopt;
    return store->list<ChannelModel>(std::move(list));
}

std::optional<RecordList<ContentModel>>
PanelAnswerParser::contents(const QByteArray &json, ContentsType kind, const CatalogueMarks &marks)
{
    QMutexLocker lock(&m_mutex);
    const ContentMembers names = contentMembers(kind);
    const bool isMovie = kind == ContentsType::movie;
    // Any kind other than movie uses the series mark sets.
    const MarkSet &favorites = isMovie ? marks.movieFavorites : marks.seriesFavorites;
    const MarkSet &watched = isMovie ? marks.movieWatched : marks.seriesWatched;
    std::shared_ptr<RecordStore> store;
    std::vector<ContentModel *> list;
    const auto reset = [&] {
        store = RecordStore::create();
        list.clear();
        list.reserve(size_t(json.size()) / 256);
    };
    reset();
    std::string idScratch, ratingScratch, rating5Scratch, addedScratch;
    const bool ok = forEachElement(*m_parser, m_buffer, json, reset, [&](element item) {
        simdjson::dom::object object;
        if (item.get_object().get(object))
            return false;
        LooseValue id, categoryId, name, image, rating, rating5, extension, added, trailer, tmdb;
        for (auto member : object) {
            const std::string_view key = member.key;
            LooseValue *slot = nullptr;
            if (key == names.id)
                slot = &id;
            else if (key == "category_id")
                slot = &categoryId;
            else if (key == "name")
                slot = &name;
            else if (key == names.image)
                slot = &image;
            else if (key == "rating")
                slot = &rating;
            else if (key == "rating_5based")
                slot = &rating5;
            else if (key == "container_extension")
                slot = &extension;
            else if (key == names.added)
                slot = &added;
            else if (key == names.trailer)
                slot = &trailer;
            else if (key == "tmdb")
                slot = &tmdb;
            if (slot)
                *slot = looseValue(member.value);
        }
        // The map the record is made from, with the client's own defaults.
        const std::string_view idText = id.textForm(idScratch);
        ContentModel::Fields fields;
        fields.id = LooseValue::ofText(idText);
        // Missing members get the defaults here: an empty category, title "Unknown", rating "0",
        // extension "mp4" and added "0". The rating, the 5-based rating and the added date are
        // always stored as text, even when the panel sent numbers.
        fields.categoryId = categoryId.isAbsent() ? LooseValue::ofText({}) : categoryId;
        fields.title = name.isAbsent() ? LooseValue::ofText("Unknown") : name;
        fields.icon = image.isAbsent() ? LooseValue::ofText({}) : image;
        fields.rating = LooseValue::ofText(rating.isAbsent() ? std::string_view("0")
                                                             : rating.textForm(ratingScratch));
        fields.rating5 = LooseValue::ofText(rating5.isAbsent() ? std::string_view("0")
                                                               : rating5.textForm(rating5Scratch));
        fields.extension = extension.isAbsent() ? LooseValue::ofText("mp4") : extension;
        fields.added = LooseValue::ofText(added.isAbsent() ? std::string_view("0")
                                                           : added.textForm(addedScratch));
        fields.trailer = trailer.isAbsent() ? LooseValue::ofText({}) : trailer;
        // tmdb is passed on as found, absent included.
        fields.tmdb = tmdb;
        fields.liked = LooseValue::ofFlag(favorites.contains(idText));
        fields.watched = LooseValue::ofFlag(watched.contains(idText));
        // Only movies carry watch progress from the marks; series start at 0.
        fields.progress = LooseValue::ofReal(isMovie ? marks.movieProgress(idText) : 0.0);
        ContentModel *content = ContentModel::create(fields, *store);
        if (!content)
            return false;
        list.push_back(content);
        return true;
    });
    if (!ok)
        return std::nullopt;
    return store->list<ContentModel>(std::move(list));
}
