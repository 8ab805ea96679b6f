#pragma once

#include <QString>

// The back end run inside the application when the build names no back-end address: the same
// request handling over a SQLite file in the data directory, served on 127.0.0.1 on a free port,
// so the client speaks to it over HTTP exactly as to a remote one.
class EmbeddedBackend
{
public:
    // Starts the embedded back end when processValues().apiBaseUrl and the build's fallback
    // addresses are all empty, and yields its base address ("http://127.0.0.1:PORT/"); yields
    // the empty text when a remote back end is configured or the server cannot start.
    static QString startIfNeeded();
    // Starts it unconditionally over the given database file.
    static QString start(const QString &databaseFile);
    static void stop();
    static bool isNeeded();
};
