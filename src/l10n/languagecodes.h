#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The language codes the interface knows and the rules that turn a system locale or a stored
// code into the locale and text catalogue the interface uses.
class LanguageCodes
{
public:
    // The 22 codes a first start may pick from the system language ("pt_BR" keeps its case).
    static const QStringList &startupCodes();

    // Replaces a deprecated ISO 639 language code by its current one ("iw" -> "he"); lower-case.
    static QString normalizedLanguage(const QString &language);
    // Replaces a deprecated ISO 3166 country code by its current one ("ZR" -> "CD"); upper-case.
    static QString normalizedTerritory(const QString &territory);

    // The language code a first start stores, from a system locale name such as "de_DE",
    // "pt_BR.UTF-8" or "iw-IL": one of startupCodes(), an empty text for any other language, or
    // "en" when the name carries no language at all (empty, "C", "POSIX").
    static QString startupLanguageCode(const QString &systemLocaleName);
    // startupLanguageCode() of the operating system's locale.
    static QString systemStartupLanguageCode();

    // The locales the interface is translated into, in the order a code is matched against them;
    // the first one (Arabic) is the fallback.
    static const QList<QLocale> &supportedLocales();
    // The interface locale for a selected or stored code: "pt_br" is Portuguese (Brazil), "pt"
    // Portuguese (Portugal), any other code the supported locale of that language; letter case
    // does not matter; an empty or unknown code gives supportedLocales().first().
    static QLocale localeForCode(const QString &code);

    // The catalogue of a locale: "pt_BR" for Portuguese in Brazil, else the language's code when
    // it is one of the 21 translated languages, else an empty text.
    static QString catalogueCode(const QLocale &locale);
    static bool isSupported(const QLocale &locale) { return !catalogueCode(locale).isEmpty(); }
};
