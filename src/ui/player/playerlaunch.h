#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A file handed to the program ("qavora FILE", or "Open with" from a file manager) waits here
// until the interface is up; the home screen then opens the player on it.
class PlayerLaunch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Takes the first argument that is not an option: a path or a file:// address. Anything
    // that is not a readable file is dropped.
    static void setArguments(const QStringList &arguments);
    static void setPendingFile(const QString &pathOrUrl);
    // The waiting file (absolute path), once; "" when there is none.
    Q_INVOKABLE static QString takePendingFile();
};
