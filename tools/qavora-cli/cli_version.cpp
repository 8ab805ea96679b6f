/*
 * Registers the version subcommand, which ignores its arguments, prints Settings::appVersion and
 * returns 0.
 */
#include "clicommands.h"

#include "qavora/settings.h"

static CliRegistration versionCommand({
        QStringLiteral("version"),
        QString(),
        [](const QStringList &) {
            cliPrint(QString::fromLatin1(Settings::appVersion));
            return 0;
        },
});
