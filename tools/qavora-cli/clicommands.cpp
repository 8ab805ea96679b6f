/*
 * The registry list is a function-local static built on first use, so static CliRegistration
 * objects in any file can add to it. cliPrint flushes stdout; cliError does not flush.
 */
#include "clicommands.h"

#include <cstdio>

QList<CliCommand> &CliRegistry::commands()
{
    static QList<CliCommand> list;
    return list;
}

void cliPrint(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void cliError(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
}
