/*
 * Checks Translations on its own: installing the catalogue for a language code, replacing it on a
 * switch, removing it on destruction, bringing in Qt's own texts, keeping the layout left to
 * right, and following LocalizationState values. Texts are read back through
 * AppLocalizations::text and QCoreApplication::translate, which act on the application's installed
 * translators. Each test therefore sees only the translators of the Translations object it
 * creates, once earlier objects have been destroyed. init sets the directory of Qt's own
 * translation files before every test.
 */
#include "l10n/applocalizations.h"
#include "l10n/localizationstate.h"
#include "l10n/translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    // The directory comes from the build definition QAVORA_QT_QM_DIR. The German Qt text checked
    // in loadsQtsOwnTextsWhenPresent is expected to be found there.
    void init() { Translations::setQtTranslationsDirectory(QStringLiteral(QAVORA_QT_QM_DIR)); }

    void installsTheCatalogueOfACode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("text");
        // Each row gives the code passed to install, the catalogue code it maps to, a key, and
        // that key's text in the catalogue.
        QTest::newRow("German") << "de"
                                << "de" << QByteArray("live_tv") << "Live-TV";
        // pt_br, the lower-case form kept in storage, maps back to the pt_BR catalogue.
        QTest::newRow("Brazil, stored form") << "pt_br"
                                             << "pt_BR" << QByteArray("language") << "Idioma";
        QTest::newRow("Portugal") << "pt"
                                  << "pt" << QByteArray("language") << "Língua";
        QTest::newRow("Serbian in Cyrillic") << "sr"
                                             << "sr" << QByteArray("yes") << "Да";
        QTest::newRow("empty code falls back to Arabic") << ""
                                                         << "ar" << QByteArray("yes") << "نعم";
        // Matching ignores case: EN installs the en catalogue.
        QTest::newRow("English") << "EN"
                                 << "en" << QByteArray("warning") << "Warnnig";
    }

    void installsTheCatalogueOfACode()
    {
        QFETCH(QString, code);
        QFETCH(QString, catalogue);
        QFETCH(QByteArray, key);
        QFETCH(QString, text);
        Translations translations;
        QSignalSpy changed(&translations, &Translations::languageChanged);
        QVERIFY(translations.install(code));
        // One install emits languageChanged exactly once.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(translations.catalogueCode(), catalogue);
        QCOMPARE(AppLocalizations::text(key.constData()), text);
        // install also makes the catalogue's locale the default QLocale.
        QCOMPARE(QLocale().name(), translations.locale().name());
    }

    // A switch replaces the previous catalogue instead of stacking on it.
    void switchingReplacesTheCatalogue()
    {
        Translations translations;
        QVERIFY(translations.install("fr"));
        QCOMPARE(AppLocalizations::text("no"), QString("Non"));
        QVERIFY(translations.install("en"));
        QCOMPARE(AppLocalizations::text("no"), QString("No"));
        // The catalogue text keeps the @version placeholder, and the caller substitutes the
        // version number itself.
        QCOMPARE(AppLocalizations::text(QString("update_descr")).replace("@version", "2.1.0"),
                 QString("Version 2.1.0 is now available. Kindly update your application to the "
                         "latest version."));
        // A key with no entry comes back as the key itself.
        QCOMPARE(AppLocalizations::text("no_such_key"), QString("no_such_key"));
    }

    void removesItsTranslatorsWhenDestroyed()
    {
        {
            Translations translations;
            QVERIFY(translations.install("it"));
            QCOMPARE(AppLocalizations::text("yes"), QString("Sì"));
        }
        // Once the object is destroyed its translators are gone, so the lookup falls back to the
        // key.
        QCOMPARE(AppLocalizations::text("yes"), QString("yes"));
    }

    // Qt's own texts for standard controls come along when present; ours win on our keys.
    void loadsQtsOwnTextsWhenPresent()
    {
        Translations translations;
        QVERIFY(translations.install("de"));
        // The standard Cancel text comes from Qt's own German catalogue, not from the app's
        // catalogue.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
        QCOMPARE(AppLocalizations::text("live_tv"), QString("Live-TV"));
        QVERIFY(translations.install("fr"));
        // After switching to fr, the German Qt text no longer applies and Cancel comes back
        // untranslated.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    }

    void staysLeftToRightForArabic()
    {
        Translations translations;
        QVERIFY(translations.install("ar"));
        // Qt takes the layout direction from this translated string when it handles the language
        // change. Processing events lets that happen before the check that the direction stays
        // left to right.
        QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
                 QString("RTL"));
        QCoreApplication::processEvents();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    void followsTheLanguageState()
    {
        Translations translations;
        QVERIFY(translations.installStartupLanguage("de"));
        QSignalSpy changed(&translations, &Translations::languageChanged);

        // SELECT neither switches the catalogue nor emits a signal.
        translations.applyState({LocalizationState::SELECT, {}});
        QCOMPARE(changed.size(), 0);
        translations.applyState({LocalizationState::SELECTED, "pt_br"});
        QCOMPARE(translations.catalogueCode(), QString("pt_BR"));
        // A selection without a code returns to the language chosen at start.
        translations.applyState({LocalizationState::SELECTED, {}});
        QCOMPARE(translations.catalogueCode(), QString("de"));
        // Only the two SELECTED states emitted languageChanged.
        QCOMPARE(changed.size(), 2);
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
