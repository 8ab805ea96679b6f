#pragma once

#include <QDateTime>
#include <QString>

// Play addresses of a panel account's streams. User name and password go in percent-encoded,
// so that "@", "/", "#", "&" or blanks in them keep the address intact; ids likewise.
namespace PanelStreamAddress {

// base + "/" + kind ("live", "movie", "series") + "/" + user + "/" + password + "/" + id + "." +
// extension
QString stream(const QString &baseUrl, const QString &kind, const QString &username,
               const QString &password, const QString &id, const QString &extension);

// base +
// "/streaming/timeshift.php?username=..&password=..&stream=..&start=yyyy-MM-dd:HH-mm&duration=.."
// start is the panel's wall-clock time of the programme's beginning.
QString timeshift(const QString &baseUrl, const QString &username, const QString &password,
                  const QString &streamId, const QDateTime &panelStart, int minutes);

} // namespace PanelStreamAddress
