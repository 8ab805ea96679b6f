#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The local files a player plays: the video files beside an opened file, for skipping.
class PlayerFiles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The full paths of the plain video files in the folder of path (not its subfolders),
    // sorted by name as a file manager shows them.
    Q_INVOKABLE static QStringList siblingFiles(const QString &path);
    Q_INVOKABLE static QString baseName(const QString &path);
    // A path given on the command line or by a file chooser, made absolute; "" when it is not a
    // readable file.
    Q_INVOKABLE static QString playablePath(const QString &path);
    // The file to move to from current: index when it is 0 or more, else the neighbour; -1 when
    // there is nothing to move to (fewer than 2 files, or at either end).
    Q_INVOKABLE static int skipTarget(const QStringList &siblings, const QString &current,
                                      bool next, int index);
};
