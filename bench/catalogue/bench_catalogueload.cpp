// The whole load of a large playlist through the content state, over loopback HTTP from the fake
// panel, with real storage: how long it takes, and the longest time the interface thread's
// event loop went without turning (a 16 ms timer measures the gaps).
#include "catalogue/contentbloc.h"
#include "catalogue/contentrepository.h"
#include "core/processvalues.h"
#include "fakepanel.h"
#include "playback/playerrepository.h"
#include "storage/boxstore.h"
#include "storage/storagerepository.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {
struct LoadFigures
{
    double seconds = 0;
    double longestStallMs = 0;
    qsizetype items = 0;
};

LoadFigures load(FakePanel &panel, const QString &m3uUrl)
{
    // The temporary directory is deleted when load returns, and BoxStore's home points inside it,
    // so each load starts with empty storage. Both storage inits are awaited synchronously before
    // the repository and the bloc are made.
    QTemporaryDir dir;
    BoxStore::setHome(dir.path() + QStringLiteral("/localData"));
    auto storage = std::make_shared<StorageRepository>();
    QCoro::waitFor(storage->initCoreStorage());
    QCoro::waitFor(storage->initDataStroage(QStringLiteral("bench")));
    auto repository = std::make_shared<ContentRepository>(storage);
    // The process-wide panel address is set before ContentBloc is constructed.
    processValues().panelApiUrl = panel.apiUrl();
    ContentBloc bloc(repository, storage, std::make_shared<PlayerRepository>(storage));

    LoadFigures figures;
    QElapsedTimer clock, sinceTick;
    QTimer ticker;
    ticker.setInterval(16);
    // The ticker fires every 16 ms and records the gap since the previous tick. A gap far above 16
    // ms means the loop was blocked: 250 ms of work on this thread delays a tick by about 250 ms,
    // making longestStallMs about 250.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        figures.longestStallMs
                = std::max(figures.longestStallMs, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
    });
    QEventLoop loop;
    // The loop quits only once the state reports LOADED.
    QObject::connect(&bloc, &ContentBloc::stateChanged, [&] {
        if (bloc.state().status == ContentProcessStatus::LOADED)
            loop.quit();
    });
    // All clocks start just before loadContents, so the measured time covers the whole load.
    clock.start();
    sinceTick.start();
    ticker.start();
    bloc.loadContents(m3uUrl);
    loop.exec();
    figures.seconds = double(clock.nsecsElapsed()) / 1e9;
    figures.items = bloc.state().channels.size() + bloc.state().movies.size()
            + bloc.state().series.size();
    // Storage is flushed and closed before the temporary directory is removed on return.
    storage->flush();
    BoxStore::closeAll();
    return figures;
}

FakePanel &panel()
{
    // The panel is allocated on first call and never deleted, so one server with one catalogue
    // serves both benchmarks for the whole process.
    static FakePanel *made = [] {
        FakePanel::Options options;
        options.catalogue.liveChannels = 300000;
        options.catalogue.movies = 150000;
        // The totals are 300,000 + 150,000 + 48,000 = 498,000 entries, the "500k" in the benchmark
        // name.
        options.catalogue.series = 8000; // 6 episodes each: 48,000 entries
        options.catalogue.categoriesPerKind = 150;
        options.catalogue.noisyPlaylist = true;
        return new FakePanel(options);
    }();
    return *made;
}

void report(benchmark::State &state, const LoadFigures &figures)
{
    state.counters["load_s"] = figures.seconds;
    state.counters["longest_stall_ms"] = figures.longestStallMs;
    state.counters["items"] = double(figures.items);
}

void BM_LoadM3u500k(benchmark::State &state)
{
    for (auto _ : state)
        report(state, load(panel(), panel().m3uAddress()));
}
// Real time is reported because most of the work happens over the network and on other threads.
BENCHMARK(BM_LoadM3u500k)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadPanel(benchmark::State &state)
{
    for (auto _ : state)
        report(state, load(panel(), QString()));
}
BENCHMARK(BM_LoadPanel)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    // The application object must exist before any benchmark runs, since the timers and event
    // loops in load() need it.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
