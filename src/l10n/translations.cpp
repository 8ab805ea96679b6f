/*
 * Installs one interface text catalogue at a time, plus whichever of Qt's qtbase and qtdeclarative
 * translations exist for its locale. The translators are owned here, so they stay alive while
 * installed. install loads everything before touching the installed set, so a failed load leaves
 * the current language in place. The start-up code is kept so that applyState can fall back to it
 * for an empty selection.
 */
#include "translations.h"

#include "languagecodes.h"
#include "localizationstate.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QString &qtTranslationsDirectory()
{
    // Read from QLibraryInfo once, on first use; setQtTranslationsDirectory overwrites it.
    static QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return directory;
}

} // namespace

Translations::Translations(QObject *parent)
    : QObject(parent)
{ }

Translations::~Translations()
{
    removeAll();
}

QString Translations::cataloguePath(const QString &catalogueCode)
{
    return QStringLiteral(":/i18n/qavora_%1.qm").arg(catalogueCode);
}

void Translations::setQtTranslationsDirectory(const QString &directory)
{
    qtTranslationsDirectory() = directory;
}

bool Translations::install(const QString &code)
{
    const QLocale locale = LanguageCodes::localeForCode(code);
    const QString catalogueCode = LanguageCodes::catalogueCode(locale);
    auto catalogue = std::make_unique<QTranslator>();
    // Returns before anything is removed, so the installed translators and m_locale stay as they
    // were.
    if (catalogueCode.isEmpty() || !catalogue->load(cataloguePath(catalogueCode)))
        return false;

    // Qt's texts for standard controls (dialog buttons, context menus) are optional extras.
    std::vector<std::unique_ptr<QTranslator>> qtTranslators;
    for (const QString &domain : {QStringLiteral("qtbase"), QStringLiteral("qtdeclarative")}) {
        auto translator = std::make_unique<QTranslator>();
        // Looks for files such as qtbase_de.qm in the directory; a missing one is simply left out.
        if (translator->load(locale, domain, QStringLiteral("_"), qtTranslationsDirectory()))
            qtTranslators.push_back(std::move(translator));
    }

    // Clears the previous set first, so translators from successive switches do not pile up.
    removeAll();
    // Qt searches the translator installed last first: ours go last so they always win.
    for (auto &translator : qtTranslators)
        QCoreApplication::installTranslator(translator.get());
    QCoreApplication::installTranslator(catalogue.get());
    m_qtTranslators = std::move(qtTranslators);
    m_catalogue = std::move(catalogue);
    m_catalogueCode = catalogueCode;
    m_locale = locale;
    // Makes the default QLocale follow the interface language.
    QLocale::setDefault(locale);
    // Qt turns the application right-to-left for Arabic; our screens run left to right in every
    // language and mirror nothing.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // Emitted on every successful install, even when the language is the same.
    emit languageChanged();
    return true;
}

bool Translations::installStartupLanguage(const QString &startupCode)
{
    m_startupCode = startupCode;
    return install(startupCode);
}

void Translations::applyState(const LocalizationState &state)
{
    // Other statuses install nothing.
    if (state.status == LocalizationState::SELECTED)
        install(state.selectedCode.isEmpty() ? m_startupCode : state.selectedCode);
}

void Translations::removeAll()
{
    // Each translator is removed before it is destroyed, so the application never keeps a pointer
    // to a deleted one.
    if (m_catalogue)
        QCoreApplication::removeTranslator(m_catalogue.get());
    for (auto &translator : m_qtTranslators)
        QCoreApplication::removeTranslator(translator.get());
    m_catalogue.reset();
    m_qtTranslators.clear();
}
