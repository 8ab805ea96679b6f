/*
 * Checks the translation catalogues against a key list read from test data. Each supported
 * language's catalogue must translate every key, keep the English placeholders and differ from
 * English for most keys. The English catalogue must match the fixed wordings. Brazilian Portuguese
 * may differ from Portuguese only for the listed keys. initTestCase loads the keys and the English
 * catalogue once into members that the other slots read.
 */
#include "l10n/languagecodes.h"
#include "l10n/translations.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

namespace {

struct Key
{
    QByteArray id;
    QString english; // empty: the English wording is not fixed
};

QList<Key> readKeys()
{
    QList<Key> keys;
    QFile file(QStringLiteral(QAVORA_TEST_DATA "/l10n/keys.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    while (!file.atEnd()) {
        // chopped(1) drops the line's newline.
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Everything before the first '|' is the id, and the rest is the fixed English text, which
        // may be empty.
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        keys.append({line.left(bar).toUtf8(), line.mid(bar + 1)});
    }
    return keys;
}

QStringList placeholders(const QString &text)
{
    // A placeholder is '@' followed by lower-case letters. Sorting makes the comparison ignore
    // their order, so "@day of @version" gives [@day, @version].
    static const QRegularExpression placeholder(QStringLiteral("@[a-z]+"));
    QStringList found;
    for (const auto &match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

// Keys whose Brazilian text may differ from the Portuguese one.
const QList<QByteArray> brazilianKeys = {
        "aspect_rate",
        "cast",
        "enable_parent_control",
        "qavora_general_player",
        "language",
        "length",
        "pip_position",
        "pip_setting",
        "pip_setting_title",
        "pip_size",
        "playlist_already_expired",
        "playlist_in_days_expired",
        "update_descr",
};

QString translate(const QTranslator &translator, const QByteArray &id)
{
    // The ids are looked up with an empty context.
    return translator.translate("", id.constData());
}

QStringList catalogueCodes()
{
    QStringList codes;
    for (const QLocale &locale : LanguageCodes::supportedLocales())
        codes.append(LanguageCodes::catalogueCode(locale));
    return codes;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_keys = readKeys();
        // 126 keys here and 22 catalogues below are fixed counts, so adding a key or a language
        // means updating them.
        QCOMPARE(m_keys.size(), 126);
        QVERIFY(m_english.load(Translations::cataloguePath(QStringLiteral("en"))));
    }

    void everyKeyTranslated_data()
    {
        QTest::addColumn<QString>("code");
        const QStringList codes = catalogueCodes();
        QCOMPARE(codes.size(), 22);
        QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), 22);
        for (const QString &code : codes)
            QTest::newRow(qPrintable(code)) << code;
    }

    // Every key has its own non-empty text in every catalogue, keeps the placeholders of the
    // English text and is not simply left in English.
    void everyKeyTranslated()
    {
        QFETCH(QString, code);
        QTranslator catalogue;
        QVERIFY2(catalogue.load(Translations::cataloguePath(code)), qPrintable(code));
        int sameAsEnglish = 0;
        for (const Key &key : std::as_const(m_keys)) {
            const QString text = translate(catalogue, key.id);
            const QString english = translate(m_english, key.id);
            QVERIFY2(!text.trimmed().isEmpty(), key.id);
            // A text with leading or trailing whitespace fails, even if it is otherwise non-empty.
            QCOMPARE(text, text.trimmed());
            QVERIFY2(placeholders(text) == placeholders(english), key.id);
            if (text == english)
                ++sameAsEnglish;
        }
        // Fewer than one key in five may equal the English text: with 126 keys, at most 25.
        if (code != QLatin1String("en"))
            QVERIFY2(sameAsEnglish * 5 < m_keys.size(), qPrintable(QString::number(sameAsEnglish)));
    }

    void englishTextsAreTheFixedOnes()
    {
        for (const Key &key : std::as_const(m_keys)) {
            if (!key.english.isEmpty())
                QCOMPARE(translate(m_english, key.id), key.english);
        }
        // Besides the fixed texts, these two keys must carry exactly one placeholder each.
        QCOMPARE(placeholders(translate(m_english, "update_descr")), QStringList {"@version"});
        QCOMPARE(placeholders(translate(m_english, "playlist_in_days_expired")),
                 QStringList {"@day"});
    }

    void brazilDiffersFromPortugalOnlyInItsKeys()
    {
        QTranslator portugal, brazil;
        QVERIFY(portugal.load(Translations::cataloguePath(QStringLiteral("pt"))));
        QVERIFY(brazil.load(Translations::cataloguePath(QStringLiteral("pt_BR"))));
        int differing = 0;
        for (const Key &key : std::as_const(m_keys)) {
            const bool same = translate(portugal, key.id) == translate(brazil, key.id);
            if (!brazilianKeys.contains(key.id))
                QVERIFY2(same, key.id);
            else if (!same)
                ++differing;
        }
        // At least one of the listed keys must actually differ from Portuguese.
        QVERIFY(differing > 0);
    }

private:
    QList<Key> m_keys;
    QTranslator m_english;
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
