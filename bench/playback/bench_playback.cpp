// Playback figures:
//  - time from opening the loopback MPEG-TS stream to the first frame our video item has drawn,
//    against the mpv command-line player opening the same stream with the same options in the
//    same run (its own log: from "Opening <address>" to "first video frame after restart shown");
//  - the interface thread's CPU during 1080p playback, less the time spent inside libmpv's
//    renderer, in % of one core.
#include "mediafixtures.h"
#include "mediaserver.h"
#include "playback/mpvplayer.h"
#include "playback/mpvsoftwarevideoitem.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// Set in main before any benchmark runs; streamUrl and the 1080p benchmark read it.
MediaServer *g_server = nullptr;
// Seconds are collected over every round of both players, for the medians printed at the end.
std::vector<double> g_ourFirstFrame;
std::vector<double> g_mpvFirstFrame;

// The vector is copied and sorted, and the element at size / 2 is taken, so an even count gives
// the upper middle: {1, 2, 3, 4} gives 3. An empty vector gives 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

qint64 threadCpuNanoseconds()
{
    timespec now {};
    // CLOCK_THREAD_CPUTIME_ID counts only the calling thread's CPU time, so work on decoder and
    // other threads is excluded.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Runs the event loop until done() holds (checked whenever the player or the item reports a
// change) or the time is up; false on time-out.
template<typename Done>
bool waitUntil(MpvPlayer &player, MpvSoftwareVideoItem &video, Done done, int timeoutMs)
{
    // Checking first returns at once when the condition already holds, since a signal emitted
    // before the connections exist would never wake the loop.
    if (done())
        return true;
    QEventLoop loop;
    auto check = [&] {
        if (done())
            loop.quit();
    };
    // The loop is the connections' context object, so they are removed when the loop is destroyed
    // on return.
    QObject::connect(&video, &MpvSoftwareVideoItem::hasFrameChanged, &loop, check);
    QObject::connect(&player, &MpvPlayer::positionChanged, &loop, check);
    // exit(1) makes exec return 1 on time-out, while quit() from check makes it return 0.
    QTimer::singleShot(timeoutMs, &loop, [&] { loop.exit(1); });
    return loop.exec() == 0;
}

// Runs the event loop, idle unless something happens, for a while.
void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QString streamUrl()
{
    return g_server->url(QStringLiteral("/media/sample.ts"));
}

void firstFrameQavora(benchmark::State &state)
{
    for (auto _ : state) {
        MpvPlayer player;
        MpvSoftwareVideoItem video;
        video.setSize(QSizeF(320, 240));
        video.setPlayer(&player); // the render context exists before the clock starts
        QElapsedTimer clock;
        // The clock starts right before open, so the span runs from opening the stream to the item
        // holding a drawn frame.
        clock.start();
        player.open(streamUrl());
        if (!waitUntil(
                    player, video, [&] { return video.hasFrame(); }, 10000)) {
            state.SkipWithError("no frame within 10 s");
            // Returning leaves the iteration loop, which ends this benchmark after the error is
            // recorded.
            return;
        }
        const double seconds = clock.nsecsElapsed() / 1e9;
        // Under UseManualTime, this value is the time the library reports for the iteration.
        state.SetIterationTime(seconds);
        g_ourFirstFrame.push_back(seconds);
    }
}

void firstFrameMpvCli(benchmark::State &state)
{
    QTemporaryDir work;
    const QString logPath = work.filePath(QStringLiteral("mpv.log"));
    const QString cacheDir = work.filePath(QStringLiteral("cache"));
    // The disk cache sits in the temporary directory, so it is removed along with the log.
    QDir().mkpath(cacheDir);
    // The engine's own options. keep-open is left out so that mpv quits after the frame.
    const QStringList options = {
            QStringLiteral("--no-config"),
            QStringLiteral("--vo=null"),
            QStringLiteral("--ao=null"),
            QStringLiteral("--network-timeout=5"),
            QStringLiteral("--cache=yes"),
            QStringLiteral("--cache-on-disk=yes"),
            QStringLiteral("--cache-dir=") + cacheDir,
            QStringLiteral("--sub-visibility=no"),
            QStringLiteral("--sub-ass=no"),
            QStringLiteral("--ytdl=no"),
            QStringLiteral("--load-scripts=no"),
            QStringLiteral("--osc=no"),
            QStringLiteral("--input-default-bindings=no"),
            QStringLiteral("--input-vo-keyboard=no"),
            QStringLiteral("--terminal=no"),
            QStringLiteral("--frames=1"),
            QStringLiteral("--msg-level=all=v"),
            QStringLiteral("--log-file=") + logPath,
    };
    // The pattern captures the bracketed timestamp at the start of an mpv log line: "[   0.123]"
    // gives 0.123 seconds.
    const QRegularExpression stamp(QStringLiteral("^\\[\\s*([0-9.]+)\\]"));
    for (auto _ : state) {
        // The old log is removed so each pass reads only its own run's lines.
        QFile::remove(logPath);
        QProcess mpv;
        mpv.start(QStringLiteral("mpv"), options + QStringList {streamUrl()});
        if (!mpv.waitForFinished(15000)) {
            // After the 15 s wait times out, the process is killed and waited for again, so no
            // process is left running.
            mpv.kill();
            mpv.waitForFinished();
            state.SkipWithError("mpv did not finish");
            return;
        }
        QFile log(logPath);
        log.open(QIODevice::ReadOnly);
        double opened = -1;
        double shown = -1;
        for (const QByteArray &raw : log.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw);
            const auto match = stamp.match(line);
            if (!match.hasMatch())
                continue;
            // Only the first "Opening" line is taken, while each later frame line overwrites
            // shown, so the last one wins. For example, opened at 0.210 and shown at 0.395 gives
            // 0.185 s.
            if (opened < 0 && line.contains(QStringLiteral("Opening ") + streamUrl()))
                opened = match.captured(1).toDouble();
            else if (line.contains(QStringLiteral("first video frame after restart shown")))
                shown = match.captured(1).toDouble();
        }
        // A missing frame line leaves shown at -1, below any opening time, so one test covers both
        // the missing line and the out-of-order case.
        if (opened < 0 || shown < opened) {
            state.SkipWithError("mpv's log has no first frame");
            return;
        }
        state.SetIterationTime(shown - opened);
        g_mpvFirstFrame.push_back(shown - opened);
    }
}

// -1 marks "not measured"; main prints the CPU line only when the value is 0 or more.
double g_interfaceCpuPercent = -1;
double g_renderCpuPercent = -1;
double g_framesPerSecond = 0;

void interfaceThreadCpu1080p(benchmark::State &state)
{
    QString error;
    // An empty path from ensure means the fixture could not be made, and the reason is in error.
    if (MediaFixtures::ensure(MediaFixtures::Kind::Hd1080Ts, &error).isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const QString url = g_server->url(QStringLiteral("/media/hd1080.ts"));
    for (auto _ : state) {
        MpvPlayer player;
        MpvSoftwareVideoItem video;
        video.setSize(QSizeF(960, 540));
        video.setPlayer(&player);
        player.open(url);
        // Waiting for a frame and more than 1 s of position keeps the startup work out of the
        // measured window.
        if (!waitUntil(
                    player, video, [&] { return video.hasFrame() && player.position() > 1.0; },
                    20000)) {
            state.SkipWithError("1080p playback did not start");
            return;
        }
        const qint64 cpuStart = threadCpuNanoseconds();
        const qint64 renderStart = MpvSoftwareVideoItem::renderCpuNanoseconds();
        const qint64 framesStart = MpvSoftwareVideoItem::renderedFrames();
        QElapsedTimer wall;
        wall.start();
        // The loop runs for 8 s, during which playback callbacks and rendering happen on this
        // thread.
        runEventLoop(8000);
        const double wallNs = double(wall.nsecsElapsed());
        const qint64 render = MpvSoftwareVideoItem::renderCpuNanoseconds() - renderStart;
        // The renderer's share is subtracted from the thread's CPU time. For example, over 8 s of
        // wall time, 600 ms of thread CPU with 520 ms of it in rendering leaves 80 ms: 1.0 % own
        // and 6.5 % render.
        const qint64 own = threadCpuNanoseconds() - cpuStart - render;
        g_interfaceCpuPercent = 100.0 * double(own) / wallNs;
        g_renderCpuPercent = 100.0 * double(render) / wallNs;
        state.counters["interface_cpu_pct"] = g_interfaceCpuPercent;
        state.counters["libmpv_render_cpu_pct"] = g_renderCpuPercent;
        // The frames drawn during the window are divided by its seconds: 480 frames over 8 s gives
        // 60 frames/s.
        g_framesPerSecond = (MpvSoftwareVideoItem::renderedFrames() - framesStart) / (wallNs / 1e9);
        state.counters["frames_per_s"] = g_framesPerSecond;
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QAVORA_AUDIO_OUTPUT", "null");
    // Offscreen is forced only when no platform was chosen; it must be set before QGuiApplication
    // is created.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Qt's test mode redirects standard paths away from the user's real locations.
    QStandardPaths::setTestModeEnabled(true);

    MediaServer server;
    QString error;
    // The server must be running before any benchmark asks it for a URL; on failure the program
    // exits with status 1.
    if (!server.start(&error)) {
        std::fprintf(stderr, "media server: %s\n", qPrintable(error));
        return 1;
    }
    g_server = &server;

    // Alternating runs, so both players meet the same machine load.
    for (int round = 0; round < 3; ++round) {
        // Three registrations of each pair run in the order qavora, mpv, qavora, mpv and so on,
        // giving 15 samples per player.
        benchmark::RegisterBenchmark("FirstFrame/qavora", firstFrameQavora)
                ->UseManualTime()
                ->Iterations(5)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("FirstFrame/mpv_cli", firstFrameMpvCli)
                ->UseManualTime()
                ->Iterations(5)
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("InterfaceThreadCpu/1080p", interfaceThreadCpu1080p)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);

    // Initialize comes after the registrations, so its filter flags apply to them as well.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (!g_ourFirstFrame.empty() && !g_mpvFirstFrame.empty()) {
        const double ours = median(g_ourFirstFrame);
        const double theirs = median(g_mpvFirstFrame);
        // The ratio is ours over theirs: 230 ms against 200 ms gives 1.15.
        std::printf("first frame, median of %zu: qavora %.1f ms, mpv %.1f ms, ratio %.2f (goal <= "
                    "1.15)\n",
                    g_ourFirstFrame.size(), ours * 1000, theirs * 1000,
                    theirs > 0 ? ours / theirs : 0.0);
    }
    if (g_interfaceCpuPercent >= 0)
        std::printf(
                "1080p playback: interface thread %.2f %% of one core beyond libmpv's own "
                "(goal < 5 %%); libmpv's software renderer took %.1f %% on it for %.1f frames/s\n",
                g_interfaceCpuPercent, g_renderCpuPercent, g_framesPerSecond);
    return 0;
}
