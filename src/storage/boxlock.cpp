#include "boxlock.h"

#include <QFile>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString busyText(const QString &path)
{
    return QStringLiteral("The box is in use by another process (%1).").arg(path);
}

} // namespace

BoxLock::BoxLock(const QString &path, quintptr handle)
    : m_path(path)
    , m_handle(handle)
{ }

#ifdef Q_OS_WIN

std::unique_ptr<BoxLock> BoxLock::acquire(const QString &path, QString *error)
{
    const std::wstring native = path.toStdWString();
    HANDLE handle = CreateFileW(native.c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        if (error)
            *error = QStringLiteral("Cannot open the lock file %1.").arg(path);
        return {};
    }
    OVERLAPPED overlapped = {};
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                    MAXDWORD, &overlapped)) {
        CloseHandle(handle);
        if (error)
            *error = busyText(path);
        return {};
    }
    return std::unique_ptr<BoxLock>(new BoxLock(path, quintptr(handle)));
}

BoxLock::~BoxLock()
{
    HANDLE handle = HANDLE(m_handle);
    OVERLAPPED overlapped = {};
    UnlockFileEx(handle, 0, MAXDWORD, MAXDWORD, &overlapped);
    CloseHandle(handle);
    // Fails harmlessly when another process has opened the file in the meantime.
    DeleteFileW(m_path.toStdWString().c_str());
}

#else

std::unique_ptr<BoxLock> BoxLock::acquire(const QString &path, QString *error)
{
    const QByteArray native = QFile::encodeName(path);
    // A process that closes the box deletes the lock file while still holding its lock; whoever
    // opened the old file just before that would then hold a lock on a file nobody else sees.
    // So after locking, check that the path still names the locked file, and retry if not.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (error)
                *error = QStringLiteral("Cannot open the lock file %1: %2.")
                                 .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            return {};
        }
        int locked;
        do {
            locked = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            const int reason = errno;
            ::close(fd);
            if (error)
                *error = reason == EWOULDBLOCK
                        ? busyText(path)
                        : QStringLiteral("Cannot lock %1: %2.")
                                  .arg(path, QString::fromLocal8Bit(std::strerror(reason)));
            return {};
        }
        struct stat opened = {};
        struct stat named = {};
        if (::fstat(fd, &opened) == 0 && ::stat(native.constData(), &named) == 0
            && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
            return std::unique_ptr<BoxLock>(new BoxLock(path, quintptr(fd)));
        ::close(fd);
    }
    if (error)
        *error = busyText(path);
    return {};
}

BoxLock::~BoxLock()
{
    // Unlink before unlocking, so nobody can take over the lock on a file about to vanish.
    ::unlink(QFile::encodeName(m_path).constData());
    ::flock(int(m_handle), LOCK_UN);
    ::close(int(m_handle));
}

#endif
