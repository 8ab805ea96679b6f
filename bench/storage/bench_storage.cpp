// What a large catalogue value costs: the caller's share of a put (the interface thread must
// not stall), the time until the value is on disk, and opening a box that holds it.
#include "storage/box.h"
#include "storage/boxstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// 40 << 20 = 41,943,040 UTF-16 units, so the QString takes about 80 MB in memory.
constexpr qsizetype valueBytes = 40 << 20;

const QString &largeValue()
{
    static const QString value = [] {
        // Mostly ASCII like a real catalogue answer, with a name in another script now and then.
        const QString piece = QStringLiteral(
                "{\"num\":1,\"name\":\"Sports HD\",\"stream_type\":\"live\",\"stream_id\":"
                "\"12345\",\"stream_icon\":\"http://logo.example/12345.png\",\"epg_channel_id\":"
                "\"sports.hd\",\"added\":\"1700000000\",\"category_id\":\"7\"},");
        const QString foreign = QStringLiteral("{\"name\":\"Télé Ñoño ТВ 電視\"},");
        QString text;
        text.reserve(valueBytes);
        // Pieces are appended until the length reaches valueBytes, with every 20th one the
        // non-Latin piece; truncate then cuts to the exact length, possibly in the middle of a
        // piece.
        for (int i = 0; text.size() < valueBytes; ++i)
            text += i % 20 == 0 ? foreign : piece;
        text.truncate(valueBytes);
        return text;
    }();
    return value;
}

QTemporaryDir &home()
{
    // The static directory lives until the process exits; main makes it BoxStore's home before any
    // box is opened.
    static QTemporaryDir dir;
    return dir;
}

const QString boxName = QStringLiteral("qavora-bench");

// A box holding nothing: the file is removed while the box is closed.
std::shared_ptr<Box> emptyBox()
{
    // The box is closed first so its file is not held open, and reopening after the removal yields
    // an empty box.
    BoxStore::close(boxName);
    QFile::remove(home().path() + QLatin1Char('/') + boxName + QStringLiteral(".hive"));
    return BoxStore::open(boxName).box;
}

double seconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

void putLargeValue(benchmark::State &state)
{
    const QString &value = largeValue();
    auto box = emptyBox();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        box->put(QStringLiteral("saved-channels"), value);
        // Only the put is timed: the flush and the reopen below fall outside the manual time.
        state.SetIterationTime(seconds(std::chrono::steady_clock::now() - start));
        // Flushing before the box is replaced keeps this pass's disk write from overlapping the
        // next put.
        box->flush();
        box = emptyBox();
    }
}
BENCHMARK(putLargeValue)
        ->UseManualTime()
        ->Iterations(10)
        ->Repetitions(3)
        ->Unit(benchmark::kMicrosecond);

void largeValueOnDisk(benchmark::State &state)
{
    const QString &value = largeValue();
    auto box = emptyBox();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        box->put(QStringLiteral("saved-channels"), value);
        box->flush();
        // Unlike putLargeValue, this measured time includes the flush, so it runs until the value
        // is on disk.
        state.SetIterationTime(seconds(std::chrono::steady_clock::now() - start));
        box = emptyBox();
    }
}
BENCHMARK(largeValueOnDisk)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void openLargeBox(benchmark::State &state)
{
    // The box is filled, flushed and closed once before timing, so every pass opens the file from
    // disk.
    auto box = emptyBox();
    box->put(QStringLiteral("saved-channels"), largeValue());
    box->put(QStringLiteral("favorite-channels"), QStringLiteral(",1,2,3"));
    box->flush();
    box.reset();
    BoxStore::close(boxName);
    for (auto _ : state) {
        box = BoxStore::open(boxName).box;
        benchmark::DoNotOptimize(box->size());
        state.PauseTiming();
        // Dropping the reference and closing while paused means only the open is timed.
        box.reset();
        BoxStore::close(boxName);
        state.ResumeTiming();
    }
}
BENCHMARK(openLargeBox)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The home must be set before any benchmark opens a box.
    BoxStore::setHome(home().path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BoxStore::closeAll();
    return 0;
}
