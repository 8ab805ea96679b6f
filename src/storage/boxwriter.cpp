/*
 * Runs one background thread per writer that drains a queue guarded by a mutex. enqueue adds a job
 * and wakes the thread. run moves the whole queue into a batch and hands it to process, which
 * joins consecutive puts and removals into one append and runs compact jobs where they stand. Each
 * finished batch moves to m_finished, and the callback fires once until takeFinished resets
 * m_notified. m_end is the offset just past the last complete frame: appends go there, and a
 * failed write is cut back to it. compact writes a snapshot to a separate file, syncs it and
 * renames it over the hive file.
 */
#include "boxwriter.h"

#include "storage/boxframe.h"

#include <QFile>
#include <algorithm>
#include <filesystem>
#include <iterator>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Small frames are gathered into one write; a frame this large is written on its own.
constexpr qsizetype batchBytes = 1 << 20;

// Windows takes the wide path. Elsewhere QFile::encodeName gives the same file-name bytes QFile
// itself would use.
std::filesystem::path nativePath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Pushes the OS cache to the device so the compacted file is on disk before it replaces the hive
// file. The file is unbuffered, so no Qt buffer is left behind.
bool syncToDisk(QFile &file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

QByteArray encodeJob(const BoxJob &job)
{
    const QByteArray keyField = BoxFrame::textKeyField(job.key);
    // An empty key field means the key cannot be encoded. The empty frame returned here tells
    // process to fail just this job.
    if (keyField.isEmpty())
        return {};
    // A removal passes no value, so its frame carries only the key.
    return BoxFrame::encode(keyField, job.kind == BoxJob::Kind::put ? &job.value : nullptr);
}

} // namespace

BoxWriter::BoxWriter(const QString &hivePath, const QString &compactPath, qint64 fileEnd,
                     std::function<void()> finished)
    : m_hivePath(hivePath)
    , m_compactPath(compactPath)
    , m_end(fileEnd)
    , m_finishedCallback(std::move(finished))
{
    // The thread starts in the body, after every member has been initialised, so run never sees a
    // half-built object.
    m_thread = std::thread([this] { run(); });
}

BoxWriter::~BoxWriter()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock so run's wait predicate cannot miss it. run still writes out whatever
        // is queued before it exits.
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void BoxWriter::enqueue(BoxJob job)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(job));
    }
    m_wake.notify_one();
}

std::vector<BoxJob> BoxWriter::takeFinished()
{
    std::lock_guard lock(m_mutex);
    // Clearing the flag in the same locked step lets the next finished batch fire the callback
    // again. Batches that finish before then are appended silently, because a takeFinished call is
    // already pending.
    m_notified = false;
    return std::exchange(m_finished, {});
}

void BoxWriter::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    // The queue alone is not enough: m_busy covers a batch that has left the queue but is still
    // being written.
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void BoxWriter::run()
{
    for (;;) {
        std::vector<BoxJob> batch;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return !m_queue.empty() || m_stopping; });
            // Only stops once the queue is empty. Jobs queued before the destructor still get
            // processed first.
            if (m_queue.empty())
                break; // stopping, and everything is written
            batch.assign(std::make_move_iterator(m_queue.begin()),
                         std::make_move_iterator(m_queue.end()));
            m_queue.clear();
            // Stays set until the batch is moved to m_finished, so waitUntilIdle cannot return
            // mid-write.
            m_busy = true;
        }

        // Runs without the lock, so enqueue is never held up by disk I/O.
        process(batch);

        bool notify = false;
        {
            std::lock_guard lock(m_mutex);
            std::move(batch.begin(), batch.end(), std::back_inserter(m_finished));
            m_busy = false;
            // For example, if three batches finish before the owner calls takeFinished, the
            // callback runs only for the first.
            notify = !m_notified;
            m_notified = true;
            if (m_queue.empty())
                m_idle.notify_all();
        }
        // Called outside the lock, so a callback that reaches takeFinished cannot deadlock.
        if (notify && m_finishedCallback)
            m_finishedCallback();
    }
    // The file is closed on the writer thread, after the last write.
    m_file.reset();
}

void BoxWriter::process(std::vector<BoxJob> &jobs)
{
    size_t index = 0;
    while (index < jobs.size()) {
        // A compact job runs on its own, after every earlier job in the batch has been appended.
        // Dropping the snapshot frees that copy before the job is returned.
        if (jobs[index].kind == BoxJob::Kind::compact) {
            jobs[index].succeeded = compact(jobs[index]);
            jobs[index].snapshot.reset();
            ++index;
            continue;
        }

        // Gather the following puts and removals into one write.
        QByteArray buffer;
        std::vector<size_t> members;
        // Stops at a compact job or once the buffer reaches batchBytes (1 << 20). With 4096-byte
        // frames, 256 of them fill it exactly and the rest go into the next write. A single frame
        // larger than the limit still joins a smaller buffer.
        while (index < jobs.size() && jobs[index].kind != BoxJob::Kind::compact
               && buffer.size() < batchBytes) {
            BoxJob &job = jobs[index];
            QByteArray frame = encodeJob(job);
            // This job fails alone and is left out of the write. Raising m_lastFailure makes a
            // later compact whose snapshot includes this job refuse.
            if (frame.isEmpty()) {
                job.succeeded = false;
                m_lastFailure = std::max(m_lastFailure, job.sequence);
            } else {
                // The first frame is moved in rather than copied.
                if (buffer.isEmpty())
                    buffer = std::move(frame);
                else
                    buffer.append(frame);
                members.push_back(index);
            }
            ++index;
        }
        // When no job could be encoded there is nothing to write, and no members to mark.
        const bool written = buffer.isEmpty() || append(buffer);
        // All or nothing: every job in the write gets the same outcome.
        for (size_t member : members) {
            jobs[member].succeeded = written;
            if (!written)
                m_lastFailure = std::max(m_lastFailure, jobs[member].sequence);
        }
    }
}

bool BoxWriter::ensureOpen()
{
    // Opens lazily, and again after append drops the file.
    if (m_file)
        return true;
    auto file = std::make_unique<QFile>(m_hivePath);
    if (!file->open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    // Whatever lies past the last complete frame is the rest of a failed write.
    const qint64 size = file->size();
    if (size > m_end)
        file->resize(m_end);
    else
        m_end = size;
    m_file = std::move(file);
    return true;
}

bool BoxWriter::append(const QByteArray &bytes)
{
    if (!ensureOpen())
        return false;
    // Seeks to m_end on every write because the file may have been resized since the last one.
    if (m_file->seek(m_end) && m_file->write(bytes) == bytes.size()) {
        m_end += bytes.size();
        return true;
    }
    // Cut off the part that got through, so that later frames follow the last good one. When
    // even that fails, the file is reopened (and cut) before the next write.
    if (!m_file->resize(m_end))
        m_file.reset();
    return false;
}

bool BoxWriter::compact(const BoxJob &job)
{
    // A write that failed after the snapshot was taken is still in it: its value never reached
    // the disk and has been (or is about to be) rolled back, so this snapshot must not land.
    if (m_lastFailure > job.knownFailure || !job.snapshot)
        return false;

    // The snapshot goes to a separate file, so the hive file stays whole until the rename.
    QFile out(m_compactPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;

    QByteArray buffer;
    bool ok = true;
    // ok is sticky: after the first failed write every later frame is skipped. A frame of
    // batchBytes or more is written directly, after the pending buffer. An empty frame is left
    // out.
    auto writeFrame = [&](const QByteArray &frame) {
        if (!ok || frame.isEmpty())
            return;
        if (frame.size() >= batchBytes) {
            ok = (buffer.isEmpty() || out.write(buffer) == buffer.size())
                    && out.write(frame) == frame.size();
            buffer.clear();
            return;
        }
        buffer.append(frame);
        if (buffer.size() >= batchBytes) {
            ok = out.write(buffer) == buffer.size();
            buffer.clear();
        }
    };
    const BoxContents &contents = *job.snapshot;
    for (auto it = contents.text.cbegin(); it != contents.text.cend(); ++it)
        writeFrame(BoxFrame::encode(BoxFrame::textKeyField(it.key()), &it.value()));
    for (auto it = contents.integer.cbegin(); it != contents.integer.cend(); ++it)
        writeFrame(BoxFrame::encode(BoxFrame::integerKeyField(it.key()), &it.value()));
    if (ok && !buffer.isEmpty())
        ok = out.write(buffer) == buffer.size();
    // The data must be on disk before the rename makes it the hive file.
    ok = ok && syncToDisk(out);
    // Read before close because it becomes the new m_end.
    const qint64 compactSize = out.size();
    out.close();
    if (!ok) {
        // The partial file is deleted. The hive file and m_file are untouched, so appends continue
        // as before.
        out.remove();
        return false;
    }

    // Windows cannot replace a file that is open.
    m_file.reset();
    std::error_code error;
    // The error_code overload reports failure instead of throwing.
    std::filesystem::rename(nativePath(m_compactPath), nativePath(m_hivePath), error);
    if (error) {
        QFile::remove(m_compactPath);
        // Reopens the old hive file. ensureOpen cuts it back to m_end. If it fails, the next
        // append tries again.
        ensureOpen();
        return false;
    }
    m_end = compactSize;
    ensureOpen();
    return true;
}
