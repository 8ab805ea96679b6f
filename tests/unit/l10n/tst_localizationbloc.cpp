/*
 * Checks the localization bloc, how the startup language is resolved, and how translations follow
 * the bloc's state. init points BoxStore at a new temporary directory, opens core storage through
 * a StorageRepository and clears the process-wide code in use, so that no stored choice or current
 * code carries over between tests. cleanup releases these in reverse order. The bloc writes the
 * chosen code both to core storage under languageKey and to processValues, and the tests read back
 * both places. In one test a Translations object listens to the bloc's stateChanged signal, so
 * that AppLocalizations texts change with the state.
 */
#include "core/processvalues.h"
#include "l10n/applocalizations.h"
#include "l10n/localizationbloc.h"
#include "l10n/startuplanguage.h"
#include "l10n/translations.h"
#include "storage/boxstore.h"
#include "storage/storagerepository.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Core-storage key for the chosen language code. The tests read it directly to check what the bloc
// and StartupLanguage::resolve wrote.
const QString languageKey = QStringLiteral("language-code");
}

class TestLocalizationBloc : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Each test gets its own empty directory as the store's home, set before the repository is
        // created and its core storage opened.
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        BoxStore::setHome(m_home->path());
        m_storage = std::make_unique<StorageRepository>();
        // initCoreStorage returns a coroutine task. waitFor runs it to completion here, and the
        // test fails unless the result is true.
        QVERIFY(QCoro::waitFor(m_storage->initCoreStorage()));
        // The code in use lives in process-wide values and would otherwise survive from the
        // previous test. The startupLanguage rows rely on it starting empty, so that an empty
        // expected code means nothing was set.
        processValues().currentLanguageCode.clear();
    }

    void cleanup()
    {
        // Teardown runs in reverse order: the repository goes first, then BoxStore::closeAll, and
        // only then is the temporary directory deleted.
        m_storage.reset();
        BoxStore::closeAll();
        m_home.reset();
    }

    // Choosing a language announces SELECT, then SELECTED with the lower-case code, which is
    // stored and becomes the code in use; choosing the same one again still announces both.
    void selectingALanguage()
    {
        LocalizationBloc bloc(*m_storage);
        QCOMPARE(bloc.state().status, LocalizationState::INIT);
        QCOMPARE(bloc.selectedCode(), QString());
        QSignalSpy states(&bloc, &LocalizationBloc::stateChanged);

        // Mixed-case input. As the SELECTED state below shows, both the announced code and the
        // stored code are lower case.
        bloc.selectLanguage("pt_BR");
        // Each selection gives exactly two states. SELECT carries the previous code (empty on this
        // first call, "pt_br" on the repeat below), and SELECTED carries the new code.
        QCOMPARE(states.size(), 2);
        QCOMPARE(states.at(0).at(0).value<LocalizationState>(),
                 (LocalizationState {LocalizationState::SELECT, {}}));
        QCOMPARE(states.at(1).at(0).value<LocalizationState>(),
                 (LocalizationState {LocalizationState::SELECTED, "pt_br"}));
        QCOMPARE(m_storage->getCoreData(languageKey), QString("pt_br"));
        QCOMPARE(processValues().currentLanguageCode, QString("pt_br"));

        // Adding the event directly behaves like selectLanguage: both states are announced again,
        // even though the code is unchanged.
        bloc.add(SelectLanguage {"pt_br"});
        QCOMPARE(states.size(), 4);
        QCOMPARE(states.at(2).at(0).value<LocalizationState>(),
                 (LocalizationState {LocalizationState::SELECT, "pt_br"}));
        QCOMPARE(bloc.state(), (LocalizationState {LocalizationState::SELECTED, "pt_br"}));

        // Upper-case input is also lowered: DE is stored and used as de.
        bloc.selectLanguage("DE");
        QCOMPARE(bloc.selectedCode(), QString("de"));
        QCOMPARE(m_storage->getCoreData(languageKey), QString("de"));
    }

    // The interface texts follow the language state.
    void theInterfaceFollowsTheChoice()
    {
        LocalizationBloc bloc(*m_storage);
        Translations translations;
        // On an empty store, resolving with an English system locale gives the language that is
        // installed here. The English texts are therefore in place before the bloc changes
        // anything.
        QVERIFY(translations.installStartupLanguage(StartupLanguage::resolve(*m_storage, "en_US")));
        // This connection is the only link between the bloc and the texts. Every state the bloc
        // emits reaches Translations::applyState.
        connect(&bloc, &LocalizationBloc::stateChanged, &translations, &Translations::applyState);
        QSignalSpy changed(&translations, &Translations::languageChanged);
        QCOMPARE(AppLocalizations::text("settings"), QString("Settings"));

        bloc.selectLanguage("de");
        // The selection emitted SELECT and SELECTED, yet languageChanged fired only once, so only
        // one of the two states switched the catalogue.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(AppLocalizations::text("settings"), QString("Einstellungen"));
        bloc.selectLanguage("pt_BR");
        // pt_BR and pt give different texts for the same key, so the region part of a code selects
        // its own catalogue.
        QCOMPARE(AppLocalizations::text("aspect_rate"), QString("Proporção da tela"));
        bloc.selectLanguage("pt");
        QCOMPARE(AppLocalizations::text("aspect_rate"), QString("Formato de imagem"));
    }

    // Each row gives the value stored before resolving ("-" for none), the system locale passed to
    // resolve, the code resolve must return and store, and the code expected in processValues
    // afterwards.
    void startupLanguage_data()
    {
        QTest::addColumn<QString>("stored"); // "-" when nothing is stored
        QTest::addColumn<QString>("systemLocale");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("current");
        // The encoding suffix and the region are both dropped: de_DE.UTF-8 resolves to de.
        QTest::newRow("first start, German system") << "-"
                                                    << "de_DE.UTF-8"
                                                    << "de"
                                                    << "de";
        // Here the region is kept. resolve returns pt_BR in its original case, while the code in
        // use is the lower-case pt_br.
        QTest::newRow("first start, Brazilian system") << "-"
                                                       << "pt_BR"
                                                       << "pt_BR"
                                                       << "pt_br";
        // An unsupported system language resolves to an empty code. The empty code is stored as
        // well, because the "absent" default is not what comes back.
        QTest::newRow("first start, unsupported system") << "-"
                                                         << "ru_RU"
                                                         << ""
                                                         << "";
        // The C locale, which names no language, resolves to en.
        QTest::newRow("first start, no system language") << "-"
                                                         << "C"
                                                         << "en"
                                                         << "en";
        // A stored code is returned unchanged, whatever the system locale is.
        QTest::newRow("stored choice wins") << "fr"
                                            << "de_DE"
                                            << "fr"
                                            << "fr";
        // An empty stored value counts as nothing stored, so the system locale decides: it_IT
        // gives it.
        QTest::newRow("stored empty is a first start") << ""
                                                       << "it_IT"
                                                       << "it"
                                                       << "it";
    }

    void startupLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, systemLocale);
        QFETCH(QString, code);
        QFETCH(QString, current);
        // Only rows with a real value write to storage. For "-" the key stays unset.
        if (stored != QLatin1String("-"))
            m_storage->saveCoreData(languageKey, stored);

        QCOMPARE(StartupLanguage::resolve(*m_storage, systemLocale), code);
        // The "absent" default would show only if resolve had saved nothing. Every row expects the
        // resolved code to have been written, including the empty code.
        QCOMPARE(m_storage->getCoreData(languageKey, "absent"), code);
        QCOMPARE(processValues().currentLanguageCode, current);
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<StorageRepository> m_storage;
};

QTEST_GUILESS_MAIN(TestLocalizationBloc)
#include "tst_localizationbloc.moc"
