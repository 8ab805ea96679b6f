#pragma once

#include <QHash>
#include <QString>

// A value held by a box. The program only writes text; a null value can still come from a file
// written elsewhere and must survive compaction unchanged.
struct BoxValue
{
    QString text;
    bool isNull = false;

    friend bool operator==(const BoxValue &a, const BoxValue &b)
    {
        return a.isNull == b.isNull && a.text == b.text;
    }
};

// Every live entry of a box: text keys and integer keys are separate key spaces in the file.
struct BoxContents
{
    QHash<QString, BoxValue> text;
    QHash<quint32, BoxValue> integer;

    qsizetype size() const { return text.size() + integer.size(); }
};
