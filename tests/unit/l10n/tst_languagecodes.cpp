/*
 * Tests LanguageCodes, which connects system locale names and stored codes to the 22 catalogues.
 * startupLanguageCode reduces a system locale name to a catalogue code. It gives an empty code for
 * an unsupported language and en when there is no real language. localeForCode turns a stored code
 * into a QLocale and falls back to Arabic, and catalogueCode maps a locale back, so the two must
 * round-trip for every start-up code.
 */
#include "l10n/languagecodes.h"

#include <QTest>

class TestLanguageCodes : public QObject
{
    Q_OBJECT
private slots:
    void startupLanguageCode_data()
    {
        QTest::addColumn<QString>("systemLocale");
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << "de_DE"
                                << "de";
        // The encoding after '.' and the modifier after '@' are ignored.
        QTest::newRow("encoding and modifier") << "de_DE.UTF-8@euro"
                                               << "de";
        QTest::newRow("dash separator") << "en-GB"
                                        << "en";
        QTest::newRow("language only") << "fr"
                                       << "fr";
        // The language part is lower-cased, so EL becomes el.
        QTest::newRow("upper-case language") << "EL_gr"
                                             << "el";
        // Brazil keeps its territory in the code, while Portugal and Serbian with a script reduce
        // to the language alone.
        QTest::newRow("Brazil") << "pt_BR"
                                << "pt_BR";
        QTest::newRow("Brazil with script") << "pt-Latn-BR"
                                            << "pt_BR";
        QTest::newRow("Portugal") << "pt_PT"
                                  << "pt";
        QTest::newRow("Serbian Latin") << "sr_Latn_RS"
                                       << "sr";
        // iw is normalised to he, and that gives an empty code, not the English fallback.
        QTest::newRow("deprecated code, unsupported language") << "iw_IL"
                                                               << "";
        QTest::newRow("unsupported") << "ru_RU"
                                     << "";
        // An empty name, C or POSIX means no real language, so English is used. An unsupported
        // language instead gives an empty code.
        QTest::newRow("no system language") << ""
                                            << "en";
        QTest::newRow("C locale") << "C"
                                  << "en";
        QTest::newRow("POSIX locale") << "POSIX"
                                      << "en";
    }

    void startupLanguageCode()
    {
        QFETCH(QString, systemLocale);
        QFETCH(QString, code);
        QCOMPARE(LanguageCodes::startupLanguageCode(systemLocale), code);
    }

    void deprecatedCodes()
    {
        QCOMPARE(LanguageCodes::normalizedLanguage("iw"), QString("he"));
        QCOMPARE(LanguageCodes::normalizedLanguage("IN"), QString("id"));
        QCOMPARE(LanguageCodes::normalizedLanguage("mo"), QString("ro"));
        QCOMPARE(LanguageCodes::normalizedLanguage("de"), QString("de"));
        // Territories are upper-cased, and the deprecated zr becomes CD.
        QCOMPARE(LanguageCodes::normalizedTerritory("zr"), QString("CD"));
        QCOMPARE(LanguageCodes::normalizedTerritory("br"), QString("BR"));
    }

    void localeForCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("localeName");
        // Stored codes match regardless of letter case, so both pt_br and pt_BR lead to the pt_BR
        // catalogue.
        QTest::newRow("Brazil, stored form") << "pt_br"
                                             << "pt_BR"
                                             << "pt_BR";
        QTest::newRow("Brazil, start-up form") << "pt_BR"
                                               << "pt_BR"
                                               << "pt_BR";
        // A catalogue code maps to a full locale with a territory, so pt becomes pt_PT, de becomes
        // de_DE and sr becomes sr_RS.
        QTest::newRow("Portugal") << "pt"
                                  << "pt"
                                  << "pt_PT";
        QTest::newRow("German") << "de"
                                << "de"
                                << "de_DE";
        QTest::newRow("upper case") << "DE"
                                    << "de"
                                    << "de_DE";
        QTest::newRow("Serbian") << "sr"
                                 << "sr"
                                 << "sr_RS";
        QTest::newRow("empty falls back to Arabic") << ""
                                                    << "ar" << QLocale(QLocale::Arabic).name();
        QTest::newRow("unknown falls back to Arabic") << "xx"
                                                      << "ar" << QLocale(QLocale::Arabic).name();
        QTest::newRow("unsupported falls back to Arabic")
                << "ru"
                << "ar" << QLocale(QLocale::Arabic).name();
        // pt_ao falls back to Arabic as a stored code, although supportedLocales accepts the pt_AO
        // locale itself.
        QTest::newRow("Portuguese of another country is not matched")
                << "pt_ao"
                << "ar" << QLocale(QLocale::Arabic).name();
    }

    void localeForCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, catalogue);
        QFETCH(QString, localeName);
        const QLocale locale = LanguageCodes::localeForCode(code);
        QCOMPARE(locale.name(), localeName);
        QCOMPARE(LanguageCodes::catalogueCode(locale), catalogue);
    }

    // Every code a first start can store leads back to its own catalogue.
    void startupCodesHaveTheirCatalogue()
    {
        QCOMPARE(LanguageCodes::startupCodes().size(), 22);
        for (const QString &code : LanguageCodes::startupCodes())
            QCOMPARE(LanguageCodes::catalogueCode(LanguageCodes::localeForCode(code)), code);
        // The Serbian locale chosen for sr is Cyrillic, while the Latin-script system locale
        // sr_Latn_RS also leads to sr.
        QVERIFY(LanguageCodes::localeForCode("sr").script() == QLocale::CyrillicScript);
    }

    void supportedLocales()
    {
        QVERIFY(LanguageCodes::isSupported(QLocale("pt_BR")));
        // pt_AO is supported and uses the pt catalogue, so among Portuguese locales only Brazil
        // has its own.
        QVERIFY(LanguageCodes::isSupported(QLocale("pt_AO")));
        QVERIFY(LanguageCodes::isSupported(QLocale("uk_UA")));
        QVERIFY(!LanguageCodes::isSupported(QLocale("ru_RU")));
        // The C locale is not supported, which matches startupLanguageCode turning "C" into the
        // English fallback.
        QVERIFY(!LanguageCodes::isSupported(QLocale::c()));
        QCOMPARE(LanguageCodes::catalogueCode(QLocale("pt_AO")), QString("pt"));
    }
};

QTEST_GUILESS_MAIN(TestLanguageCodes)
#include "tst_languagecodes.moc"
