#include "panelanswerparser.h"

#include "core/models/recordstore.h"

#include <QMutexLocker>
#include <simdjson.h>

namespace {
using simdjson::dom::element;
using simdjson::dom::element_type;

// Parser buffers above this size are given back after each answer instead of being kept.
constexpr size_t keptParserCapacity = 16 * 1024 * 1024;

LooseValue looseValue(element value)
{
    switch (value.type()) {
    case element_type::STRING:
        return LooseValue::ofText(value.get_string().value_unsafe());
    case element_type::INT64:
        return LooseValue::ofInteger(value.get_int64().value_unsafe());
    case element_type::UINT64: {
        const uint64_t number = value.get_uint64().value_unsafe();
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

ContentMembers contentMembers(ContentsType kind)
{
    if (kind == ContentsType::series)
        return {"series_id", "cover", "youtube_trailer", "last_modified"};
    return {"stream_id", "stream_icon", "trailer", "added"};
}
} // namespace

PanelAnswerParser::PanelAnswerParser()
    : m_parser(std::make_unique<simdjson::dom::parser>())
{
}

PanelAnswerParser::~PanelAnswerParser() = default;

namespace {
// Parses the text and hands its root array to a builder; gives the parser's large buffers back.
template<typename Build>
auto withArray(simdjson::dom::parser &parser, const QByteArray &json, Build &&build)
        -> decltype(build(simdjson::dom::array()))
{
    // QByteArray keeps a terminating zero; simdjson needs more room after the text unless the
    // buffer happens to have it.
    const bool padded = size_t(json.capacity() - json.size()) >= simdjson::SIMDJSON_PADDING;
    element root;
    simdjson::dom::array array;
    decltype(build(array)) result;
    if (!parser.parse(json.constData(), size_t(json.size()), !padded).get(root)
        && !root.get_array().get(array))
        result = build(array);
    if (parser.capacity() > keptParserCapacity)
        parser = simdjson::dom::parser();
    return result;
}
} // namespace

bool PanelAnswerParser::isArray(const QByteArray &json)
{
    QMutexLocker lock(&m_mutex);
    return withArray(*m_parser, json, [](simdjson::dom::array) { return std::optional<bool>(true); })
            .value_or(false);
}

std::optional<RecordList<CategoryModel>> PanelAnswerParser::categories(const QByteArray &json,
                                                                       ContentsType kind)
{
    QMutexLocker lock(&m_mutex);
    return withArray(*m_parser, json,
                     [kind](simdjson::dom::array array)
                             -> std::optional<RecordList<CategoryModel>> {
        auto store = RecordStore::create();
        std::vector<CategoryModel *> list;
        list.reserve(array.size() + 3);
        if (kind == ContentsType::movie)
            list.push_back(CategoryModel::create("continue-watching", "Resume to Watch", *store));
        else
            list.push_back(CategoryModel::create("recent", "Recently Viewed", *store));
        list.push_back(CategoryModel::create("all", "ALL", *store));
        list.push_back(CategoryModel::create("favorites", "Favorites", *store));
        for (element item : array) {
            simdjson::dom::object object;
            if (item.get_object().get(object))
                return std::nullopt;
            CategoryModel::Fields fields;
            for (auto member : object) {
                if (member.key == "category_id")
                    fields.id = looseValue(member.value);
                else if (member.key == "category_name")
                    fields.title = looseValue(member.value);
            }
            list.push_back(CategoryModel::create(fields, *store));
        }
        return store->list<CategoryModel>(std::move(list));
    });
}

std::optional<RecordList<ChannelModel>> PanelAnswerParser::channels(const QByteArray &json,
                                                                   const CatalogueMarks &marks)
{
    QMutexLocker lock(&m_mutex);
    return withArray(*m_parser, json,
                     [&marks](simdjson::dom::array array)
                             -> std::optional<RecordList<ChannelModel>> {
        auto store = RecordStore::create();
        const size_t count = array.size();
        store->reserve<ChannelModel>(count);
        std::vector<ChannelModel *> list;
        list.reserve(count);
        std::string idScratch;
        for (element item : array) {
            simdjson::dom::object object;
            if (item.get_object().get(object))
                return std::nullopt;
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
            const std::string_view id = fields.streamId.textForm(idScratch);
            fields.liked = LooseValue::ofFlag(marks.channelFavorites.contains(id));
            fields.watched = LooseValue::ofFlag(marks.channelWatched.contains(id));
            ChannelModel *channel = ChannelModel::create(fields, *store);
            if (!channel)
                return std::nullopt;
            list.push_back(channel);
        }
        return store->list<ChannelModel>(std::move(list));
    });
}

std::optional<RecordList<ContentModel>> PanelAnswerParser::contents(const QByteArray &json,
                                                                   ContentsType kind,
                                                                   const CatalogueMarks &marks)
{
    QMutexLocker lock(&m_mutex);
    const ContentMembers names = contentMembers(kind);
    const bool isMovie = kind == ContentsType::movie;
    const MarkSet &favorites = isMovie ? marks.movieFavorites : marks.seriesFavorites;
    const MarkSet &watched = isMovie ? marks.movieWatched : marks.seriesWatched;
    return withArray(*m_parser, json,
                     [&](simdjson::dom::array array) -> std::optional<RecordList<ContentModel>> {
        auto store = RecordStore::create();
        const size_t count = array.size();
        store->reserve<ContentModel>(count);
        std::vector<ContentModel *> list;
        list.reserve(count);
        std::string idScratch, ratingScratch, rating5Scratch, addedScratch;
        for (element item : array) {
            simdjson::dom::object object;
            if (item.get_object().get(object))
                return std::nullopt;
            LooseValue id, categoryId, name, image, rating, rating5, extension, added, trailer,
                    tmdb;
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
            fields.categoryId = categoryId.isAbsent() ? LooseValue::ofText({}) : categoryId;
            fields.title = name.isAbsent() ? LooseValue::ofText("Unknown") : name;
            fields.icon = image.isAbsent() ? LooseValue::ofText({}) : image;
            fields.rating = LooseValue::ofText(rating.isAbsent() ? std::string_view("0")
                                                                 : rating.textForm(ratingScratch));
            fields.rating5 = LooseValue::ofText(
                    rating5.isAbsent() ? std::string_view("0") : rating5.textForm(rating5Scratch));
            fields.extension = extension.isAbsent() ? LooseValue::ofText("mp4") : extension;
            fields.added = LooseValue::ofText(added.isAbsent() ? std::string_view("0")
                                                               : added.textForm(addedScratch));
            fields.trailer = trailer.isAbsent() ? LooseValue::ofText({}) : trailer;
            fields.tmdb = tmdb;
            fields.liked = LooseValue::ofFlag(favorites.contains(idText));
            fields.watched = LooseValue::ofFlag(watched.contains(idText));
            fields.progress = LooseValue::ofReal(isMovie ? marks.movieProgress(idText) : 0.0);
            ContentModel *content = ContentModel::create(fields, *store);
            if (!content)
                return std::nullopt;
            list.push_back(content);
        }
        return store->list<ContentModel>(std::move(list));
    });
}
