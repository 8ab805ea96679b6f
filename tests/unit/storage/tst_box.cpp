/*
 * Tests Box, a per-name key/value store that keeps its entries as checksummed frames in a .hive
 * file under a home directory, opened and closed through BoxStore. init gives each test a fresh
 * temporary home, and cleanup closes every box before deleting that home. framesOf decodes the raw
 * file with BoxFrame::decode, so tests can check exactly what was written. textFrame and
 * BoxFrame::encode build damaged or foreign files by hand. Cases that need a second process run
 * this same executable with --box-helper: main hands those runs to runHelper, which opens the box,
 * puts entries, prints them sorted and exits without flushing.
 */
#include "storage/box.h"
#include "storage/boxframe.h"
#include "storage/boxstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cstdio>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// When this is argv[1], main runs the helper instead of the test suite.
const char *const helperFlag = "--box-helper";

// Builds the bytes of one text entry, so tests can write box files by hand.
QByteArray textFrame(const QString &key, const QString &value)
{
    const BoxValue boxValue {value};
    return BoxFrame::encode(BoxFrame::textKeyField(key), &boxValue);
}

// A missing or unreadable file gives an empty array.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return only from this helper, so a failure is recorded but the calling test
// carries on.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

// Every frame of a box file, decoded as "key=value" ("#n" for integer keys, "~" for null, "-"
// for deletions), in file order.
QStringList framesOf(const QString &path)
{
    const QByteArray data = readFile(path);
    QStringList frames;
    BoxFrame frame;
    qsizetype offset = 0;
    // Stops at the first frame that does not decode as ok, so a damaged tail simply ends the list.
    while (BoxFrame::decode(data, offset, &frame) == BoxFrame::Status::ok) {
        const QString key
                = frame.integerKey ? QStringLiteral("#%1").arg(frame.integer) : frame.textKey;
        switch (frame.kind) {
        case BoxFrame::Kind::text:
            frames << key + u'=' + QString::fromUtf8(frame.valueBytes);
            break;
        case BoxFrame::Kind::null:
            frames << key + QStringLiteral("=~");
            break;
        case BoxFrame::Kind::deletion:
            frames << key + QStringLiteral("=-");
            break;
        }
        // length spans the whole frame, so offset lands on the start of the next one.
        offset += frame.length;
    }
    return frames;
}

// The helper process: opens a box, puts the entries given as "key=value" or "key*count" (count
// times "x"), prints the text entries, sorted, one "key=value" a line, and ends without flushing.
int runHelper(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // argv holds the program, the flag, the home and the box name; with fewer than four arguments
    // the helper exits with 3.
    if (argc < 4)
        return 3;
    BoxStore::setHome(QString::fromLocal8Bit(argv[2]));
    const BoxOpenResult result = BoxStore::open(QString::fromLocal8Bit(argv[3]));
    if (!result.box) {
        std::fprintf(stderr, "%s\n", qPrintable(result.error));
        // Exit code 2 with the error on stderr is what secondProcessIsRefused expects.
        return 2;
    }
    for (int i = 4; i < argc; ++i) {
        const QString entry = QString::fromLocal8Bit(argv[i]);
        // Only a '*' after at least one character means repetition: "big*3" puts three 'x' under
        // "big".
        const qsizetype repeat = entry.indexOf(u'*');
        if (repeat > 0)
            result.box->put(entry.left(repeat), QString(entry.mid(repeat + 1).toInt(), u'x'));
        else
            result.box->put(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    }
    QStringList keys = result.box->keys();
    keys.sort();
    for (const QString &key : keys) {
        // Entries with no text value, such as nulls, print as "~".
        QString value = result.box->text(key).value_or(QStringLiteral("~"));
        // Long values are summarised, so a value of 30000000 'x' prints as "<30000000
        // characters>".
        if (value.size() > 64)
            value = QStringLiteral("<%1 characters>").arg(value.size());
        std::printf("%s=%s\n", qPrintable(key), qPrintable(value));
    }
    // Returns without closing or flushing the box, so the test sees only what reaches the disk on
    // its own.
    return 0;
}

struct HelperRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs this executable as the helper. If it does not finish within 30 s, exitCode stays -1 and
// both outputs stay empty.
HelperRun runHelperProcess(const QString &home, const QString &name,
                           const QStringList &entries = {})
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  QStringList {QString::fromLatin1(helperFlag), home, name} + entries);
    HelperRun run;
    if (!process.waitForFinished(30000))
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

class TstBox : public QObject
{
    Q_OBJECT

private:
    // Recreated in init for every test, so each test starts from an empty home.
    QTemporaryDir *m_dir = nullptr;
    QString home() const { return m_dir->path() + QStringLiteral("/localData"); }
    QString hive(const QString &name) const
    {
        return home() + u'/' + name + QStringLiteral(".hive");
    }

    // Logs the refusal and returns a null pointer, which the test's own checks then catch.
    std::shared_ptr<Box> open(const QString &name)
    {
        const BoxOpenResult result = BoxStore::open(name);
        if (!result.box)
            qWarning() << result.error;
        return result.box;
    }

    // Closing first makes open read the file again instead of returning the box that is still
    // held.
    std::shared_ptr<Box> reopen(const QString &name)
    {
        BoxStore::close(name);
        return open(name);
    }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        BoxStore::setHome(home()); // created on first open
    }

    void cleanup()
    {
        // Boxes are closed before their directory is removed.
        BoxStore::closeAll();
        delete m_dir;
    }

    void opensEmptyAndMissingFiles()
    {
        // A missing file is created on open and starts empty.
        auto fresh = open(QStringLiteral("fresh"));
        QVERIFY(fresh);
        QCOMPARE(fresh->size(), 0);
        QVERIFY(QFile::exists(hive("fresh")));

        // A zero-byte file also opens as an empty box.
        writeFile(hive("empty"), QByteArray());
        auto empty = open(QStringLiteral("empty"));
        QVERIFY(empty);
        QCOMPARE(empty->size(), 0);
        QVERIFY(!empty->text(QStringLiteral("any")));
    }

    void namesAreLowerCasedAndOpenedOnce()
    {
        auto box = open(QStringLiteral("Mixed-Case"));
        QVERIFY(box);
        QCOMPARE(box->name(), QStringLiteral("mixed-case"));
        QVERIFY(QFile::exists(hive("mixed-case")));
        // An open name differing only in case returns the same shared instance.
        QCOMPARE(open(QStringLiteral("MIXED-case")), box);
    }

    void refusesNamesThatLeaveTheHome_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << "../outside";
        QTest::newRow("nested") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("dots") << "..";
        // The empty name is refused as well.
        QTest::newRow("empty") << "";
    }

    void refusesNamesThatLeaveTheHome()
    {
        QFETCH(QString, name);
        const BoxOpenResult result = BoxStore::open(name);
        QVERIFY(!result.box);
        QVERIFY(!result.error.isEmpty());
    }

    void writesAreVisibleAtOnceAndSurviveReopening()
    {
        auto box = open(QStringLiteral("plain"));
        QVERIFY(box->put(QStringLiteral("a"), QStringLiteral("1")));
        QVERIFY(box->put(QStringLiteral("é€"), QStringLiteral("ünï")));
        // An empty string is stored as a value and later reads back as "", not as missing.
        QVERIFY(box->put(QStringLiteral("empty"), QString()));
        QCOMPARE(box->text(QStringLiteral("a")), QStringLiteral("1"));
        QVERIFY(box->remove(QStringLiteral("a")));
        QVERIFY(!box->text(QStringLiteral("a")));
        // A 256-character key is refused.
        QVERIFY(!box->put(QString(256, u'k'), QStringLiteral("too long a key")));

        box = reopen(QStringLiteral("plain"));
        QVERIFY(box);
        QCOMPARE(box->text(QStringLiteral("é€")), QStringLiteral("ünï"));
        QCOMPARE(box->text(QStringLiteral("empty")), QString(""));
        QVERIFY(!box->contains(QStringLiteral("a")));
        // Two entries remain: "é€" and "empty", since "a" was removed.
        QCOMPARE(box->size(), 2);
    }

    void closedBoxRefusesWrites()
    {
        auto box = open(QStringLiteral("closing"));
        box->put(QStringLiteral("k"), QStringLiteral("v"));
        // After close, the caller's pointer is still valid, but the box refuses reads and writes,
        // and its lock file is gone.
        QVERIFY(BoxStore::close(QStringLiteral("closing")));
        QVERIFY(!box->isOpen());
        QVERIFY(!box->put(QStringLiteral("k"), QStringLiteral("w")));
        QVERIFY(!box->text(QStringLiteral("k")));
        QVERIFY(!QFile::exists(home() + QStringLiteral("/closing.lock")));
        // The file holds only the write made before the close.
        QCOMPARE(framesOf(hive("closing")), QStringList {"k=v"});
    }

    void manyWritesKeepTheirOrder()
    {
        // Puts and removals over a few keys, enough to compact several times on the way.
        QMap<QString, QString> expected;
        auto box = open(QStringLiteral("order"));
        // A fixed seed makes the sequence the same on every run.
        QRandomGenerator random(7);
        // 5000 operations over 40 keys, of which about one in six is a removal.
        for (int i = 0; i < 5000; ++i) {
            const QString key = QStringLiteral("key%1").arg(random.bounded(40));
            if (random.bounded(6) == 0) {
                box->remove(key);
                expected.remove(key);
            } else {
                const QString value
                        = QStringLiteral("value %1 ").arg(i).repeated(random.bounded(1, 20));
                box->put(key, value);
                expected.insert(key, value);
            }
        }
        QVERIFY(box->flush());
        // Staying below 5000 * 40 = 200000 bytes depends on compaction having dropped superseded
        // frames.
        QVERIFY(QFileInfo(hive("order")).size() < 5000 * 40);

        box = reopen(QStringLiteral("order"));
        QCOMPARE(box->size(), expected.size());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(box->text(it.key()), it.value());
    }

    void damagedTailIsCutOff_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<bool>("secondKept");

        const QByteArray second = textFrame(QStringLiteral("b"), QStringLiteral("2"));
        const QByteArray third = textFrame(QStringLiteral("c"), QStringLiteral("3"));
        QByteArray badCrc = second;
        // Flips the low bit of the second-to-last byte, inside the trailing 4-byte checksum of
        // "b".
        badCrc[badCrc.size() - 2] = char(badCrc.at(badCrc.size() - 2) ^ 1);
        char length[4];

        // The "c" frame is cut 3 bytes short.
        QTest::newRow("cut in the last frame") << second + third.left(third.size() - 3) << true;
        // Two bytes cannot hold the 4-byte length field.
        QTest::newRow("cut in the length") << second + third.left(2) << true;
        // Recovery stops at the bad "b" frame, so the good "c" frame after it is lost as well.
        QTest::newRow("bad checksum before a good frame") << badCrc + third << false;
        qToLittleEndian<quint32>(5, length);
        // The length 5 is below the minimum frame length of 8.
        QTest::newRow("length below 8") << second + QByteArray(length, 4) + "garbage" << true;
        qToLittleEndian<quint32>(4000, length);
        // The length 4000 runs past the end of the data.
        QTest::newRow("length past the end") << second + QByteArray(length, 4) + "garbage" << true;
    }

    void damagedTailIsCutOff()
    {
        QFETCH(QByteArray, tail);
        QFETCH(bool, secondKept);

        const QByteArray first = textFrame(QStringLiteral("a"), QStringLiteral("1"));
        const QByteArray second = textFrame(QStringLiteral("b"), QStringLiteral("2"));
        // The file is written before any open, so the home must be created here.
        QDir().mkpath(home());
        writeFile(hive("damaged"), first + tail);

        // Runs in a separate process so the recovery warning on its stderr can be checked.
        HelperRun run = runHelperProcess(home(), QStringLiteral("damaged"));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains(QLatin1String("Recovering corrupted box.")), qPrintable(run.err));
        QCOMPARE(run.out, secondKept ? QStringLiteral("a=1\nb=2\n") : QStringLiteral("a=1\n"));
        // The file is cut back to the last good frame.
        QCOMPARE(readFile(hive("damaged")), secondKept ? first + second : first);

        // Writing goes on from the last good frame; the next opening finds nothing to repair.
        auto box = open(QStringLiteral("damaged"));
        box->put(QStringLiteral("z"), QStringLiteral("9"));
        BoxStore::close(QStringLiteral("damaged"));
        run = runHelperProcess(home(), QStringLiteral("damaged"));
        // The second open is silent, meaning no repair was needed.
        QCOMPARE(run.err, QString());
        QVERIFY(run.out.endsWith(QLatin1String("z=9\n")));
    }

    void unsupportedKeyTypeRefusesTheBox()
    {
        // Builds one frame by hand: a 4-byte length field patched below, then the key and value
        // bytes.
        QByteArray frame = QByteArray(4, '\0') + "\x02\x01k" + "\x04" + QByteArray(4, '\0');
        // The length counts the 4 checksum bytes appended after the frame.
        qToLittleEndian<quint32>(frame.size() + 4, frame.data());
        char crc[4];
        // The checksum is valid, so the box can refuse the frame only because of its key type.
        qToLittleEndian(BoxFrame::checksum(frame), crc);
        const QByteArray data
                = textFrame(QStringLiteral("a"), QStringLiteral("1")) + frame + QByteArray(crc, 4);
        QDir().mkpath(home());
        writeFile(hive("foreign"), data);

        const BoxOpenResult result = BoxStore::open(QStringLiteral("foreign"));
        QVERIFY(!result.box);
        QCOMPARE(result.error, QString::fromLatin1(BoxFrame::unsupportedKeyTypeError));
        // The refusal leaves the file byte for byte as written and creates no lock.
        QCOMPARE(readFile(hive("foreign")), data);
        QVERIFY(!QFile::exists(home() + QStringLiteral("/foreign.lock")));
    }

    void interruptedCompaction_data()
    {
        QTest::addColumn<bool>("hiveLeft");
        QTest::addColumn<QString>("expected");
        // While the .hive file still exists, its value wins over the .hivec one.
        QTest::newRow("before the rename") << true << "old";
        // With only the .hivec file present, its content is taken.
        QTest::newRow("after removing the old file") << false << "compacted";
    }

    void interruptedCompaction()
    {
        QFETCH(bool, hiveLeft);
        QDir().mkpath(home());
        if (hiveLeft)
            writeFile(hive("cut"), textFrame(QStringLiteral("k"), QStringLiteral("old")));
        writeFile(home() + QStringLiteral("/cut.hivec"),
                  textFrame(QStringLiteral("k"), QStringLiteral("compacted")));

        auto box = open(QStringLiteral("cut"));
        QVERIFY(box);
        QTEST(*box->text(QStringLiteral("k")), "expected");
        // In both cases the .hivec file is removed on open.
        QVERIFY(!QFile::exists(home() + QStringLiteral("/cut.hivec")));
    }

    void compactionRule_data()
    {
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("overwrites");
        QTest::addColumn<bool>("compacted");

        // The first row is one key written 61 times: 60 deleted entries, not yet above 60.
        QTest::newRow("60 deleted") << 1 << 60 << false;
        QTest::newRow("61 deleted, one key") << 1 << 61 << true;
        QTest::newRow("61 deleted of 500 live") << 500 << 61 << false;
        QTest::newRow("75 deleted of 500 live") << 500 << 75 << false;
        QTest::newRow("76 deleted of 500 live") << 500 << 76 << true;
    }

    void compactionRule()
    {
        QFETCH(int, keys);
        QFETCH(int, overwrites);
        QFETCH(bool, compacted);

        auto box = open(QStringLiteral("compact"));
        for (int i = 0; i < keys; ++i)
            box->put(QStringLiteral("key%1").arg(i), QStringLiteral("first"));
        for (int i = 1; i <= overwrites; ++i)
            box->put(QStringLiteral("key0"), QStringLiteral("write %1").arg(i));
        QVERIFY(box->flush());

        // Each overwrite leaves one superseded frame until compaction clears them to 0.
        QCOMPARE(box->deletedEntries(), compacted ? 0 : overwrites);
        const QStringList frames = framesOf(hive("compact"));
        // A compacted file holds exactly one frame per key.
        QCOMPARE(frames.size(), compacted ? keys : keys + overwrites);
        QVERIFY(!QFile::exists(home() + QStringLiteral("/compact.hivec")));
        const QString last = QStringLiteral("key0=write %1").arg(overwrites);
        // The newest value of key0 appears exactly once, compacted or not.
        QCOMPARE(frames.count(last), 1);

        box = reopen(QStringLiteral("compact"));
        QCOMPARE(box->size(), keys);
        QCOMPARE(box->text(QStringLiteral("key0")), QStringLiteral("write %1").arg(overwrites));
    }

    void compactionKeepsEntriesItDoesNotWrite()
    {
        // Integer keys and null values come only from files written elsewhere.
        const BoxValue five {QStringLiteral("five")};
        const BoxValue null {QString(), true};
        QDir().mkpath(home());
        writeFile(hive("foreign"),
                  BoxFrame::encode(BoxFrame::integerKeyField(5), &five)
                          + BoxFrame::encode(BoxFrame::textKeyField(u"n"), &null));

        auto box = open(QStringLiteral("foreign"));
        QVERIFY(box->contains(QStringLiteral("n")));
        QVERIFY(!box->text(QStringLiteral("n")));
        for (int i = 0; i < 70; ++i)
            box->put(QStringLiteral("k"), QString::number(i));
        QVERIFY(box->flush());
        // Puts 0 to 60 supersede k 61 times, so the 61st superseded write triggers compaction with
        // k=61. Puts 62 to 69 then add 8 more superseded frames, and 69 - 61 = 8.
        QCOMPARE(box->deletedEntries(), 69 - 61);

        QStringList frames = framesOf(hive("foreign"));
        QCOMPARE(frames.size(), 3 + 69 - 61);
        // The first three frames are the compacted set; they are sorted because their order is not
        // checked.
        frames = frames.mid(0, 3);
        frames.sort();
        QCOMPARE(frames, (QStringList {"#5=five", "k=61", "n=~"}));
    }

    void secondProcessIsRefused()
    {
        auto box = open(QStringLiteral("shared"));
        box->put(QStringLiteral("mine"), QStringLiteral("1"));
        QVERIFY(box->flush());

        // While this process holds the box, the helper is refused with exit code 2 and an "in use"
        // message.
        HelperRun run = runHelperProcess(home(), QStringLiteral("shared"));
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(QLatin1String("in use")), qPrintable(run.err));

        // The refused process left the box as it was.
        box->put(QStringLiteral("later"), QStringLiteral("2"));
        QVERIFY(box->flush());
        QCOMPARE(framesOf(hive("shared")), (QStringList {"mine=1", "later=2"}));

        BoxStore::close(QStringLiteral("shared"));
        QVERIFY(!QFile::exists(home() + QStringLiteral("/shared.lock")));
        // Once the box is closed and its lock removed, the helper opens the box and lists the
        // entries sorted.
        run = runHelperProcess(home(), QStringLiteral("shared"));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("later=2\nmine=1\n"));
    }

    void writesReachTheDiskAtExit()
    {
        // The helper puts a 30000000-character value and exits without flushing; the later
        // "small=2" must win over "small=1".
        const HelperRun run = runHelperProcess(home(), QStringLiteral("exiting"),
                                               {"small=1", "big*30000000", "small=2"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!QFile::exists(home() + QStringLiteral("/exiting.lock")));
        auto box = open(QStringLiteral("exiting"));
        QCOMPARE(box->text(QStringLiteral("small")), QStringLiteral("2"));
        QCOMPARE(box->text(QStringLiteral("big"))->size(), 30000000);
    }

    void failedWriteRollsBack()
    {
#ifndef Q_OS_LINUX
        QSKIP("Needs a file size limit to make writes fail");
#else
        auto box = open(QStringLiteral("limited"));
        box->put(QStringLiteral("kept"), QStringLiteral("old"));
        box->put(QStringLiteral("replaced"), QStringLiteral("old"));
        QVERIFY(box->flush());
        const qint64 goodSize = QFileInfo(hive("limited")).size();

        // From here on the file cannot grow by more than a few bytes.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous = {};
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        // The limit allows 40 bytes past the current size, enough for the small "replaced=new"
        // frame but not for a 2 MiB value.
        limited.rlim_cur = rlim_t(goodSize + 40);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);

        // 2 << 20 = 2097152 characters.
        const QString big(2 << 20, u'x');
        box->put(QStringLiteral("kept"), big); // fails, and stays the newest write of the key
        box->put(QStringLiteral("new"), big); // fails: the key goes away again
        box->put(QStringLiteral("replaced"), big); // fails, but a newer write follows
        box->put(QStringLiteral("replaced"), QStringLiteral("new")); // fits
        // Before the flush, the pending value is already visible.
        QCOMPARE(box->text(QStringLiteral("kept")), big);
        const bool allWritten = box->flush();
        // The limit is restored before any check, because a failing QVERIFY returns early and
        // would otherwise leave the limit in place.
        setrlimit(RLIMIT_FSIZE, &previous);

        QVERIFY(!allWritten);
        // Three puts failed. The entry written only as a failed put disappears, a key whose newest
        // write failed goes back to its last stored value, and a later successful put keeps its
        // value.
        QCOMPARE(box->failedWrites(), 3u);
        QCOMPARE(box->text(QStringLiteral("kept")), QStringLiteral("old"));
        QVERIFY(!box->contains(QStringLiteral("new")));
        QCOMPARE(box->text(QStringLiteral("replaced")), QStringLiteral("new"));

        // The failed writes left nothing behind in the file, and writing works again.
        box->put(QStringLiteral("after"), QStringLiteral("ok"));
        QVERIFY(box->flush());
        // The file holds only the frames that were written successfully.
        QCOMPARE(framesOf(hive("limited")),
                 (QStringList {"kept=old", "replaced=old", "replaced=new", "after=ok"}));
#endif
    }

    void largeValueRoundTrip()
    {
        QString value;
        value.reserve(40 << 20);
        const QString piece = QStringLiteral("Channel ñ € 0123456789 abcdefghijklmnopqrstuvwxyz\n");
        // Grows to about 40 Mi / 1.1 characters. The multibyte characters in piece bring the UTF-8
        // size to at least 38 MiB, which the next line checks.
        while (value.size() < (40 << 20) / 1.1)
            value += piece;
        QVERIFY(value.toUtf8().size() >= 38 << 20);

        auto box = open(QStringLiteral("large"));
        box->put(QStringLiteral("saved-movies"), value);
        QCOMPARE(box->text(QStringLiteral("saved-movies"))->size(), value.size());
        QVERIFY(box->flush());

        box = reopen(QStringLiteral("large"));
        // Compared with == inside QVERIFY so that a failure does not print a 40 MiB string.
        QVERIFY(box->text(QStringLiteral("saved-movies")) == value);
    }
};

int main(int argc, char **argv)
{
    // Helper runs branch off before the test's QCoreApplication is created, because runHelper
    // creates its own.
    if (argc > 1 && qstrcmp(argv[1], helperFlag) == 0)
        return runHelper(argc, argv);
    QCoreApplication app(argc, argv);
    TstBox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_box.moc"
