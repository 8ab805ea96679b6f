#include "apptestharness.h"
#include "fakepanel.h"

#include "ui/appcontroller.h"

#include <QQuickItem>
#include <QTest>

// Playlists managed through the playlist screens as a user does it, from a fresh device on the
// built-in back end: adding an M3U address while the demo playlist is selected, adding a panel
// account, moving over the grid, connecting to another playlist and deleting the selected one.
class TestPlaylistScenario : public QObject
{
    Q_OBJECT

    AppTestHarness m_app;
    FakePanel m_panel;

    QObject *screen() const { return m_app.currentScreen(); }
    static QVariantList playlists() { return AppController::instance()->playlists(); }
    static QString selectedId() { return AppController::instance()->selectedPlaylistId(); }
    int focusedTile() const { return screen()->property("focusedTile").toInt(); }

    void openPlaylistScreen()
    {
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
        QMetaObject::invokeMethod(screen(), "changeFocus", Q_ARG(QVariant, 4));
        QTest::qWait(120);
        m_app.press(Qt::Key_Return);
        QVERIFY(m_app.waitForScreen(QStringLiteral("playlistScreen")));
    }

    void moveTo(int tile)
    {
        QMetaObject::invokeMethod(screen(), "selectItem", Q_ARG(QVariant, tile));
        QTRY_COMPARE(focusedTile(), tile);
        QTest::qWait(100);
    }

    // Fills the edit screen's fields by clicking and typing, then saves with Enter on the button.
    void fillAndSave(const QStringList &names, const QStringList &values)
    {
        for (int i = 0; i < names.size(); ++i) {
            QQuickItem *field = m_app.visibleItem(names[i]);
            QVERIFY2(field, qPrintable(names[i]));
            m_app.click(field);
            QTRY_VERIFY(field->property("activeFocus").toBool()
                        || m_app.window()->activeFocusItem());
            m_app.type(values[i]);
        }
        m_app.grab(QStringLiteral("playlist-edit-filled"));
        m_app.click(m_app.visibleItem(QStringLiteral("saveButton")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_panel.isRunning());
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
        QCOMPARE(selectedId(), QStringLiteral("0"));
    }

    // The account dialog holds the keys: Escape closes it and does not reach the home screen.
    void accountDialogTakesTheKeys()
    {
        QMetaObject::invokeMethod(screen(), "changeFocus", Q_ARG(QVariant, 2));
        QTest::qWait(120);
        m_app.press(Qt::Key_Return);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("accountBody")));
        QTest::qWait(200); // longer than any deferred focus move of the screen below
        m_app.grab(QStringLiteral("home-account"));
        m_app.press(Qt::Key_Escape);
        QTRY_VERIFY(!m_app.visibleItem(QStringLiteral("accountBody")));
        QTest::qWait(150);
        QVERIFY(!m_app.visibleItem(QStringLiteral("yesNoMessage")));
        QVERIFY(!screen()->property("exitQuestionShown").toBool());
        QTRY_VERIFY(qobject_cast<QQuickItem *>(screen())->hasActiveFocus());
    }

    void addingAnM3uWhileTheDemoIsSelectedRestarts()
    {
        openPlaylistScreen();
        QCOMPARE(screen()->property("tileCount").toInt(), 2); // the demo and the add tile
        // Editing the demo playlist is refused.
        moveTo(0);
        m_app.press(Qt::Key_Return);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("action_edit")));
        m_app.grab(QStringLiteral("playlist-actions"));
        m_app.press(Qt::Key_Down);
        m_app.press(Qt::Key_Return);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("toast")));
        QCOMPARE(m_app.currentScreenName(), QStringLiteral("playlistScreen"));

        moveTo(1);
        m_app.press(Qt::Key_Return);
        QVERIFY(m_app.waitForScreen(QStringLiteral("playlistEditScreen")));
        m_app.grab(QStringLiteral("playlist-add"));
        m_app.resize(QSize(1920, 1080));
        m_app.grab(QStringLiteral("playlist-add"));
        m_app.resize(QSize(1280, 720));
        // Saving with empty fields marks them and stores nothing.
        m_app.click(m_app.visibleItem(QStringLiteral("saveButton")));
        QTest::qWait(200);
        QCOMPARE(m_app.currentScreenName(), QStringLiteral("playlistEditScreen"));
        QCOMPARE(m_app.item(QStringLiteral("nameField"))->property("isValid").toBool(), false);
        m_app.grab(QStringLiteral("playlist-add-invalid"));

        fillAndSave({QStringLiteral("nameField"), QStringLiteral("addressField")},
                    {QStringLiteral("My <b>list</b>"), m_panel.m3uAddress()});
        // The demo was selected: the application starts again from the splash screen.
        QTRY_VERIFY_WITH_TIMEOUT(m_app.currentScreenName() == QStringLiteral("splashScreen")
                                         || selectedId() != QStringLiteral("0"),
                                 20000);
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
        QTRY_COMPARE(playlists().size(), 1);
        const QVariantMap added = playlists().first().toMap();
        QCOMPARE(added.value(QStringLiteral("name")).toString(), QStringLiteral("My <b>list</b>"));
        QCOMPARE(added.value(QStringLiteral("url")).toString(), m_panel.m3uAddress());
        QTRY_COMPARE(selectedId(), added.value(QStringLiteral("id")).toString());
    }

    void addingAPanelAccount()
    {
        openPlaylistScreen();
        moveTo(1);
        m_app.press(Qt::Key_Return);
        QVERIFY(m_app.waitForScreen(QStringLiteral("playlistEditScreen")));
        // Keys only: Tab twice reaches the panel tab, Enter switches the mode, Tab walks the
        // fields in order and the save button, Enter saves.
        m_app.press(Qt::Key_Tab);
        m_app.press(Qt::Key_Tab);
        m_app.press(Qt::Key_Return);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("userField")));
        m_app.grab(QStringLiteral("playlist-add-panel"));
        m_app.resize(QSize(1920, 1080));
        m_app.grab(QStringLiteral("playlist-add-panel"));
        m_app.resize(QSize(1280, 720));
        for (const QString &text : {QStringLiteral("Panel"), m_panel.baseUrl(),
                                    QStringLiteral("user"), QStringLiteral("pass")}) {
            m_app.press(Qt::Key_Tab);
            m_app.type(text);
        }
        m_app.press(Qt::Key_Tab);
        QTRY_VERIFY(m_app.item(QStringLiteral("saveButton"))->hasActiveFocus());
        m_app.press(Qt::Key_Return);
        // Back on the playlist screen with the new account; the selection did not change.
        QVERIFY(m_app.waitForScreen(QStringLiteral("playlistScreen")));
        QTRY_COMPARE(playlists().size(), 2);
        const QVariantMap panel = playlists().at(1).toMap();
        QCOMPARE(panel.value(QStringLiteral("url")).toString(),
                 m_panel.baseUrl() + QStringLiteral("/get.php?username=user&password=pass"));
    }

    void gridKeysWithThreePlaylists_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // Three playlists and the add tile (index 3), three to a row.
        QTest::addRow("down from none") << -1 << int(Qt::Key_Down) << 2;
        QTest::addRow("right from none") << -1 << int(Qt::Key_Right) << 0;
        QTest::addRow("down to add tile") << 0 << int(Qt::Key_Down) << 3;
        QTest::addRow("down past the end") << 1 << int(Qt::Key_Down) << 1;
        QTest::addRow("up from add tile") << 3 << int(Qt::Key_Up) << 0;
        QTest::addRow("up on first row") << 2 << int(Qt::Key_Up) << 2;
        QTest::addRow("right at add tile") << 3 << int(Qt::Key_Right) << 3;
        QTest::addRow("tab at add tile") << 3 << int(Qt::Key_Tab) << 3;
        QTest::addRow("right wraps to next row") << 2 << int(Qt::Key_Right) << 3;
        QTest::addRow("left from first") << 0 << int(Qt::Key_Left) << 0;
        QTest::addRow("left") << 3 << int(Qt::Key_Left) << 2;
    }
    void gridKeysWithThreePlaylists()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        if (playlists().size() < 3) {
            QVERIFY(AppController::instance());
            // A third playlist, stored straight on the back end like another device would.
            bool done = false;
            QMetaObject::invokeMethod(
                    AppController::instance(), "editPlaylist", Q_ARG(QString, QString()),
                    Q_ARG(QString, QStringLiteral("Third")),
                    Q_ARG(QString, m_panel.m3uAddress(QStringLiteral("x"), QStringLiteral("y"))),
                    Q_ARG(QString, QStringLiteral("general")), Q_ARG(QJSValue, QJSValue()));
            QTRY_COMPARE(playlists().size(), 3);
            Q_UNUSED(done);
            QTRY_COMPARE(screen()->property("tileCount").toInt(), 4);
            m_app.grab(QStringLiteral("playlists-three"));
            m_app.resize(QSize(1920, 1080));
            m_app.grab(QStringLiteral("playlists-three"));
            m_app.resize(QSize(1280, 720));
        }
        QCOMPARE(m_app.currentScreenName(), QStringLiteral("playlistScreen"));
        if (from < 0)
            QMetaObject::invokeMethod(screen(), "selectItem", Q_ARG(QVariant, -1));
        else
            moveTo(from);
        m_app.press(Qt::Key(key));
        QTRY_COMPARE(focusedTile(), to);
    }

    void connectingToAnotherPlaylist()
    {
        const QString before = selectedId();
        const QString panelId = playlists().at(1).toMap().value(QStringLiteral("id")).toString();
        QVERIFY(before != panelId);
        moveTo(1);
        m_app.press(Qt::Key_Return);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("action_connect")));
        m_app.press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(selectedId(), panelId, 20000);
        // The screen closes after the connection and home shows the account's expiry date.
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
        QTRY_VERIFY(!AppController::instance()->expiryText().isEmpty());
        m_app.grab(QStringLiteral("home-panel"));
    }

    void deletingTheSelectedPlaylist()
    {
        openPlaylistScreen();
        const QString selected = selectedId();
        int index = -1;
        for (int i = 0; i < playlists().size(); ++i) {
            if (playlists().at(i).toMap().value(QStringLiteral("id")).toString() == selected)
                index = i;
        }
        QVERIFY(index >= 0);
        moveTo(index);
        m_app.press(Qt::Key_Return);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("action_delete")));
        m_app.press(Qt::Key_Down);
        m_app.press(Qt::Key_Down);
        m_app.press(Qt::Key_Return);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("yesButton")));
        m_app.grab(QStringLiteral("playlist-delete-question"));
        m_app.click(m_app.visibleItem(QStringLiteral("yesButton")));
        QTRY_COMPARE_WITH_TIMEOUT(playlists().size(), 2, 20000);
        QStringList ids;
        for (const QVariant &entry : playlists())
            ids << entry.toMap().value(QStringLiteral("id")).toString();
        QVERIFY(!ids.contains(selected));
        // A neighbouring playlist is selected in its place.
        QTRY_VERIFY(ids.contains(selectedId()));
        QVERIFY(m_app.currentScreenName() == QStringLiteral("playlistScreen"));
    }
};

QTEST_MAIN(TestPlaylistScenario)
#include "tst_playlistscenario.moc"
