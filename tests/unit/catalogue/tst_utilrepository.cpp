/*
 * Checks UtilRepository's formatting and test helpers. The static functions are called directly.
 * The time-format and lock-code getters run on a StorageFixture's storage, so a core-data value
 * saved there changes their next result. The checks slot switches the process-wide
 * parentalControlEnabled flag and sets it back to true before it returns.
 */
#include "core/processvalues.h"
#include "l10n/utilrepository.h"
#include "storagefixture.h"

#include <QDateTime>
#include <QTest>

class TestUtilRepository : public QObject
{
    Q_OBJECT
private slots:
    void timeText_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("expected");
        // The hour field appears only from one hour up: 3725 s is 1 h 2 min 5 s, while 125 s keeps
        // the two-field minutes and seconds form.
        QTest::newRow("hours") << qint64(3725) << "01 : 02 : 05";
        QTest::newRow("minutes") << qint64(125) << "02 : 05";
        QTest::newRow("under a minute") << qint64(59) << "00 : 59";
        // 360000 s is 100 hours, so the hour field can grow past two digits.
        QTest::newRow("long") << qint64(360000) << "100 : 00 : 00";
    }

    void timeText()
    {
        QFETCH(qint64, seconds);
        QTEST(UtilRepository::getTimeStrFromSeconds(seconds), "expected");
    }

    void timesFollowTheSetting()
    {
        StorageFixture store;
        UtilRepository util(store.storage);
        // A QDateTime built from a date and a time is in local time, so the stamp is 20:05 on that
        // day in the machine's own zone.
        const qint64 stamp = QDateTime(QDate(2024, 5, 1), QTime(20, 5)).toSecsSinceEpoch();
        // With no time-format stored, the 12-hour pattern with AM/PM is in effect.
        QCOMPARE(util.getTimeFormat(), QStringLiteral("hh:mm AP"));
        QCOMPARE(util.getProgramTime(QString::number(stamp)), QStringLiteral("08:05 PM"));
        // The same util object gives the 24-hour text on its next call, so the setting is not
        // fixed when util is constructed.
        store.storage->saveCoreData(QStringLiteral("time-format"), QStringLiteral("24-hour"));
        QCOMPARE(util.getProgramTime(QString::number(stamp)), QStringLiteral("20:05"));
        // Text that is not a number gives an empty string, not a time.
        QCOMPARE(util.getProgramTime(QStringLiteral("soon")), QString());
        QCOMPARE(util.getDateFromStamp(QString::number(stamp), QStringLiteral("yyyy-MM-dd")),
                 QStringLiteral("2024-05-01"));
        // A date-time text is also accepted and cut to its date, and the format argument has no
        // effect on it here.
        QCOMPARE(util.getDateFromStamp(QStringLiteral("2024-05-01 20:00:00"), QStringLiteral("x")),
                 QStringLiteral("2024-05-01"));
        QCOMPARE(util.getDateFromStamp(QStringLiteral("tomorrow"), QStringLiteral("x")), QString());

        // This is the lock code returned before any lock-code value has been saved.
        QCOMPARE(util.getLockCode(), QStringLiteral("5937"));
        store.storage->saveCoreData(QStringLiteral("lock-code"), QStringLiteral("1234"));
        QCOMPARE(util.getLockCode(), QStringLiteral("1234"));
    }

    void checks()
    {
        // The lists compare as sets, so duplicates and order do not matter, but an element on only
        // one side makes them unequal.
        QVERIFY(UtilRepository::isEqualLists({"a", "b", "b"}, {"b", "a"}));
        QVERIFY(!UtilRepository::isEqualLists({"a"}, {"a", "c"}));
        // The extension match ignores letter case and any earlier dots in the file name.
        QVERIFY(UtilRepository::isVideoFile(QStringLiteral("/x/Film.Part.MP4")));
        QVERIFY(!UtilRepository::isVideoFile(QStringLiteral("notes.txt")));

        processValues().parentalControlEnabled = true;
        QVERIFY(UtilRepository::isAdult(QStringLiteral("Adults Only")));
        QVERIFY(UtilRepository::isAdult(QStringLiteral("XXX Gold")));
        QVERIFY(!UtilRepository::isAdult(QStringLiteral("News")));
        // With parental control off, no title counts as adult, even one that matched a moment
        // earlier.
        processValues().parentalControlEnabled = false;
        QVERIFY(!UtilRepository::isAdult(QStringLiteral("XXX Gold")));
        processValues().parentalControlEnabled = true;

        // Valid Base64 is decoded and the bytes are read as UTF-8.
        QCOMPARE(UtilRepository::decodeBase64(QStringLiteral("w4dhbmFs")),
                 QString::fromUtf8("Çanal"));
        // Text that is not taken as Base64 comes back unchanged instead of as an empty string.
        QCOMPARE(UtilRepository::decodeBase64(QStringLiteral("Plain title!")),
                 QStringLiteral("Plain title!"));
        QCOMPARE(UtilRepository::decodeBase64(QStringLiteral("/w==")), QStringLiteral("/w=="));
    }
};

QTEST_GUILESS_MAIN(TestUtilRepository)
#include "tst_utilrepository.moc"
