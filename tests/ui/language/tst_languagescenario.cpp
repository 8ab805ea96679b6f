#include "apptestharness.h"

#include "core/processvalues.h"
#include "core/serviceregistry.h"
#include "storage/storagerepository.h"
#include "ui/appcontroller.h"

#include <QQuickItem>
#include <QTest>

// The language dialog reached from the settings screen, driven by the keys: the stored language
// is marked, arrows and Enter choose, OK redraws the whole interface, Cancel changes nothing.
class TestLanguageScenario : public QObject
{
    Q_OBJECT

    AppTestHarness m_app;

    QObject *screen() const { return m_app.currentScreen(); }
    static QString storedCode()
    {
        return service<StorageRepository>().getCoreData(QStringLiteral("language-code"));
    }
    QObject *dialog() const
    {
        QQuickItem *body = m_app.visibleItem(QStringLiteral("languageBody"));
        // The body sits in the dialog's loader; the dialog is the popup owning it.
        for (QObject *o = body; o; o = o->parent()) {
            if (o->objectName() == QStringLiteral("languageDialog"))
                return o;
        }
        return nullptr;
    }

    void openDialog()
    {
        QVERIFY(m_app.waitForScreen(QStringLiteral("settingsScreen")));
        m_app.press(Qt::Key_Down);
        m_app.press(Qt::Key_Return);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("languageBody")));
        QTRY_VERIFY(dialog());
        QTest::qWait(400); // the opening scroll
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
        QMetaObject::invokeMethod(screen(), "changeFocus", Q_ARG(QVariant, 5));
        QTest::qWait(120);
        m_app.press(Qt::Key_Return);
    }

    void storedLanguageIsMarkedAndCancelKeepsIt()
    {
        // A stored code differing only in letter case still marks its entry.
        service<StorageRepository>().saveCoreData(QStringLiteral("language-code"),
                                                  QStringLiteral("EL"));
        openDialog();
        QObject *d = dialog();
        QObject *choices = d->property("choices").value<QObject *>();
        QCOMPARE(choices->property("selectedIndex").toInt(), 9);
        QCOMPARE(d->property("focusedIndex").toInt(), 9);
        // Position 9 opens scrolled so that position 6 is at the top.
        auto *list = m_app.visibleItem(QStringLiteral("languageList"));
        auto *first = m_app.visibleItem(QStringLiteral("language_0"));
        QVERIFY(list && first);
        QTRY_COMPARE(list->property("contentY").toReal(), 6 * first->height());
        m_app.grab(QStringLiteral("language-dialog"));
        m_app.resize(QSize(1920, 1080));
        m_app.grab(QStringLiteral("language-dialog"));
        m_app.resize(QSize(1280, 720));

        m_app.press(Qt::Key_Down);
        m_app.press(Qt::Key_Return);
        QTRY_COMPARE(choices->property("selectedIndex").toInt(), 10);
        m_app.press(Qt::Key_Tab);
        m_app.press(Qt::Key_Right); // Cancel
        m_app.press(Qt::Key_Return);
        QTRY_VERIFY(!m_app.visibleItem(QStringLiteral("languageBody")));
        QCOMPARE(storedCode(), QStringLiteral("EL"));
        QCOMPARE(m_app.currentScreenName(), QStringLiteral("settingsScreen"));
    }

    void choosingALanguageRedrawsTheInterface()
    {
        service<StorageRepository>().saveCoreData(QStringLiteral("language-code"),
                                                  QStringLiteral("en"));
        openDialog();
        QObject *d = dialog();
        QObject *choices = d->property("choices").value<QObject *>();
        QCOMPARE(choices->property("selectedIndex").toInt(), 7); // English
        // Up three times: "Brasil" at position 3.
        for (int i = 0; i < 4; ++i)
            m_app.press(Qt::Key_Up);
        m_app.press(Qt::Key_Space);
        QTRY_COMPARE(choices->property("selectedCode").toString(), QStringLiteral("pt_BR"));
        m_app.press(Qt::Key_Right); // OK
        m_app.press(Qt::Key_Return);
        QTRY_VERIFY(!m_app.visibleItem(QStringLiteral("languageBody")));
        QCOMPARE(storedCode(), QStringLiteral("pt_br"));
        QCOMPARE(processValues().currentLanguageCode, QStringLiteral("pt_br"));
        QTRY_VERIFY(m_app.waitForScreen(QStringLiteral("settingsScreen")));
        m_app.grab(QStringLiteral("settings-pt_br"));
        // Back on the home screen, the tiles speak Brazilian Portuguese.
        m_app.press(Qt::Key_Escape);
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
        QQuickItem *live = m_app.item(QStringLiteral("tile0"));
        QVERIFY(live);
        QVERIFY(live->property("title").toString() != QStringLiteral("Live TV"));
        m_app.grab(QStringLiteral("home-pt_br"));
    }
};

QTEST_MAIN(TestLanguageScenario)
#include "tst_languagescenario.moc"
