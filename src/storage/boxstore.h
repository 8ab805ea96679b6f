#pragma once

#include "storage/box.h"

#include <QCoroTask>
#include <QString>
#include <memory>

// The result of opening a box: the box, or the reason it could not be opened.
struct BoxOpenResult
{
    std::shared_ptr<Box> box;
    QString error;
};

// The boxes of this process. Each name (lower-cased) is open at most once; opening it again
// gives the open box. Boxes live in one home directory, set at start-up.
class BoxStore
{
public:
    static void setHome(const QString &directory);
    static QString home();

    // Opens a box, reading its file on a worker thread.
    static QCoro::Task<BoxOpenResult> openAsync(const QString &name);
    // Opens a box, reading its file on the calling thread.
    static BoxOpenResult open(const QString &name);

    // The open box of that name, or null.
    static std::shared_ptr<Box> find(const QString &name);
    // Writes what is pending, closes the box and forgets it. False when it was not open.
    static bool close(const QString &name);
    // Closes every box; also done when the application object goes away.
    static void closeAll();
};
