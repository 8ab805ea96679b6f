#pragma once

#include <QHash>
#include <QString>

// The environment asset: KEY=VALUE lines. Blank lines and lines starting with '#' are skipped;
// values may be wrapped in single or double quotes.
class EnvFile
{
public:
    static QHash<QString, QString> parse(const QByteArray &text);
    // Reads the file; false when it cannot be read.
    static bool load(const QString &path, QHash<QString, QString> *values);
};
