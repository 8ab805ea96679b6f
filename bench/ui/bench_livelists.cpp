// Live screen lists at 100,000 channels (the fake panel's catalogue): building the search index
// once per catalogue, then forming one category's list, the whole list sorted, a searched list
// and the recently viewed list, as the screen does on every selection or typed letter.
#include "catalogue/cataloguemarks.h"
#include "catalogue/panelanswerparser.h"
#include "cataloguegenerator.h"
#include "ui/live/channelsearchindex.h"
#include "ui/live/livelists.h"

#include <benchmark/benchmark.h>

namespace {
struct Catalogue
{
    RecordList<CategoryModel> categories;
    RecordList<ChannelModel> channels;
};

const Catalogue &catalogue()
{
    // Movies and series are set to zero, so only the live catalogue and the live ('l') categories
    // are generated, once per process.
    static const Catalogue made = [] {
        CatalogueGenerator::Options options;
        options.liveChannels = 100000;
        options.movies = 0;
        options.series = 0;
        options.categoriesPerKind = 150;
        const CatalogueGenerator generator(options);
        PanelAnswerParser parser;
        Catalogue c;
        c.categories = *parser.categories(QByteArray::fromStdString(generator.categoriesJson('l')),
                                          ContentsType::channel);
        c.channels = *parser.channels(QByteArray::fromStdString(generator.liveStreamsJson()), {});
        return c;
    }();
    return made;
}

const ChannelSearchIndex &index()
{
    // The index is built once over the static catalogue and shared by every form benchmark;
    // BM_BuildIndex times its construction on its own.
    static const ChannelSearchIndex built(catalogue().channels);
    return built;
}

LiveLists::Input input(int categoryIndex, const QString &sort, const QString &search = {})
{
    LiveLists::Input in;
    in.categories = catalogue().categories;
    in.selectedCategoryIndex = categoryIndex;
    in.sortMode = sort;
    in.search = search;
    // The 50 recent ids come from generator indices 0, 997, 1994, … up to 48,853, spread over the
    // first half of the 100,000 channels.
    for (int i = 0; i < 50; ++i)
        in.recentIds.push_back(QString::number(CatalogueGenerator::channelId(i * 997)));
    return in;
}

void report(benchmark::State &state, const LiveLists::Result &result)
{
    // The counter reads the last pass's result only.
    state.counters["channels"] = double(result.channels.size());
}

void BM_BuildIndex(benchmark::State &state)
{
    const auto &channels = catalogue().channels;
    for (auto _ : state) {
        ChannelSearchIndex built(channels);
        benchmark::DoNotOptimize(built.size());
    }
}

void BM_FormCategory(benchmark::State &state)
{
    // Position 3 is the panel's first own category (after "recent", "all", "favorites").
    const LiveLists::Input in = input(3, QStringLiteral("default"));
    LiveLists::Result result;
    // Assigning the new result frees the previous one, and that happens inside the timed region.
    for (auto _ : state)
        benchmark::DoNotOptimize(result = LiveLists::form(in, index()));
    report(state, result);
}

void BM_FormCategorySorted(benchmark::State &state)
{
    const LiveLists::Input in = input(3, QStringLiteral("a-z"));
    LiveLists::Result result;
    for (auto _ : state)
        benchmark::DoNotOptimize(result = LiveLists::form(in, index()));
    report(state, result);
}

void BM_FormAllSorted(benchmark::State &state)
{
    // Position 1 is the "all" list; range 0 sorts it a-z and range 1 sorts it z-a.
    const LiveLists::Input in =
            input(1, state.range(0) ? QStringLiteral("z-a") : QStringLiteral("a-z"));
    LiveLists::Result result;
    for (auto _ : state)
        benchmark::DoNotOptimize(result = LiveLists::form(in, index()));
    report(state, result);
}

void BM_FormAllSearched(benchmark::State &state)
{
    // Range 0 searches a single common letter, range 1 two words, and range 2 a text expected to
    // match nothing.
    const QString needle = state.range(0) == 0 ? QStringLiteral("a")
            : state.range(0) == 1              ? QStringLiteral("sport 12")
                                               : QStringLiteral("zzz-nothing");
    const LiveLists::Input in = input(1, QStringLiteral("a-z"), needle);
    LiveLists::Result result;
    for (auto _ : state)
        benchmark::DoNotOptimize(result = LiveLists::form(in, index()));
    report(state, result);
}

void BM_FormRecent(benchmark::State &state)
{
    // Position 0 is the recent list, formed from the 50 recentIds.
    const LiveLists::Input in = input(0, QStringLiteral("a-z"));
    LiveLists::Result result;
    for (auto _ : state)
        benchmark::DoNotOptimize(result = LiveLists::form(in, index()));
    report(state, result);
}
} // namespace

BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormCategory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormCategorySorted)->Unit(benchmark::kMillisecond);
// Each Arg value is passed to the benchmark as state.range(0).
BENCHMARK(BM_FormAllSorted)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormAllSearched)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormRecent)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
