/*
 * Runs the real application inside a test and drives it through its window. The constructor points
 * the data home at a temporary directory and shortens the connect wait, start() runs Startup and
 * shows the window, and every other method reads m_window, which stays null until start() has
 * succeeded. Items are found by object name in the window's item tree, keys and clicks go to the
 * window, and waits are polling loops around QTest::qWait. addPlaylist goes through the
 * PlaylistRepository service and then watches AppController until the new playlist appears and is
 * selected.
 */
#include "apptestharness.h"

#include "account/playlistrepository.h"
#include "app/startup.h"
#include "core/serviceregistry.h"
#include "ui/appcontroller.h"

#include <QCoroTask>

#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QTest>

AppTestHarness::AppTestHarness()
{
    // Set in the constructor so the values are in place before start() runs Startup; m_home
    // already exists here because members are built before the body runs.
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    qputenv("QAVORA_CONNECT_WAIT_MS", "300");
    // grab() saves into this directory; mkpath also succeeds when it already exists.
    QDir().mkpath(QStringLiteral(QAVORA_SCREENS_DIR));
}

AppTestHarness::~AppTestHarness()
{
    // Destroys the engine in the destructor body, before any member is destroyed, so the QML
    // objects go while the temporary home still exists.
    m_engine.reset();
}

bool AppTestHarness::start(QString *error, QSize size)
{
    Startup startup({});
    if (!startup.prepare(error))
        return false;
    // A second start() replaces the previous engine.
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = startup.startInterface(*m_engine, error);
    if (!m_window)
        return false;
    m_window->showNormal();
    // Applies the requested size after showNormal, through resize(), which also lowers the minimum
    // size set by start-up.
    resize(size);
    m_window->requestActivate();
    return QTest::qWaitForWindowExposed(m_window);
}

// Depth-first, parent before children, first match wins; with visibleOnly a hidden item of that
// name is passed over and the search goes on into its children and later siblings.
static QQuickItem *findIn(QQuickItem *root, const QString &name, bool visibleOnly)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name && (!visibleOnly || root->isVisible()))
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findIn(child, name, visibleOnly))
            return found;
    }
    return nullptr;
}

QQuickItem *AppTestHarness::item(const QString &objectName) const
{
    if (QQuickItem *found = findIn(m_window->contentItem(), objectName, false))
        return found;
    // Falls back to a search of the window's QObject children, which also reaches objects outside
    // the content item's tree.
    return m_window->findChild<QQuickItem *>(objectName);
}

QQuickItem *AppTestHarness::visibleItem(const QString &objectName) const
{
    return findIn(m_window->contentItem(), objectName, true);
}

QObject *AppTestHarness::currentScreen() const
{
    auto *stack = findIn(m_window->contentItem(), QStringLiteral("screenStack"), false);
    // Null when no screenStack item exists or its currentItem is not set.
    return stack ? stack->property("currentItem").value<QObject *>() : nullptr;
}

QString AppTestHarness::currentScreenName() const
{
    QObject *screen = currentScreen();
    return screen ? screen->objectName() : QString();
}

void AppTestHarness::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window, key, modifiers);
}

void AppTestHarness::type(const QString &text)
{
    // Each character goes out as a key click with Qt::Key_unknown and the character as its text,
    // so text fields receive it as typed input.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, m_window, Qt::Key_unknown, c, Qt::NoModifier);
}

void AppTestHarness::click(QQuickItem *item)
{
    // Scene coordinates of a QQuickWindow are window coordinates, so the mapped centre can be
    // passed straight to mouseClick.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void AppTestHarness::resize(QSize size)
{
    // Start-up sets a minimum size that can exceed the requested size, for example 1590x890 on a
    // large display, which would stop a resize to 1280x720.
    m_window->setMinimumSize(QSize(100, 100));
    m_window->resize(size);
    QTest::qWait(50);
}

QString AppTestHarness::grab(const QString &name)
{
    QTest::qWait(100);
    const QImage image = m_window->grabWindow();
    // For example grab("playlist-add") at 1280x720 gives <screens>/playlist-add-1280x720.png.
    const QString path = QStringLiteral(QAVORA_SCREENS_DIR "/%1-%2x%3.png")
                                 .arg(name)
                                 .arg(m_window->width())
                                 .arg(m_window->height());
    image.save(path);
    return path;
}

// Ready means three things at once: the named screen is the stack's current item, the stack is not
// busy with a transition, and the screen has active focus.
bool AppTestHarness::waitForScreen(const QString &name, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    auto ready = [&] {
        auto *screen = qobject_cast<QQuickItem *>(currentScreen());
        if (!screen || screen->objectName() != name)
            return false;
        auto *stack = findIn(m_window->contentItem(), QStringLiteral("screenStack"), false);
        if (stack && stack->property("busy").toBool())
            return false;
        return screen->hasActiveFocus();
    };
    while (!ready() && timer.elapsed() < timeoutMs)
        QTest::qWait(50);
    // The final 120 ms wait always runs and ready() is checked again, so a screen that loses focus
    // in that time still fails, and the whole call can take up to about 170 ms past timeoutMs.
    QTest::qWait(120);
    return ready();
}

QString AppTestHarness::panelAddress(const QString &baseUrl, const QString &user,
                                     const QString &password)
{
    return AppController::panelPlaylistAddress(baseUrl, user, password);
}

bool AppTestHarness::addPlaylist(const QString &name, const QString &url, const QString &type,
                                 QString *error)
{
    auto &repository = service<PlaylistRepository>();
    const auto before = AppController::instance()->playlists();
    // Blocks on the repository's coroutine; a false result from editPlaylist counts as a refusal.
    if (!QCoro::waitFor(repository.editPlaylist(QString(), name, url, type))) {
        if (error)
            *error = QStringLiteral("the back end refused the playlist");
        return false;
    }
    QString newId;
    // The new playlist is the one whose address was not there before.
    auto findNew = [&] {
        for (const QVariant &entry : AppController::instance()->playlists()) {
            const QVariantMap map = entry.toMap();
            if (map.value(QStringLiteral("url")).toString() != url)
                continue;
            bool known = false;
            for (const QVariant &old : before)
                known |= old.toMap().value(QStringLiteral("id")) == map.value(QStringLiteral("id"));
            if (!known)
                return map.value(QStringLiteral("id")).toString();
        }
        return QString();
    };
    QElapsedTimer timer;
    timer.start();
    while ((newId = findNew()).isEmpty() && timer.elapsed() < 10000)
        QTest::qWait(50);
    if (newId.isEmpty()) {
        if (error)
            *error = QStringLiteral("the new playlist did not appear");
        return false;
    }
    AppController::instance()->selectPlaylist(newId);
    timer.restart();
    // This loop ends silently on timeout; the final comparison of the selected id decides the
    // result.
    while (AppController::instance()->selectedPlaylistId() != newId && timer.elapsed() < 30000)
        QTest::qWait(50);
    if (!waitForScreen(QStringLiteral("homeScreen"))) {
        if (error)
            *error = QStringLiteral("the home screen did not come back");
        return false;
    }
    return AppController::instance()->selectedPlaylistId() == newId;
}

// True when the item or any ancestor is hidden or nearly transparent, or when an ancestor other
// than the item itself clips.
static bool clippedOrHidden(QQuickItem *item)
{
    for (QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0.01)
            return true;
        // Text inside a clipping parent may scroll or be cut on purpose, so it is not checked.
        if (i != item && i->clip())
            return true;
    }
    return false;
}

static void collectOverflows(QQuickItem *item, const QRectF &window, QStringList *faults)
{
    // A hidden item's whole subtree is skipped.
    if (!item || !item->isVisible())
        return;
    if (item->inherits("QQuickText") && !clippedOrHidden(item)) {
        const QString text = item->property("text").toString();
        if (!text.trimmed().isEmpty()) {
            const qreal w = item->width();
            const qreal h = item->height();
            const qreal cw = item->property("contentWidth").toReal();
            const qreal ch = item->property("contentHeight").toReal();
            // Any value other than zero means eliding or wrapping is on, since both properties use
            // zero for none.
            const bool elided = item->property("elide").toInt() != 0;
            const bool wraps = item->property("wrapMode").toInt() != 0;
            const QRectF scene = item->mapRectToScene(QRectF(0, 0, w, h));
            const QString name = QStringLiteral("\"%1\" (%2)").arg(text.left(40), item->objectName());
            // A 1.5-pixel tolerance: contentWidth 201.4 in a 200-wide box passes, 201.6 is a
            // fault.
            if (!elided && !wraps && cw > w + 1.5)
                *faults << name + QStringLiteral(" is %1 wide in a box of %2").arg(cw).arg(w);
            else if (wraps && ch > h + 1.5 && !elided)
                *faults << name + QStringLiteral(" is %1 high in a box of %2").arg(ch).arg(h);
            // The window rectangle is widened by one pixel on each side before the containment
            // test.
            if (!window.adjusted(-1, -1, 1, 1).contains(scene))
                *faults << name + QStringLiteral(" lies outside the window at %1,%2 %3x%4")
                                          .arg(scene.x()).arg(scene.y()).arg(scene.width()).arg(scene.height());
        }
    }
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collectOverflows(child, window, faults);
}

QStringList AppTestHarness::textOverflows() const
{
    QStringList faults;
    collectOverflows(m_window->contentItem(), QRectF(0, 0, m_window->width(), m_window->height()),
                     &faults);
    // Items repeated in the tree can produce the same line more than once.
    faults.removeDuplicates();
    return faults;
}
