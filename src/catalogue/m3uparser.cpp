/*
 * Builds a catalogue of movies, live channels and series from M3U playlist text. parseM3uText cuts
 * the text at each "#EXTINF:" marker and hands every piece, with its running position, to one
 * M3uBuilder. addPiece finds the entry's stream address, reads its attributes and sorts it by that
 * address into a movie, a channel or a series episode. Each kind gets its own category group with
 * no duplicate ids, and all records go into a single RecordStore. finish() then puts the special
 * categories first in each non-empty group and turns the collected pointers into record lists from
 * the same store.
 */
#include "m3uparser.h"

#include "core/models/recordstore.h"

#include <charconv>
#include <cstring>
#include <unordered_set>

namespace {
constexpr std::string_view entryMarker = "#EXTINF:";

// The scheme can appear anywhere on the line, not only at its start.
bool hasWebAddress(std::string_view line)
{
    return line.find("http:") != std::string_view::npos
            || line.find("https:") != std::string_view::npos;
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// The values of the first tvg-name="...", tvg-logo="..." and group-title="..." on the line (the
// first occurrence of each that has a closing quote), in one pass over its '=' signs: every
// such attribute ends in '="'. Returns whether a group title was found.
bool readAttributes(std::string_view line, std::string_view &name, std::string_view &logo,
                    std::string_view &group)
{
    bool hasName = false, hasLogo = false, hasGroup = false;
    const char *const begin = line.data();
    const char *const end = begin + line.size();
    const char *at = begin;
    while (!(hasName && hasLogo && hasGroup)
           && (at = static_cast<const char *>(std::memchr(at, '=', size_t(end - at))))) {
        // An '=' without a quote right after it cannot start a quoted attribute and is skipped.
        if (at + 1 >= end || at[1] != '"') {
            ++at;
            continue;
        }
        const std::string_view before(begin, size_t(at - begin));
        std::string_view *target = nullptr;
        // Only the text just before '=' is compared, so each name is matched as a suffix of
        // everything before it on the line.
        if (!hasName && before.ends_with("tvg-name"))
            target = &name, hasName = true;
        else if (!hasLogo && before.ends_with("tvg-logo"))
            target = &logo, hasLogo = true;
        else if (!hasGroup && before.ends_with("group-title"))
            target = &group, hasGroup = true;
        const char *valueStart = at + 2;
        const char *close
                = static_cast<const char *>(std::memchr(valueStart, '"', size_t(end - valueStart)));
        // The return value then reports no group, and the caller falls back to "Uncategorized".
        if (!close) {
            // No closing quote: this attribute and every later one have no value.
            if (target == &group)
                hasGroup = false;
            if (target)
                *target = {};
            break;
        }
        if (target)
            *target = std::string_view(valueStart, size_t(close - valueStart));
        // Like a pattern search, the next attribute may start anywhere after this '=', even
        // inside what looks like this attribute's value.
        ++at;
    }
    return hasGroup;
}

// Length of the text before the first line terminator (LF, CR, U+2028, U+2029).
size_t lineTextLength(std::string_view text)
{
    // U+2028 and U+2029 are matched by their UTF-8 bytes E2 80 A8 and E2 80 A9.
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r')
            return i;
        if (c == '\xE2' && i + 2 < text.size() && text[i + 1] == '\x80'
            && (text[i + 2] == '\xA8' || text[i + 2] == '\xA9'))
            return i;
    }
    return text.size();
}

// The name written after group-title="...", : the first such attribute directly followed by a
// comma and at least one character of text.
std::string_view titleAfterGroup(std::string_view line)
{
    constexpr std::string_view prefix = "group-title=\"";
    size_t from = 0;
    while (true) {
        const size_t at = line.find(prefix, from);
        if (at == std::string_view::npos)
            return {};
        const size_t close = line.find('"', at + prefix.size());
        if (close == std::string_view::npos)
            return {};
        if (close + 1 < line.size() && line[close + 1] == ',') {
            const std::string_view rest = line.substr(close + 2);
            const size_t length = lineTextLength(rest);
            if (length > 0)
                return rest.substr(0, length);
        }
        from = at + 1;
    }
}

// The category text cut at its first "," and without double quotes.
std::string_view shortCategory(std::string_view group, std::string &scratch)
{
    // "Drama, Action" becomes "Drama". When quotes have to be removed, the result points into
    // scratch and holds only until scratch is next written.
    std::string_view cut = group.substr(0, group.find(','));
    if (cut.find('"') == std::string_view::npos)
        return cut;
    scratch.clear();
    for (char c : cut)
        if (c != '"')
            scratch.push_back(c);
    return scratch;
}

// The position of the first season marker ("S" and two digits).
size_t seasonMarker(std::string_view name)
{
    // The match is case-sensitive and takes the first hit: "Show S01 E02" gives 5, and "Show s01"
    // gives npos.
    for (size_t i = 0; i + 2 < name.size(); ++i)
        if (name[i] == 'S' && std::isdigit(uchar(name[i + 1])) && std::isdigit(uchar(name[i + 2])))
            return i;
    return std::string_view::npos;
}

// Collects the records for one parse. Every piece has to be added before a single call to
// finish(), which moves the collected lists out.
class M3uBuilder
{
public:
    explicit M3uBuilder(const CatalogueMarks &marks)
        : m_marks(marks)
        , m_store(RecordStore::create())
    { }

    void addPiece(std::string_view piece, size_t index);
    M3uCatalogue finish();

private:
    // The list keeps categories in the order they first appear. The set holds views of each
    // record's own id rather than of the incoming text, which may point into m_scratch, and that
    // text is rewritten for every piece.
    struct CategoryGroup
    {
        std::vector<CategoryModel *> list;
        std::unordered_set<std::string_view> ids;
    };
    void addCategory(CategoryGroup &group, std::string_view category);
    RecordList<CategoryModel> withSpecials(CategoryGroup &group, std::string_view firstId,
                                           std::string_view firstTitle);

    // Held by reference, so the marks must outlive the builder, as they do inside parseM3uText.
    const CatalogueMarks &m_marks;
    std::shared_ptr<RecordStore> m_store;
    CategoryGroup m_movieCategories, m_seriesCategories, m_channelCategories;
    std::vector<ContentModel *> m_movies, m_series;
    std::vector<ChannelModel *> m_channels;
    // Buffers reused from piece to piece: m_scratch for shortCategory, m_key for an episode's mark
    // key.
    std::string m_scratch, m_key;
};

void M3uBuilder::addCategory(CategoryGroup &group, std::string_view category)
{
    if (group.ids.count(category))
        return;
    CategoryModel *record = CategoryModel::create(category, category, *m_store);
    group.ids.insert(record->idUtf8());
    group.list.push_back(record);
}

void M3uBuilder::addPiece(std::string_view piece, size_t index)
{
    // A piece without a line break has no address line and gives no record.
    const size_t firstBreak = piece.find('\n');
    if (firstBreak == std::string_view::npos)
        return;
    const std::string_view firstLine = piece.substr(0, firstBreak);
    const std::string_view rest = piece.substr(firstBreak + 1);
    // The address is usually the line right after the #EXTINF line. If that line is empty or has
    // no web scheme, every line of the piece, the first one included, is searched, and the last
    // one with a scheme wins.
    std::string_view address = rest.substr(0, rest.find('\n'));
    if (address.empty() || !hasWebAddress(address)) {
        // The last line of the entry that holds an address.
        address = {};
        size_t start = 0;
        // The `<=` covers a last line that has no newline; `start` then goes past the end and
        // stops the loop.
        while (start <= piece.size()) {
            const size_t end = std::min(piece.find('\n', start), piece.size());
            const std::string_view line = piece.substr(start, end - start);
            if (!line.empty() && hasWebAddress(line))
                address = line;
            start = end + 1;
        }
        if (address.empty())
            return;
    }

    std::string_view name, logo, group;
    const bool hasGroup = readAttributes(firstLine, name, logo, group);
    if (!hasGroup || group.empty())
        group = "Uncategorized";
    if (name.empty())
        name = titleAfterGroup(firstLine);

    // The id is the entry's position in decimal, and 24 bytes hold any 64-bit value. The index
    // also advances for pieces that are skipped, so ids can have gaps.
    char idBuffer[24];
    const std::string_view id(idBuffer,
                              size_t(std::to_chars(idBuffer, idBuffer + 24, index).ptr - idBuffer));

    // The movie test comes first, so a series address that contains "vod" becomes a movie. Movies
    // keep the full group text as their category, while channels and series use the shortened one.
    if (contains(address, "/movie") || contains(address, "vod") || contains(address, "=movie")) {
        addCategory(m_movieCategories, group);
        ContentModel::Fields fields;
        fields.id = LooseValue::ofText(id);
        fields.categoryId = LooseValue::ofText(group);
        fields.title = LooseValue::ofText(name);
        fields.icon = LooseValue::ofText(logo);
        fields.m3uUrl = LooseValue::ofText(address);
        fields.liked = LooseValue::ofFlag(m_marks.movieFavorites.contains(id));
        fields.watched = LooseValue::ofFlag(m_marks.movieWatched.contains(id));
        if (ContentModel *movie = ContentModel::create(fields, *m_store))
            m_movies.push_back(movie);
        return;
    }

    const std::string_view category = shortCategory(group, m_scratch);
    // Anything that is neither a movie nor a "/series/" address counts as a live channel.
    if (!contains(address, "/series/")) {
        addCategory(m_channelCategories, category);
        ChannelModel::Fields fields;
        fields.streamId = LooseValue::ofText(id);
        fields.name = LooseValue::ofText(name);
        fields.streamIcon = LooseValue::ofText(logo);
        fields.categoryId = LooseValue::ofText(category);
        fields.m3uUrl = LooseValue::ofText(address);
        fields.liked = LooseValue::ofFlag(m_marks.channelFavorites.contains(id));
        fields.watched = LooseValue::ofFlag(m_marks.channelWatched.contains(id));
        if (ChannelModel *channel = ChannelModel::create(fields, *m_store))
            m_channels.push_back(channel);
        return;
    }

    const size_t marker = seasonMarker(name);
    // An episode without a season marker is dropped, and its category is not added either.
    if (marker == std::string_view::npos)
        return;
    const std::string_view seriesTitle = name.substr(0, marker);
    std::string seriesId;
    seriesId.reserve(seriesTitle.size());
    // For example, "My Show - S01E03" gives the title "My Show - " and the id "MyShow".
    for (char c : seriesTitle)
        if (c != ' ' && c != '-')
            seriesId.push_back(c);
    // "S07" gives 7 and the season text "7", with no leading zero.
    const int seasonValue = (name[marker + 1] - '0') * 10 + (name[marker + 2] - '0');
    char seasonBuffer[4];
    const std::string_view seasonNumber(
            seasonBuffer,
            size_t(std::to_chars(seasonBuffer, seasonBuffer + 4, seasonValue).ptr - seasonBuffer));

    // Only the most recent series is compared. A series whose episodes are split up by other
    // entries gets a new record, with the same id, for each run.
    ContentModel *current = m_series.empty() ? nullptr : m_series.back();
    if (!current || current->idUtf8() != seriesId) {
        ContentModel::Fields fields;
        fields.id = LooseValue::ofText(seriesId);
        fields.categoryId = LooseValue::ofText(category);
        fields.title = LooseValue::ofText(seriesTitle);
        fields.liked = LooseValue::ofFlag(m_marks.seriesFavorites.contains(seriesId));
        fields.watched = LooseValue::ofFlag(m_marks.seriesWatched.contains(seriesId));
        current = ContentModel::create(fields, *m_store);
        if (!current)
            return;
        m_series.push_back(current);
    }
    const SeasonModel *lastSeason = current->lastSeason();
    // A new season is opened only when the number differs from the last season's, for example
    // "Season 7".
    if (!lastSeason || lastSeason->seasonNumberUtf8() != seasonNumber) {
        const std::string seasonName = "Season " + std::string(seasonNumber);
        SeasonModel::Fields fields;
        fields.name = LooseValue::ofText(seasonName);
        fields.seasonNumber = LooseValue::ofInteger(seasonValue);
        if (SeasonModel *season = SeasonModel::create(fields, *m_store))
            current->appendSeason(season, *m_store);
    }
    // The mark key is the series id, "-", and the entry id, as in "MyShow-42".
    m_key.assign(seriesId).append("-").append(id);
    EpisodModel::Fields fields;
    fields.id = LooseValue::ofText(id);
    fields.seriesId = LooseValue::ofText(seriesId);
    fields.title = LooseValue::ofText(name);
    fields.movieImage = LooseValue::ofText(logo);
    fields.season = LooseValue::ofText(seasonNumber);
    fields.m3uUrl = LooseValue::ofText(address);
    fields.liked = LooseValue::ofFlag(m_marks.episodFavorites.contains(m_key));
    fields.watched = LooseValue::ofFlag(m_marks.episodWatched.contains(m_key));
    if (EpisodModel *episod = EpisodModel::create(fields, *m_store))
        current->appendEpisod(episod, *m_store);
    // The category is added only after the episode, so categories come only from series entries
    // that had a season marker.
    addCategory(m_seriesCategories, category);
}

RecordList<CategoryModel> M3uBuilder::withSpecials(CategoryGroup &group, std::string_view firstId,
                                                   std::string_view firstTitle)
{
    // An empty group gets no special categories. Otherwise the order is the given special
    // category, then ALL, then Favorites, then the categories in the order they were found.
    if (!group.list.empty()) {
        group.list.insert(group.list.begin(),
                          {CategoryModel::create(firstId, firstTitle, *m_store),
                           CategoryModel::create("all", "ALL", *m_store),
                           CategoryModel::create("favorites", "Favorites", *m_store)});
    }
    return m_store->list<CategoryModel>(std::move(group.list));
}

M3uCatalogue M3uBuilder::finish()
{
    M3uCatalogue result;
    // The result is marked valid even when the text held no entries.
    result.valid = true;
    result.movieCategories
            = withSpecials(m_movieCategories, "continue-watching", "Resume to Watch");
    result.seriesCategories = withSpecials(m_seriesCategories, "recent", "Recently Viewed");
    result.channelCategories = withSpecials(m_channelCategories, "recent", "Recently Viewed");
    result.movies = m_store->list<ContentModel>(std::move(m_movies));
    result.series = m_store->list<ContentModel>(std::move(m_series));
    result.channels = m_store->list<ChannelModel>(std::move(m_channels));
    return result;
}
} // namespace

M3uCatalogue parseM3uText(std::string_view text, const CatalogueMarks &marks)
{
    M3uBuilder builder(marks);
    // Without any "#EXTINF:" marker, or without "tvg-" anywhere in the text, no entries are read
    // and the result is an empty but valid catalogue. Text before the first marker, such as a
    // header, is ignored.
    size_t at = text.find(entryMarker);
    if (at != std::string_view::npos && text.find("tvg-") != std::string_view::npos) {
        size_t index = 0;
        size_t start = at + entryMarker.size();
        while (true) {
            const size_t next = text.find(entryMarker, start);
            const std::string_view piece = next == std::string_view::npos
                    ? text.substr(start)
                    : text.substr(start, next - start);
            // The piece leaves out the marker itself, and the last piece runs to the end of the
            // text.
            builder.addPiece(piece, index++);
            if (next == std::string_view::npos)
                break;
            start = next + entryMarker.size();
        }
    }
    return builder.finish();
}
