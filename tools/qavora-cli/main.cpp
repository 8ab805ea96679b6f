/*
 * Sets the application and organization names, which QStandardPaths uses for application paths,
 * and fixes the numeric locale to C. It then dispatches the first argument to the registered
 * command with that name.
 */
#include "clicommands.h"

#include <QCoreApplication>
#include <algorithm>
#include <clocale>

static void printUsage()
{
    // Sorts a copy of the list, so the registry keeps its registration order.
    QList<CliCommand> commands = CliRegistry::commands();
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand &a, const CliCommand &b) { return a.name < b.name; });
    cliError(QStringLiteral("usage: qavora-cli COMMAND [ARGUMENTS]\n\ncommands:"));
    for (const CliCommand &command : commands)
        cliError(QStringLiteral("  %1 %2").arg(command.name, command.usage));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Qavora"));
    QCoreApplication::setOrganizationName(QStringLiteral("Qavora"));
    std::setlocale(LC_NUMERIC, "C");

    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty() || arguments.first() == QLatin1String("--help")) {
        printUsage();
        // An explicit --help succeeds with 0, while a missing command is a usage error, 2.
        return arguments.isEmpty() ? 2 : 0;
    }
    // The first command with a matching name runs; any later one with the same name is never
    // reached.
    for (const CliCommand &command : CliRegistry::commands()) {
        if (command.name == arguments.first())
            return command.run(arguments.mid(1));
    }
    cliError(QStringLiteral("unknown command: %1").arg(arguments.first()));
    printUsage();
    return 2;
}
