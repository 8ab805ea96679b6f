/*
 * Checks EnvFile::parse, which reads KEY=VALUE lines into a map. Values keep any later '=' signs,
 * double quotes around a value are dropped, spaces and CR line endings are trimmed, and lines
 * starting with '#' are skipped.
 */
#include "app/envfile.h"

#include <QTest>

class TestEnvFile : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("present");
        QTest::newRow("plain") << QByteArray("API_URL=http://a/b?x=1\n") << "API_URL" << "http://a/b?x=1" << true;
        QTest::newRow("quoted") << QByteArray("TMDB_KEY=\"k e y\"\n") << "TMDB_KEY" << "k e y" << true;
        // An empty value still makes the key present. A commented line does not, though both read
        // back as an empty string.
        QTest::newRow("empty value") << QByteArray("API_URL=\r\n") << "API_URL" << "" << true;
        QTest::newRow("comment") << QByteArray("#API_URL=x\n") << "API_URL" << "" << false;
        QTest::newRow("crlf and spaces") << QByteArray(" APP_VERSION = 1.2.3 \r\n") << "APP_VERSION" << "1.2.3" << true;
    }
    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QFETCH(bool, present);
        const auto values = EnvFile::parse(text);
        QCOMPARE(values.contains(key), present);
        // value() gives an empty string for an absent key, so absent rows expect "".
        QCOMPARE(values.value(key), expected);
    }
};

QTEST_GUILESS_MAIN(TestEnvFile)
#include "tst_envfile.moc"
