#pragma once

#include <QString>

// The interface text of a key ("live_tv") in the installed language, for the few texts built in
// C++. Screens use qsTrId() directly. An unknown key gives the key itself.
class AppLocalizations
{
public:
    static QString text(const char *key);
    static QString text(const QString &key);
};
