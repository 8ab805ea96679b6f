/*
 * Maps system locale names and stored codes onto the languages the application ships. Raw codes
 * are trimmed, case-folded and renamed through the withdrawn-code tables. startupLanguageCode
 * strips the encoding and modifier, splits language from territory and keeps only a startup code,
 * with Brazilian Portuguese singled out. localeForCode picks a QLocale from the supported list by
 * language, and catalogueCode goes the other way, giving a catalogue code or an empty string.
 * Every list is a function-local static built on first use.
 */
#include "languagecodes.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Language codes withdrawn from ISO 639 and the codes that replaced them.
const QHash<QString, QString> &deprecatedLanguages()
{
    // Keys are lower case because normalizedLanguage lowers its input before the lookup; several
    // old codes share one replacement, and an unlisted code passes through unchanged.
    static const QHash<QString, QString> table = {
            {QStringLiteral("in"), QStringLiteral("id")},
            {QStringLiteral("iw"), QStringLiteral("he")},
            {QStringLiteral("ji"), QStringLiteral("yi")},
            {QStringLiteral("jw"), QStringLiteral("jv")},
            {QStringLiteral("mo"), QStringLiteral("ro")},
            {QStringLiteral("drh"), QStringLiteral("khk")},
            {QStringLiteral("drw"), QStringLiteral("prs")},
            {QStringLiteral("gav"), QStringLiteral("dev")},
            {QStringLiteral("hrr"), QStringLiteral("jal")},
            {QStringLiteral("ibi"), QStringLiteral("opa")},
            {QStringLiteral("kgh"), QStringLiteral("kml")},
            {QStringLiteral("mst"), QStringLiteral("mry")},
            {QStringLiteral("myt"), QStringLiteral("mry")},
            {QStringLiteral("sca"), QStringLiteral("hle")},
            {QStringLiteral("tie"), QStringLiteral("ras")},
            {QStringLiteral("tkk"), QStringLiteral("twm")},
            {QStringLiteral("tlw"), QStringLiteral("weo")},
            {QStringLiteral("tnf"), QStringLiteral("prs")},
            {QStringLiteral("ybd"), QStringLiteral("rki")},
            {QStringLiteral("yma"), QStringLiteral("lrr")},
    };
    return table;
}

// Country codes withdrawn from ISO 3166 and the codes that replaced them.
const QHash<QString, QString> &deprecatedTerritories()
{
    // Keys are upper case to match normalizedTerritory, so ' zr' is trimmed, raised to 'ZR' and
    // returned as 'CD'.
    static const QHash<QString, QString> table = {
            {QStringLiteral("BU"), QStringLiteral("MM")},
            {QStringLiteral("DD"), QStringLiteral("DE")},
            {QStringLiteral("FX"), QStringLiteral("FR")},
            {QStringLiteral("TP"), QStringLiteral("TL")},
            {QStringLiteral("YD"), QStringLiteral("YE")},
            {QStringLiteral("ZR"), QStringLiteral("CD")},
    };
    return table;
}

// The codes catalogueCode accepts; Brazilian Portuguese is absent because catalogueCode returns
// 'pt_BR' before it consults this list.
const QStringList &translatedLanguages()
{
    static const QStringList codes = {
            QStringLiteral("ar"), QStringLiteral("bg"), QStringLiteral("da"), QStringLiteral("de"),
            QStringLiteral("el"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"),
            QStringLiteral("hi"), QStringLiteral("hr"), QStringLiteral("it"), QStringLiteral("nl"),
            QStringLiteral("pl"), QStringLiteral("pt"), QStringLiteral("sk"), QStringLiteral("sl"),
            QStringLiteral("sq"), QStringLiteral("sr"), QStringLiteral("th"), QStringLiteral("tr"),
            QStringLiteral("uk"),
    };
    return codes;
}

// The ISO 639 code of a QLocale language ("pt", "sr"), lower-case.
QString languageCodeOf(const QLocale &locale)
{
    // C and AnyLanguage have no ISO code; the empty result is not in translatedLanguages, so
    // catalogueCode gives an empty string for such a locale.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return {};
    return QLocale::languageToCode(locale.language()).toLower();
}

} // namespace

const QStringList &LanguageCodes::startupCodes()
{
    // The same languages in the same order as supportedLocales, plus 'pt_BR' as its own entry;
    // startupLanguageCode returns 'pt_BR' before this check, so the check only decides plain
    // codes.
    static const QStringList codes = {
            QStringLiteral("ar"), QStringLiteral("fr"), QStringLiteral("pt_BR"),
            QStringLiteral("es"), QStringLiteral("th"), QStringLiteral("tr"),
            QStringLiteral("el"), QStringLiteral("sk"), QStringLiteral("da"),
            QStringLiteral("en"), QStringLiteral("it"), QStringLiteral("sr"),
            QStringLiteral("hi"), QStringLiteral("de"), QStringLiteral("pl"),
            QStringLiteral("pt"), QStringLiteral("sq"), QStringLiteral("sl"),
            QStringLiteral("bg"), QStringLiteral("uk"), QStringLiteral("nl"),
            QStringLiteral("hr"),
    };
    return codes;
}

QString LanguageCodes::normalizedLanguage(const QString &language)
{
    const QString code = language.trimmed().toLower();
    return deprecatedLanguages().value(code, code);
}

QString LanguageCodes::normalizedTerritory(const QString &territory)
{
    const QString code = territory.trimmed().toUpper();
    return deprecatedTerritories().value(code, code);
}

QString LanguageCodes::startupLanguageCode(const QString &systemLocaleName)
{
    // "de_DE.UTF-8@euro": the encoding and the modifier say nothing about the language.
    QString name = systemLocaleName.trimmed();
    // indexOf gives -1 when there is no dot, and left(-1) keeps the whole string, so
    // 'de_DE.UTF-8@euro' becomes 'de_DE' while 'de_DE' stays as it is.
    name = name.left(name.indexOf(QLatin1Char('.')));
    name = name.left(name.indexOf(QLatin1Char('@')));
    // Splits on both '_' and '-', so 'pt_BR' and 'pt-BR' give the same parts; SkipEmptyParts drops
    // the empty piece between doubled separators.
    static const QRegularExpression separators(QStringLiteral("[_-]"));
    const QStringList parts = name.split(separators, Qt::SkipEmptyParts);
    // 'C.UTF-8' was cut to 'C' above and also gives English; these comparisons are case-sensitive.
    if (parts.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QStringLiteral("en");

    const QString language = normalizedLanguage(parts.first());
    // The territory is the first part after the language that is not a four-letter script.
    QString territory;
    // For 'sr_Latn_RS' the parts are sr, Latn, RS: 'Latn' has four letters and is skipped, so the
    // territory is 'RS'; with no such part it stays empty.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts.at(i).size() != 4) {
            territory = normalizedTerritory(parts.at(i));
            break;
        }
    }
    // Because the territory was upper-cased, 'pt-br' also gives 'pt_BR', while 'pt_PT' falls
    // through to plain 'pt'.
    if (language == QLatin1String("pt") && territory == QLatin1String("BR"))
        return QStringLiteral("pt_BR");
    // An unsupported language gives an empty string, not English: 'ja_JP' gives '', and so does
    // 'iw_IL', which becomes 'he' but is not a startup code.
    return startupCodes().contains(language) ? language : QString();
}

QString LanguageCodes::systemStartupLanguageCode()
{
    return startupLanguageCode(QLocale::system().name());
}

const QList<QLocale> &LanguageCodes::supportedLocales()
{
    // localeForCode returns the first entry whose language matches, and the first entry, Arabic,
    // when none does.
    static const QList<QLocale> locales = {
            QLocale(QLocale::Arabic),
            QLocale(QLocale::French, QLocale::France),
            QLocale(QLocale::Portuguese, QLocale::Brazil),
            QLocale(QLocale::Spanish, QLocale::Spain),
            QLocale(QLocale::Thai, QLocale::Thailand),
            QLocale(QLocale::Turkish, QLocale::Turkey),
            QLocale(QLocale::Greek, QLocale::Greece),
            QLocale(QLocale::Slovak, QLocale::Slovakia),
            QLocale(QLocale::Danish, QLocale::Denmark),
            QLocale(QLocale::English, QLocale::UnitedStates),
            QLocale(QLocale::Italian, QLocale::Italy),
            QLocale(QLocale::Serbian, QLocale::CyrillicScript, QLocale::Serbia),
            QLocale(QLocale::Hindi, QLocale::India),
            QLocale(QLocale::German, QLocale::Germany),
            QLocale(QLocale::Polish, QLocale::Poland),
            QLocale(QLocale::Portuguese, QLocale::Portugal),
            QLocale(QLocale::Albanian, QLocale::Albania),
            QLocale(QLocale::Slovenian, QLocale::Slovenia),
            QLocale(QLocale::Bulgarian, QLocale::Bulgaria),
            QLocale(QLocale::Ukrainian, QLocale::Ukraine),
            QLocale(QLocale::Dutch, QLocale::Netherlands),
            QLocale(QLocale::Croatian, QLocale::Croatia),
    };
    return locales;
}

QLocale LanguageCodes::localeForCode(const QString &code)
{
    // Trimmed and lowered, so 'PT_BR' and ' pt_BR ' both reach the Brazilian branch.
    const QString lower = code.trimmed().toLower();
    const QList<QLocale> &locales = supportedLocales();
    if (lower == QLatin1String("pt_br"))
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    if (lower == QLatin1String("pt"))
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    // Withdrawn codes are renamed first; only bare language codes can match, so 'de_de' matches no
    // entry and takes the fallback.
    const QString language = normalizedLanguage(lower);
    if (!language.isEmpty()) {
        for (const QLocale &locale : locales) {
            if (languageCodeOf(locale) == language)
                return locale;
        }
    }
    // Empty, unknown and unsupported codes all end here.
    return locales.first();
}

QString LanguageCodes::catalogueCode(const QLocale &locale)
{
    const QString language = languageCodeOf(locale);
    // Brazilian Portuguese has its own catalogue; Portuguese of any other territory gives 'pt'.
    if (language == QLatin1String("pt") && locale.territory() == QLocale::Brazil)
        return QStringLiteral("pt_BR");
    // A language without a catalogue gives an empty string.
    return translatedLanguages().contains(language) ? language : QString();
}
