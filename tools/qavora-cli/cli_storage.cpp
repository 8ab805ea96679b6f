#include "clicommands.h"

#include "storage/box.h"
#include "storage/boxstore.h"

#include <QStandardPaths>

namespace {

const char *const boxUsage = "box [--dir DIRECTORY] NAME [KEY]";

// Lists a box's keys with the length of their values, or prints one value. The box is opened
// like the application opens it, so it is refused while the application has it open.
int runBox(QStringList arguments)
{
    QString directory
            = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/localData";
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--dir")) {
        directory = arguments.at(1);
        arguments = arguments.mid(2);
    }
    if (arguments.isEmpty() || arguments.size() > 2) {
        cliError(QStringLiteral("usage: qavora-cli %1").arg(QLatin1String(boxUsage)));
        return 2;
    }
    BoxStore::setHome(directory);
    const BoxOpenResult result = BoxStore::open(arguments.first());
    if (!result.box) {
        cliError(result.error);
        return 1;
    }
    if (arguments.size() == 2) {
        const std::optional<QString> value = result.box->text(arguments.at(1));
        if (!value) {
            cliError(QStringLiteral("no text under %1").arg(arguments.at(1)));
            return 1;
        }
        cliPrint(*value);
        return 0;
    }
    QStringList keys = result.box->keys();
    keys.sort();
    for (const QString &key : keys) {
        const std::optional<QString> value = result.box->text(key);
        cliPrint(QStringLiteral("%1\t%2").arg(
                key, value ? QString::number(value->size()) : QStringLiteral("(not text)")));
    }
    return 0;
}

} // namespace

static CliRegistration boxCommand({
        QStringLiteral("box"),
        QString::fromLatin1(boxUsage).mid(4),
        runBox,
});
