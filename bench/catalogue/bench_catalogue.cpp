// Catalogue figures: M3U and panel answers into records (simdjson against QJsonDocument),
// memory per record and of a loaded catalogue, and forming one category's list.
#include "catalogue/m3uparser.h"
#include "catalogue/panelanswerparser.h"
#include "cataloguegenerator.h"
#include "core/models/recordstore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <malloc.h>
#include <map>

namespace {
using Clock = std::chrono::steady_clock;

// A realistic playlist of about `entries` entries: 60 % live, 30 % movies, 10 % episodes, a few
// hundred groups, commas, "=" and non-ASCII in names, CR LF on some entries, some entries
// without an address.
const std::string &playlist(int entries)
{
    // Each playlist is generated once per entry count and kept for the whole process, so
    // generation never lands inside a timed loop and every repetition reads the same text; the
    // returned reference stays valid because std::map nodes do not move when later sizes are
    // inserted.
    static std::map<int, std::string> made;
    auto it = made.find(entries);
    if (it == made.end()) {
        CatalogueGenerator::Options options;
        options.liveChannels = entries * 6 / 10;
        options.movies = entries * 3 / 10;
        // For entries = 100,000 this gives 60,000 live and 30,000 movies, and 100,000 / 10 / 6 =
        // 1,666 series; at 2 seasons of 3 episodes each that is 9,996 episode entries, just under
        // the 10 % share.
        options.series = entries / 10 / 6;
        options.seasonsPerSeries = 2;
        options.episodesPerSeason = 3;
        options.categoriesPerKind = 120;
        options.noisyPlaylist = true;
        // emplace returns a pair whose first member is the iterator to the new element, which the
        // return below reads.
        it = made.emplace(entries,
                          CatalogueGenerator(options).m3u("http://panel.example.com:8080",
                                                          "someuser", "s3cretpass"))
                     .first;
    }
    return it->second;
}

struct PanelAnswers
{
    QByteArray live, movies, series;
};

// 100,000 live channels, 100,000 movies and 20,000 series, as panels send them.
const PanelAnswers &panelAnswers()
{
    // The immediately invoked lambda runs once, on the first call, so all panel benchmarks share
    // one set of answers and none of them times the generation.
    static const PanelAnswers answers = [] {
        CatalogueGenerator::Options options;
        options.liveChannels = 100000;
        options.movies = 100000;
        options.series = 20000;
        options.categoriesPerKind = 150;
        const CatalogueGenerator generator(options);
        return PanelAnswers {QByteArray::fromStdString(generator.liveStreamsJson()),
                             QByteArray::fromStdString(generator.vodStreamsJson()),
                             QByteArray::fromStdString(generator.seriesJson())};
    }();
    return answers;
}

// memchr jumps from one '#' to the next, and only those starting the full 8-byte "#EXTINF:" are
// counted. The length check keeps memcmp inside the text for a '#' near the end, and ++at moves
// past every '#', marker or not, so the loop always advances.
size_t scanMarkers(const std::string &text)
{
    size_t count = 0;
    const char *at = text.data();
    const char *end = text.data() + text.size();
    while ((at = static_cast<const char *>(std::memchr(at, '#', size_t(end - at))))) {
        if (size_t(end - at) >= 8 && std::memcmp(at, "#EXTINF:", 8) == 0)
            ++count;
        ++at;
    }
    return count;
}

// Heap bytes in use (small blocks and mapped ones), in MB: what a loaded catalogue adds to the
// process, whatever memory earlier benchmarks left for reuse.
double heapInUseMegabytes()
{
    // In glibc's mallinfo2, uordblks is the bytes in allocated chunks and hblkhd the bytes in
    // mmapped blocks; both are size_t, so large heaps do not wrap as the int fields of the older
    // mallinfo can.
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

void BM_M3uParse(benchmark::State &state)
{
    const std::string &text = playlist(int(state.range(0)));
    // The floor: one memchr pass looking for the entry markers.
    double scanSeconds = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto begin = Clock::now();
        benchmark::DoNotOptimize(scanMarkers(text));
        scanSeconds = std::min(scanSeconds,
                               std::chrono::duration<double>(Clock::now() - begin).count());
    }
    size_t records = 0;
    M3uCatalogue catalogue;
    for (auto _ : state) {
        catalogue = parseM3uText(text, {});
        // The counters below read records from the last iteration only.
        records = size_t(catalogue.channels.size() + catalogue.movies.size()
                         + catalogue.series.size());
        benchmark::DoNotOptimize(records);
        // Dropping the previous catalogue is not part of reading the next one.
        state.PauseTiming();
        // Replacing the catalogue with an empty one while paused frees the parsed records here;
        // otherwise the assignment at the top of the next iteration would free them inside the
        // timed region.
        catalogue = M3uCatalogue();
        state.ResumeTiming();
    }
    state.counters["MB"] = double(text.size()) / 1e6;
    state.counters["items"] = double(records);
    state.counters["scan_ms"] = scanSeconds * 1e3;
    // With bytes processed set, the library reports throughput over all iterations; the MB counter
    // above uses decimal megabytes.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
// Each Arg becomes state.range(0), the entry count passed to playlist(); with five repetitions,
// only the mean, median and deviation rows are printed.
BENCHMARK(BM_M3uParse)
        ->Arg(100000)
        ->Arg(500000)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);

// The ratio of a full parse to the marker scan, in one run.
void BM_M3uParseToScanRatio(benchmark::State &state)
{
    const std::string &text = playlist(100000);
    for (auto _ : state) {
        const auto scanBegin = Clock::now();
        benchmark::DoNotOptimize(scanMarkers(text));
        // The scan interval runs from scanBegin to parseBegin and the parse interval from
        // parseBegin to parseEnd. For example, 120 ms of parsing against 4 ms of scanning gives a
        // ratio of 30. The counter is overwritten each pass, so the last of the five iterations is
        // what gets reported.
        const auto parseBegin = Clock::now();
        const M3uCatalogue catalogue = parseM3uText(text, {});
        const auto parseEnd = Clock::now();
        benchmark::DoNotOptimize(catalogue.channels.size());
        state.counters["ratio"] = std::chrono::duration<double>(parseEnd - parseBegin).count()
                / std::chrono::duration<double>(parseBegin - scanBegin).count();
    }
}
BENCHMARK(BM_M3uParseToScanRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PanelAnswersSimdjson(benchmark::State &state)
{
    const PanelAnswers &answers = panelAnswers();
    // The parser and the marks are made once, outside the loop, so their setup is not timed.
    PanelAnswerParser parser;
    const CatalogueMarks marks;
    for (auto _ : state) {
        auto live = parser.channels(answers.live, marks);
        auto movies = parser.contents(answers.movies, ContentsType::movie, marks);
        auto series = parser.contents(answers.series, ContentsType::series, marks);
        benchmark::DoNotOptimize(live->size() + movies->size() + series->size());
        // The three result lists are released while timing is paused, so freeing their records is
        // not counted as parsing.
        state.PauseTiming();
        live.reset();
        movies.reset();
        series.reset();
        state.ResumeTiming();
    }
    state.counters["MB"]
            = double(answers.live.size() + answers.movies.size() + answers.series.size()) / 1e6;
}
BENCHMARK(BM_PanelAnswersSimdjson)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);

// The same answers through QJsonDocument, into the same records.
void BM_PanelAnswersQJsonDocument(benchmark::State &state)
{
    const PanelAnswers &answers = panelAnswers();
    for (auto _ : state) {
        // A new store is made on each pass, so records never pile up across iterations. Its
        // release at the end of the pass is timed, whereas the simdjson benchmark frees its lists
        // while paused.
        auto store = RecordStore::create();
        size_t made = 0;
        const QJsonArray live = QJsonDocument::fromJson(answers.live).array();
        for (const QJsonValue &item : live) {
            const QJsonObject object = item.toObject();
            // Keys are looked up through QLatin1String, so no QString is built for each field
            // name.
            const auto value = [&](const char *name) {
                return LooseValue::fromJson(object.value(QLatin1String(name)));
            };
            // The initialisers follow the declaration order of ChannelModel::Fields; two of the
            // fields are fixed to false flags rather than read from the answer.
            ChannelModel::Fields fields {value("stream_id"),
                                         value("name"),
                                         value("stream_icon"),
                                         value("container_extension"),
                                         value("tv_archive"),
                                         value("category_id"),
                                         value("m3u_url"),
                                         LooseValue::ofFlag(false),
                                         LooseValue::ofFlag(false),
                                         value("stream_type"),
                                         value("added")};
            // Comparing against nullptr adds 1 for each record made and 0 for each one refused.
            made += ChannelModel::create(fields, *store) != nullptr;
        }
        for (const QByteArray *json : {&answers.movies, &answers.series}) {
            // Movies and series share one loop and are told apart by the array's address; series
            // read series_id, cover and youtube_trailer where movies read stream_id, stream_icon
            // and trailer.
            const bool isSeries = json == &answers.series;
            const QJsonArray items = QJsonDocument::fromJson(*json).array();
            for (const QJsonValue &item : items) {
                const QJsonObject object = item.toObject();
                const auto value = [&](const char *name) {
                    return LooseValue::fromJson(object.value(QLatin1String(name)));
                };
                ContentModel::Fields fields;
                fields.id = value(isSeries ? "series_id" : "stream_id");
                fields.categoryId = value("category_id");
                fields.title = value("name");
                fields.icon = value(isSeries ? "cover" : "stream_icon");
                std::string ratingScratch;
                // The rating's text form may be written into ratingScratch, so it is copied into a
                // QByteArray before the scratch string goes out of scope at the end of the pass.
                const std::string_view rating = value("rating").textForm(ratingScratch);
                fields.rating
                        = LooseValue::ownText(QByteArray(rating.data(), qsizetype(rating.size())));
                fields.extension = value("container_extension");
                fields.trailer = value(isSeries ? "youtube_trailer" : "trailer");
                fields.tmdb = value("tmdb");
                made += ContentModel::create(fields, *store) != nullptr;
            }
        }
        benchmark::DoNotOptimize(made);
    }
}
// This path is slow, so two iterations are enough.
BENCHMARK(BM_PanelAnswersQJsonDocument)->Unit(benchmark::kMillisecond)->Iterations(2);

// Memory of a loaded 220,000-item catalogue (records, texts and lists; the answers themselves
// are not counted), and the records' own bytes per item.
void BM_CatalogueMemory(benchmark::State &state)
{
    const PanelAnswers &answers = panelAnswers();
    for (auto _ : state) {
        // Heap readings are taken while paused. The inner block destroys the parser and the lists
        // before the next pass, so each "before" reading excludes the previous catalogue.
        state.PauseTiming();
        const double before = heapInUseMegabytes();
        state.ResumeTiming();
        {
            PanelAnswerParser parser;
            const CatalogueMarks marks;
            auto live = parser.channels(answers.live, marks);
            auto movies = parser.contents(answers.movies, ContentsType::movie, marks);
            auto series = parser.contents(answers.series, ContentsType::series, marks);
            state.PauseTiming();
            // The parser is still in scope here, so whatever it holds is counted in the heap
            // difference as well.
            const double after = heapInUseMegabytes();
            const double items = double(live->size() + movies->size() + series->size());
            // The store's bytes are divided by the item count. For example, a store of 30,000,000
            // bytes holding 100,000 channels gives 300 bytes per channel.
            const auto storeBytes = [](const auto &list) {
                return double(static_cast<const RecordStore *>(list.owner().get())->memoryBytes());
            };
            state.counters["heap_MB_of_catalogue"] = after - before;
            state.counters["bytes_per_channel"] = storeBytes(*live) / double(live->size());
            state.counters["bytes_per_movie"] = storeBytes(*movies) / double(movies->size());
            state.counters["items"] = items;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CatalogueMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// A category's channels, as the live screen forms them: one pass over 100,000 records.
void BM_CategoryList(benchmark::State &state)
{
    const PanelAnswers &answers = panelAnswers();
    PanelAnswerParser parser;
    // The channels are parsed once, outside the loop, so only the filtering pass is timed.
    const auto live = parser.channels(answers.live, {});
    // The wanted category id is turned into decimal text once, so each record costs only a byte
    // comparison against categoryIdUtf8().
    const std::string category = std::to_string(CatalogueGenerator::categoryId('l', 7));
    size_t found = 0;
    for (auto _ : state) {
        // The vector is made fresh on each pass with no reserve, so its growth reallocations are
        // part of the measured time.
        std::vector<ChannelModel *> items;
        for (ChannelModel *channel : *live)
            if (channel->categoryIdUtf8() == category)
                items.push_back(channel);
        RecordList<ChannelModel> list = live->withItems(std::move(items));
        found = size_t(list.size());
        // DoNotOptimize keeps the list from being optimised away as unused.
        benchmark::DoNotOptimize(list);
    }
    state.counters["items"] = double(found);
}
BENCHMARK(BM_CategoryList)->Unit(benchmark::kMicrosecond);
} // namespace

// BENCHMARK_MAIN defines main, which runs every benchmark registered above.
BENCHMARK_MAIN();
