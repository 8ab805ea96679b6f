#pragma once

#include <QHash>
#include <QString>

// Values set once during start-up (or by the part of the program that owns them) and read
// everywhere. They live for the whole process and are only touched on the interface thread.
struct ProcessValues
{
    QString appType = QStringLiteral("windows");
    // The environment asset as read at start-up.
    QHash<QString, QString> environment;
    QString localDataPath;
    QString apiBaseUrl;
    QString tmdbKey;
    QString appVersion;
    bool isStoreBuild = false;
    bool parentalControlEnabled = true;
    QString currentLanguageCode;
    QString deviceId;
    QString deviceMac;
    QString deviceMacWin11;
    QString deviceMacAddress;
    QString deviceKey;
    QString latestVersion;
    bool updateAvailable = false;

    // The catalogue source of the selected playlist.
    QString panelBaseUrl;
    QString panelUsername;
    QString panelPassword;
    QString panelApiUrl;
    qint64 panelTimeOffset = 0;
    bool isM3uSource = false;
};

// The process-wide values.
ProcessValues &processValues();
