/*
 * Keeps one process-wide registry of open boxes, keyed by lower-cased name, together with the
 * loads still in flight, all in one static StoreState. open and openAsync share the same route:
 * return the box if it is already registered, check the name and the home directory, load the
 * file, then pass the result to adopt, which registers it. openAsync loads on a QtConcurrent
 * worker. A second request for a name whose load is in flight reuses that load instead of reading
 * the file again. close and closeAll take boxes out of the registry before closing them.
 */
#include "boxstore.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QFuture>
#include <QHash>
#include <QtConcurrent/QtConcurrentRun>

namespace {

using LoadFuture = QFuture<std::shared_ptr<Box::Loaded>>;

// Shared registry: open holds the registered boxes and loading holds the futures of loads not yet
// adopted. Both are keyed by the lower-cased name.
struct StoreState
{
    QString home;
    QHash<QString, std::shared_ptr<Box>> open;
    QHash<QString, LoadFuture> loading;
    bool exitHookInstalled = false;

    ~StoreState()
    {
        // Boxes still open at the very end of the process still get their writes to disk.
        open.clear();
    }
};

StoreState &state()
{
    // Built on first use. Every function in this file reaches the registry through this one
    // instance.
    static StoreState instance;
    return instance;
}

// Box names come partly from outside (playlist ids): they must name a file in the home
// directory and nothing else.
bool isSafeName(const QString &name)
{
    // "." and ".." would name the home directory itself or its parent rather than a file in it.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name) {
        // Refuses control characters and the path separators and characters that Windows file
        // names cannot hold. For example "qavora-42" passes and "a/b" fails.
        if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c))
            return false;
    }
    return true;
}

QString unsafeNameError(const QString &name)
{
    return QStringLiteral("\"%1\" cannot be used as a box name.").arg(name);
}

void closeAllAtExit()
{
    BoxStore::closeAll();
}

// Turns a finished load into the registered box; the first caller to get here does it.
BoxOpenResult adopt(const QString &name, const std::shared_ptr<Box::Loaded> &loaded)
{
    StoreState &s = state();
    // Every awaiter of a shared future comes through here. The first one registers the box, and
    // the ones after it take the branch just below.
    s.loading.remove(name);
    // A later awaiter of the same load gets the box the first awaiter registered. It never touches
    // the Loaded again.
    if (auto box = s.open.value(name))
        return {box, {}};
    if (!loaded->lock)
        return {nullptr,
                loaded->error.isEmpty() ? QStringLiteral("The box was closed while it opened.")
                                        : loaded->error};
    // The Loaded is moved from here, so it must be adopted at most once. The registry check above
    // prevents a second adoption while the box stays open.
    auto box = std::make_shared<Box>(std::move(*loaded));
    s.open.insert(name, box);
    // qAddPostRoutine needs an application object and runs when that object is destroyed. The flag
    // keeps the hook from being installed more than once.
    if (!s.exitHookInstalled && QCoreApplication::instance()) {
        qAddPostRoutine(closeAllAtExit);
        s.exitHookInstalled = true;
    }
    return {box, {}};
}

} // namespace

void BoxStore::setHome(const QString &directory)
{
    state().home = directory;
}

QString BoxStore::home()
{
    return state().home;
}

QCoro::Task<BoxOpenResult> BoxStore::openAsync(const QString &name)
{
    // Lower-casing makes names case-insensitive: "Foo" and "foo" share one box and one file.
    const QString key = name.toLower();
    StoreState &s = state();
    if (auto box = s.open.value(key))
        co_return BoxOpenResult {box, {}};
    if (!isSafeName(key))
        co_return BoxOpenResult {nullptr, unsafeNameError(key)};
    if (s.home.isEmpty())
        co_return BoxOpenResult {nullptr, QStringLiteral("The box store has no home directory.")};

    LoadFuture future = s.loading.value(key);
    // value() gives an empty future when the name is absent, so contains() decides whether a new
    // load starts. The lambda copies home, so a later setHome does not affect a load that is
    // already running.
    if (!s.loading.contains(key)) {
        future = QtConcurrent::run([home = s.home, key] { return Box::load(home, key); });
        s.loading.insert(key, future);
    }
    // While suspended, other calls may open or close this name. adopt rechecks the registry when
    // the load ends.
    const std::shared_ptr<Box::Loaded> loaded = co_await future;
    co_return adopt(key, loaded);
}

BoxOpenResult BoxStore::open(const QString &name)
{
    const QString key = name.toLower();
    StoreState &s = state();
    if (auto box = s.open.value(key))
        return {box, {}};
    if (!isSafeName(key))
        return {nullptr, unsafeNameError(key)};
    if (s.home.isEmpty())
        return {nullptr, QStringLiteral("The box store has no home directory.")};
    // Blocks until the worker's load ends, then adopts that result instead of reading the file a
    // second time.
    if (s.loading.contains(key)) {
        LoadFuture future = s.loading.value(key);
        future.waitForFinished();
        return adopt(key, future.result());
    }
    // Loads inline without a loading entry. No other caller on this thread can run before adopt
    // registers the box.
    return adopt(key, Box::load(s.home, key));
}

std::shared_ptr<Box> BoxStore::find(const QString &name)
{
    return state().open.value(name.toLower());
}

bool BoxStore::close(const QString &name)
{
    // Taken out of the registry before closing, so find() stops returning it. Any other shared_ptr
    // holders keep a closed box.
    std::shared_ptr<Box> box = state().open.take(name.toLower());
    if (!box)
        return false;
    box->close();
    return true;
}

void BoxStore::closeAll()
{
    // Empties the registry before closing anything, so the loop never walks a hash that is
    // changing. A second call, such as the post routine followed by the static destructor, finds
    // nothing left to close.
    const auto boxes = std::exchange(state().open, {});
    for (const auto &box : boxes)
        box->close();
}
