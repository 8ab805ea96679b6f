/*
 * Reads KEY=value lines into a hash. Blank and '#' lines are skipped, an "export " prefix is
 * dropped, and one pair of matching outer quotes is removed. A later duplicate key replaces the
 * earlier one.
 */
#include "envfile.h"

#include <QFile>

QHash<QString, QString> EnvFile::parse(const QByteArray &text)
{
    QHash<QString, QString> values;
    const QList<QByteArray> lines = text.split('\n');
    for (QByteArray line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype eq = line.indexOf('=');
        // Lines without '=' or with nothing before it, such as "=x", are skipped.
        if (eq <= 0)
            continue;
        QByteArray key = line.left(eq).trimmed();
        if (key.startsWith("export "))
            key = key.mid(7).trimmed();
        QByteArray value = line.mid(eq + 1).trimmed();
        // A value of one quote character is kept as is.
        if (value.size() >= 2
            && ((value.startsWith('"') && value.endsWith('"'))
                || (value.startsWith('\'') && value.endsWith('\'')))) {
            value = value.mid(1, value.size() - 2);
        }
        values.insert(QString::fromUtf8(key), QString::fromUtf8(value));
    }
    return values;
}

bool EnvFile::load(const QString &path, QHash<QString, QString> *values)
{
    QFile file(path);
    // An unopenable file returns false and leaves values untouched.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *values = parse(file.readAll());
    return true;
}
