#pragma once

#include <QString>
#include <memory>

// An exclusive lock on a box's lock file, held for as long as the box is open. A second
// process that tries to open the same box is refused instead of waiting or writing alongside.
class BoxLock
{
public:
    // Creates the lock file when missing and locks it without waiting. Null with *error set
    // when the file cannot be opened or another process holds the lock.
    static std::unique_ptr<BoxLock> acquire(const QString &path, QString *error);

    // Releases the lock and deletes the lock file.
    ~BoxLock();

    BoxLock(const BoxLock &) = delete;
    BoxLock &operator=(const BoxLock &) = delete;

    QString path() const { return m_path; }

private:
    BoxLock(const QString &path, quintptr handle);

    QString m_path;
    quintptr m_handle; // file descriptor, or HANDLE on Windows
};
