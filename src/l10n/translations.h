#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class LocalizationState;
class QTranslator;

// Installs the text catalogue of the interface language into the application, together with
// Qt's own translations of its standard controls when the system has them. Install the first
// language before the interface loads; later switches emit languageChanged(), which the
// interface connects to QQmlEngine::retranslate().
class Translations : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString catalogueCode READ catalogueCode NOTIFY languageChanged)
public:
    explicit Translations(QObject *parent = nullptr);
    ~Translations() override;

    // Installs the catalogue for a selected or start-up code (see LanguageCodes::localeForCode)
    // and makes its locale the default one for number and date formatting. Returns false, and
    // keeps the current catalogue, when the catalogue cannot be loaded.
    bool install(const QString &code);
    // install() of the code chosen at start, which is kept for an empty selection later.
    bool installStartupLanguage(const QString &startupCode);
    // Connected to LocalizationBloc::stateChanged: installs the chosen language once the state
    // reaches SELECTED (the start-up language when the chosen code is empty).
    void applyState(const LocalizationState &state);

    QString catalogueCode() const { return m_catalogueCode; }
    QLocale locale() const { return m_locale; }

    // The resource path of a catalogue ("pt_BR" -> ":/i18n/qavora_pt_BR.qm").
    static QString cataloguePath(const QString &catalogueCode);
    // Directory searched for Qt's own translations (qtbase_<lang>.qm, qtdeclarative_<lang>.qm).
    static void setQtTranslationsDirectory(const QString &directory);

signals:
    void languageChanged();

private:
    void removeAll();

    std::unique_ptr<QTranslator> m_catalogue;
    std::vector<std::unique_ptr<QTranslator>> m_qtTranslators;
    QString m_startupCode;
    QString m_catalogueCode;
    QLocale m_locale;
};
