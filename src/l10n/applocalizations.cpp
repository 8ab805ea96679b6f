/*
 * Both overloads look keys up through Qt's id-based translation, qtTrId.
 */
#include "applocalizations.h"

#include <QtGlobal>

QString AppLocalizations::text(const char *key)
{
    return qtTrId(key);
}

QString AppLocalizations::text(const QString &key)
{
    return qtTrId(key.toUtf8().constData());
}
