/*
 * Opens a box by locking it, recovering an interrupted compaction and scanning its frame file into
 * memory, then serves every read from memory while writes are queued for a BoxWriter. Each put or
 * remove changes m_contents at once. m_pending records each such key's newest sequence and its
 * on-disk value. applyFinished, run on the owning thread through a queued call on m_context, then
 * either rolls a failed write back or records the committed value. m_deleted counts superseded
 * frames and triggers compaction jobs that carry a snapshot. close destroys the writer before the
 * context and the lock.
 */
#include "box.h"

#include "storage/boxframe.h"
#include "storage/boxlock.h"
#include "storage/boxwriter.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <cstdio>

namespace {

QString boxFile(const QString &directory, const QString &name, const char *suffix)
{
    return directory + QLatin1Char('/') + name + QLatin1String(suffix);
}

struct FrameSpan
{
    BoxFrame::Kind kind;
    QByteArrayView bytes;
};

} // namespace

std::shared_ptr<Box::Loaded> Box::load(const QString &directory, const QString &name)
{
    auto loaded = std::make_shared<Loaded>();
    loaded->name = name;
    loaded->directory = directory;
    if (!QDir().mkpath(directory)) {
        loaded->error = QStringLiteral("Cannot create the directory %1.").arg(directory);
        return loaded;
    }
    std::unique_ptr<BoxLock> lock
            = BoxLock::acquire(boxFile(directory, name, ".lock"), &loaded->error);
    if (!lock)
        return loaded;

    const QString hivePath = boxFile(directory, name, ".hive");
    const QString compactPath = boxFile(directory, name, ".hivec");
    // A compaction interrupted before its rename left the old file whole; one interrupted
    // between removing the old file and renaming (possible on some systems) left only the new.
    if (QFile::exists(compactPath)) {
        if (!QFile::exists(hivePath))
            QFile::rename(compactPath, hivePath);
        else
            QFile::remove(compactPath);
    }

    QFile file(hivePath);
    if (!file.open(QIODevice::ReadWrite)) {
        loaded->error = QStringLiteral("Cannot open %1: %2.").arg(hivePath, file.errorString());
        return loaded;
    }
    // Mapping spares a copy of the whole file; reading it is the fallback.
    const qint64 fileSize = file.size();
    QByteArray readData;
    QByteArrayView data;
    // A zero-length file is not mapped, so it takes the readAll path and yields empty data, which
    // decodes straight to end.
    uchar *mapped = fileSize > 0 ? file.map(0, fileSize) : nullptr;
    if (mapped) {
        data = QByteArrayView(mapped, fileSize);
    } else {
        readData = file.readAll();
        // A short read counts as a failure, not as a damaged tail to repair.
        if (readData.size() != fileSize) {
            loaded->error = QStringLiteral("Cannot read %1: %2.").arg(hivePath, file.errorString());
            return loaded;
        }
        data = readData;
    }

    // First find the latest frame of every key, then decode only the values that are live.
    QHash<QString, FrameSpan> textSpans;
    QHash<quint32, FrameSpan> integerSpans;
    qsizetype frames = 0;
    qsizetype offset = 0;
    BoxFrame frame;
    BoxFrame::Status status;
    // Each frame replaces its key's span, so later frames win, and a deletion frame drops the
    // span. Example: put a, put a, remove a leaves no span and counts 3 frames.
    while ((status = BoxFrame::decode(data, offset, &frame, &loaded->error))
           == BoxFrame::Status::ok) {
        ++frames;
        offset += frame.length;
        if (frame.integerKey) {
            if (frame.kind == BoxFrame::Kind::deletion)
                integerSpans.remove(frame.integer);
            else
                integerSpans.insert(frame.integer, {frame.kind, frame.valueBytes});
        } else {
            if (frame.kind == BoxFrame::Kind::deletion)
                textSpans.remove(frame.textKey);
            else
                textSpans.insert(frame.textKey, {frame.kind, frame.valueBytes});
        }
    }
    // A refused frame fails the whole load with decode's error text; the local lock is released
    // when it goes out of scope.
    if (status == BoxFrame::Status::error)
        return loaded;

    auto toValue = [](const FrameSpan &span) {
        // A null frame becomes a null value with empty text, which text() reports as absent.
        return span.kind == BoxFrame::Kind::null ? BoxValue {QString(), true}
                                                 : BoxValue {QString::fromUtf8(span.bytes), false};
    };
    loaded->contents.text.reserve(textSpans.size());
    for (auto it = textSpans.cbegin(); it != textSpans.cend(); ++it)
        loaded->contents.text.insert(it.key(), toValue(it.value()));
    for (auto it = integerSpans.cbegin(); it != integerSpans.cend(); ++it)
        loaded->contents.integer.insert(it.key(), toValue(it.value()));
    // The spans and data point into the mapping or readData, so they are dropped before the
    // mapping is released.
    textSpans.clear();
    integerSpans.clear();
    data = {};
    readData.clear();
    if (mapped)
        file.unmap(mapped); // before any resize: a mapped file cannot shrink everywhere

    if (status == BoxFrame::Status::damaged) {
        std::fputs("Recovering corrupted box.\n", stderr);
        std::fflush(stderr);
        // Truncating at offset keeps every frame before the damage; those frames were already
        // loaded above.
        if (!file.resize(offset)) {
            loaded->error
                    = QStringLiteral("Cannot repair %1: %2.").arg(hivePath, file.errorString());
            loaded->contents = {};
            return loaded;
        }
    }
    file.close();

    // Every frame in the file that is not the live one of its key is a deleted entry.
    loaded->deleted = frames - loaded->contents.size();
    loaded->fileEnd = offset;
    // The lock moves into the result only on full success, so every early return above releases
    // it.
    loaded->lock = std::move(lock);
    return loaded;
}

Box::Box(Loaded &&loaded)
    : m_name(loaded.name)
    , m_directory(loaded.directory)
    , m_contents(std::move(loaded.contents))
    , m_deleted(loaded.deleted)
    , m_context(std::make_unique<QObject>())
    , m_lock(std::move(loaded.lock))
{
    // The writer's callback only queues applyFinished onto context's thread; once close() destroys
    // m_context, notices still queued for it are discarded.
    QObject *context = m_context.get();
    m_writer = std::make_unique<BoxWriter>(
            boxFile(m_directory, m_name, ".hive"), boxFile(m_directory, m_name, ".hivec"),
            loaded.fileEnd, [this, context] {
                QMetaObject::invokeMethod(
                        context, [this] { applyFinished(); }, Qt::QueuedConnection);
            });
}

Box::~Box()
{
    close();
}

QString Box::filePath() const
{
    return boxFile(m_directory, m_name, ".hive");
}

bool Box::contains(const QString &key) const
{
    return m_contents.text.contains(key);
}

std::optional<QString> Box::text(const QString &key) const
{
    const auto it = m_contents.text.constFind(key);
    if (it == m_contents.text.cend() || it->isNull)
        return std::nullopt;
    return it->text;
}

QStringList Box::keys() const
{
    return m_contents.text.keys();
}

bool Box::put(const QString &key, const QString &value)
{
    if (!m_writer || BoxFrame::textKeyField(key).isEmpty())
        return false;
    queue(key, BoxValue {value, false});
    return true;
}

bool Box::remove(const QString &key)
{
    if (!m_writer || BoxFrame::textKeyField(key).isEmpty())
        return false;
    // Removing an absent key succeeds without queuing a deletion frame, so it adds nothing to
    // m_deleted.
    if (!m_contents.text.contains(key))
        return true;
    queue(key, std::nullopt);
    return true;
}

void Box::queue(const QString &key, std::optional<BoxValue> value)
{
    const quint64 sequence = ++m_sequence;
    auto current = m_contents.text.find(key);
    const bool existed = current != m_contents.text.end();

    auto pending = m_pending.find(key);
    // Only the first write of a key since it was last settled records committed, which is the
    // value the file held before any of these writes.
    if (pending == m_pending.end())
        pending = m_pending.insert(key, {0, existed ? std::optional(*current) : std::nullopt});
    pending->latest = sequence;

    BoxJob job;
    job.sequence = sequence;
    job.key = key;
    if (value) {
        job.kind = BoxJob::Kind::put;
        job.value = *value;
        if (existed)
            *current = std::move(*value);
        else
            m_contents.text.insert(key, std::move(*value));
        // Overwriting an existing key supersedes one frame in the file.
        if (existed)
            ++m_deleted;
    } else {
        job.kind = BoxJob::Kind::remove;
        m_contents.text.erase(current);
        m_deleted += 2; // the removed entry and the deletion frame itself
    }
    m_writer->enqueue(std::move(job));
    checkCompaction();
}

void Box::checkCompaction()
{
    // Example: 100 live entries with 61 deleted passes both tests (61 > 60, ratio 0.61) and
    // compacts, while 1000 live with 100 deleted gives a ratio of 0.1 and waits; with no live
    // entries, any count above 60 compacts.
    if (m_deleted <= compactionMinimumDeleted)
        return;
    const qsizetype live = m_contents.size();
    if (live > 0 && double(m_deleted) / double(live) <= compactionMinimumRatio)
        return;

    BoxJob job;
    job.kind = BoxJob::Kind::compact;
    job.sequence = ++m_sequence;
    job.snapshot = m_contents; // shares the data until either side changes it
    job.knownFailure = m_knownFailure;
    job.deletedAtSnapshot = m_deleted;
    // Counting starts again at once, so a long run of writes compacts again without waiting
    // for this compaction to be reported.
    m_deleted = 0;
    m_writer->enqueue(std::move(job));
}

void Box::applyFinished()
{
    if (!m_writer)
        return;
    for (BoxJob &job : m_writer->takeFinished()) {
        if (job.kind == BoxJob::Kind::compact) {
            if (!job.succeeded)
                m_deleted += job.deletedAtSnapshot; // the old frames are still in the file
            continue;
        }
        if (!job.succeeded) {
            ++m_failedWrites;
            m_failedSinceFlush = true;
            m_knownFailure = std::max(m_knownFailure, job.sequence);
        }
        // Without a pending entry the key has already been settled, so this outcome changes
        // nothing in memory.
        auto pending = m_pending.find(job.key);
        if (pending == m_pending.end())
            continue;
        // Example: a key written at sequences 5 and 7. If 5 succeeds, its value becomes committed,
        // and if 7 then fails, that value is restored. If 5 fails instead, the key keeps 7's
        // value, because 5 is not the latest.
        const bool latest = pending->latest == job.sequence;
        if (job.succeeded) {
            if (latest)
                m_pending.erase(pending);
            else
                pending->committed = job.kind == BoxJob::Kind::put
                        ? std::optional(std::move(job.value))
                        : std::nullopt;
        } else if (latest) {
            if (pending->committed)
                m_contents.text.insert(job.key, *pending->committed);
            else
                m_contents.text.remove(job.key);
            m_pending.erase(pending);
        }
    }
}

bool Box::flush()
{
    if (!m_writer)
        return true;
    m_writer->waitUntilIdle();
    // This applies the outcomes directly instead of waiting for the queued notice.
    applyFinished();
    // exchange reads and clears the flag in one step, so the next flush reports only later
    // failures.
    return !std::exchange(m_failedSinceFlush, false);
}

void Box::close()
{
    if (!m_writer)
        return;
    m_writer.reset(); // writes what is queued and stops the thread
    m_context.reset(); // drops notices still on their way
    // The lock goes only after the writer has finished, so no other process can open the box while
    // queued writes are still being made.
    m_lock.reset();
    m_contents = {};
    m_pending.clear();
}
