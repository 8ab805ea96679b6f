/*
 * Holds one file handed to the program in a function-local static until takePendingFile hands it
 * out once. setArguments picks the first argument that is not an option, and setPendingFile turns
 * file: addresses into local paths before checking them.
 */
#include "playerlaunch.h"

#include "playerfiles.h"

#include <QUrl>

namespace {

QString &pendingFile()
{
    static QString file;
    return file;
}

} // namespace

void PlayerLaunch::setArguments(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1Char('-')))
            continue;
        setPendingFile(argument);
        return;
    }
}

void PlayerLaunch::setPendingFile(const QString &pathOrUrl)
{
    QString path = pathOrUrl;
    if (pathOrUrl.startsWith(QLatin1String("file:")))
        path = QUrl(pathOrUrl).toLocalFile();
    pendingFile() = PlayerFiles::playablePath(path);
}

QString PlayerLaunch::takePendingFile()
{
    return std::exchange(pendingFile(), QString());
}
