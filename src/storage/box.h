#pragma once

#include "storage/boxvalue.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class BoxLock;
class BoxWriter;
class QObject;

// An open box: every key and value in memory, the file kept up to date in the background.
//
// Reads never touch the disk. A write changes the memory at once and queues its frame for the
// box's writer thread; when that write fails, the key goes back to the value last known to be on
// disk, unless a newer write of the key has been made since. Used on one thread only (the one
// that opened it); obtained from BoxStore.
class Box
{
public:
    // What opening finds on disk; produced on any thread by load().
    struct Loaded
    {
        QString name;
        QString directory;
        QString error;
        std::unique_ptr<BoxLock> lock;
        BoxContents contents;
        qsizetype deleted = 0;
        qint64 fileEnd = 0;
    };

    // Locks the box and reads its file, repairing a damaged tail. On failure the result's
    // error is set and nothing is left locked.
    static std::shared_ptr<Loaded> load(const QString &directory, const QString &name);

    explicit Box(Loaded &&loaded);
    // Writes everything pending and closes.
    ~Box();

    Box(const Box &) = delete;
    Box &operator=(const Box &) = delete;

    QString name() const { return m_name; }
    QString filePath() const;
    bool isOpen() const { return m_writer != nullptr; }

    bool contains(const QString &key) const;
    // The text stored under key; nothing when the key is absent or holds no text.
    std::optional<QString> text(const QString &key) const;
    QStringList keys() const;
    qsizetype size() const { return m_contents.size(); }
    // Superseded and deleted entries since the last compaction.
    qsizetype deletedEntries() const { return m_deleted; }

    // False when the box is closed or the key has more than 255 bytes in UTF-8.
    bool put(const QString &key, const QString &value);
    bool remove(const QString &key);

    // Blocks until every write made so far reached the disk or failed, and applies the
    // outcomes. True when no write has failed since the previous flush.
    bool flush();
    // Writes that failed (and were rolled back) since the box was opened.
    quint64 failedWrites() const { return m_failedWrites; }

    // Writes everything pending, releases the lock and deletes the lock file. Afterwards reads
    // find nothing and writes are refused.
    void close();

    static constexpr qsizetype compactionMinimumDeleted = 60;
    static constexpr double compactionMinimumRatio = 0.15;

private:
    struct Pending
    {
        quint64 latest = 0;
        std::optional<BoxValue> committed; // the value on disk; nothing when absent there
    };

    void queue(const QString &key, std::optional<BoxValue> value);
    void applyFinished();
    void checkCompaction();

    QString m_name;
    QString m_directory;
    BoxContents m_contents;
    qsizetype m_deleted = 0;
    QHash<QString, Pending> m_pending;
    quint64 m_sequence = 0;
    quint64 m_knownFailure = 0;
    quint64 m_failedWrites = 0;
    bool m_failedSinceFlush = false;

    std::unique_ptr<QObject> m_context; // receives the writer's notices on this thread
    std::unique_ptr<BoxLock> m_lock;
    std::unique_ptr<BoxWriter> m_writer;
};
