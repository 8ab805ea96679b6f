#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// A subcommand of qavora-cli. run() gets the arguments after the subcommand's name and returns
// the exit code; output goes to stdout, errors to stderr.
struct CliCommand
{
    QString name;
    QString usage;
    std::function<int(const QStringList &arguments)> run;
};

class CliRegistry
{
public:
    static QList<CliCommand> &commands();
    // Used through a static object in each cli_*.cpp: static CliRegistration r({...});
    static void add(CliCommand command) { commands().append(std::move(command)); }
};

struct CliRegistration
{
    explicit CliRegistration(CliCommand command) { CliRegistry::add(std::move(command)); }
};

// Writes text and a line break to stdout, UTF-8.
void cliPrint(const QString &text);
void cliError(const QString &text);
