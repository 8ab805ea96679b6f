#pragma once

#include <QString>

// The panel addresses derived from a playlist address (no network involved).
struct PanelAddress
{
    QString baseUrl;
    QString username;
    QString password;
    QString apiUrl;
    // True when the address has the "/playlist/" form without a password piece.
    bool failed = false;
};

// Tells the panel's base address, user name and password from a playlist address such as
// base/get.php?username=u&password=p or base/playlist/u/p, and builds the API address. User name
// and password are kept decoded and put into addresses percent-encoded, so that characters such
// as "@", "/", "#", "&" or blanks in a password keep working.
PanelAddress derivePanelAddress(const QString &address);

// base + "/player_api.php?username=" + user + "&password=" + password, both encoded.
QString panelApiAddress(const QString &baseUrl, const QString &username, const QString &password);

// A value encoded for a query value or a path segment (everything but letters, digits, "-._~").
QString encodedUrlPart(const QString &value);
