#pragma once

#include "account/accountcontext.h"
#include "codec/dataencoderepository.h"
#include "codec/requestsignature.h"
#include "core/networkaccess.h"
#include "core/playlistmodel.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QStringList>
#include <chrono>
#include <optional>

// The client of the service back end (device authentication, playlists, parental PIN) and the
// selection of a playlist as the catalogue source (panel detection and login).
class PlaylistRepository
{
public:
    PlaylistRepository();

    // The interface's state managers and actions (see AccountContext).
    void setContext(AccountContext context);
    const AccountContext &context() const { return m_context; }

    // The fallback base addresses tried after the stored one; the build's list by default.
    void setFallbackBaseUrls(QStringList baseUrls);
    // Speaks only to the given base address (the embedded back end): it replaces the stored
    // address and the fallbacks, and is stored once it answers.
    void useBackend(const QString &baseUrl);
    // Send and receive time-out of every back-end and panel request (30 s).
    void setRequestTimeout(std::chrono::milliseconds timeout);

    // The start sequence: authenticate, store the answer, publish the playlists and select one;
    // the offline path when the back end cannot be reached. Never fails.
    QCoro::Task<> load();
    // Publishes the playlists of data (or of the stored copy) and selects one.
    QCoro::Task<> loadData(bool fromStorage, QJsonObject data);
    // Starts from the stored copy, or retries twice before showing the no-connection view.
    QCoro::Task<> loadLocalContents();
    // Adds (empty id) or replaces a playlist; true on success.
    QCoro::Task<bool> editPlaylist(QString playlistId, QString name, QString url, QString type);
    QCoro::Task<bool> deletePlaylist(QString playlistId);
    // Uploads the parental PIN; true when the request completed.
    QCoro::Task<bool> updatePin(QString pin);
    static bool isDemoPlaylist(const PlayListModel &playlist);
    void showNoConnectAlert(std::function<void()> reload);
    int loadAttempts() const { return m_loadAttempts; }

    // The six signature headers for the current device and time.
    QList<RequestSignature::Header> getRequestHeader() const;
    // Whether latestVersion is newer than appVersion (dots removed, read as integers).
    static bool updateAvailable(const QString &appVersion, const QString &latestVersion);
    // Download addresses of the newest installer, from the last authenticate answer.
    static QStringList &appExeFileUrls();

    // Makes a playlist the catalogue source: stores it as recent, opens its box, logs into its
    // panel or falls back to M3U, and asks for the catalogue. goHome: start-up mode.
    QCoro::Task<> select(QString playlistId, bool goHome);
    // Derives the panel values from the address and logs in; true for a panel account.
    QCoro::Task<bool> checkIsXtreme(QString url);
    QCoro::Task<bool> login();
    // Reads the address's output format; the format actually used is the user's setting.
    QString setStreamFormat(const QString &url) const;

private:
    struct Reply
    {
        bool completed = false;
        std::optional<QJsonObject> object;
    };
    QCoro::Task<Reply> post(QString address, QList<std::pair<QString, QString>> fields);
    QList<std::pair<QString, QString>> authenticateFields() const;
    QCoro::Task<> useAuthenticateAnswer(QJsonObject answer);
    QList<PlayListPtr> currentPlaylists() const;
    QString lockCode() const;

    AccountContext m_context;
    NetworkAccessManager m_network;
    DataEncodeRepository m_codec;
    QStringList m_fallbackBaseUrls;
    QString m_fixedBaseUrl;
    std::chrono::milliseconds m_timeout = std::chrono::seconds(30);
    int m_loadAttempts = 0;
};
