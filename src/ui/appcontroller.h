#pragma once

#include <QJSValue>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <functional>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// What the screens ask of the application: the start sequence, navigation between the splash,
// home and no-connection views, the playlists and their changes, and small helpers the screens
// need from C++.
class AppController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString expiryText READ expiryText NOTIFY expiryTextChanged)
    Q_PROPERTY(QVariantList playlists READ playlists NOTIFY playlistsChanged)
    Q_PROPERTY(QString selectedPlaylistId READ selectedPlaylistId NOTIFY playlistsChanged)
    Q_PROPERTY(QString websiteUrl READ websiteUrl CONSTANT)
    Q_PROPERTY(QString managePlaylistsUrl READ managePlaylistsUrl CONSTANT)
    Q_PROPERTY(int connectWaitMs READ connectWaitMs CONSTANT)

public:
    static AppController *instance();
    static AppController *create(QQmlEngine *, QJSEngine *);

    QString expiryText() const { return m_expiryText; }
    QVariantList playlists() const { return m_playlists; }
    QString selectedPlaylistId() const { return m_selectedPlaylistId; }
    QString websiteUrl() const;
    QString managePlaylistsUrl() const;
    int connectWaitMs() const;

    Q_INVOKABLE QString storedMacAddress() const;
    Q_INVOKABLE QString storedDeviceKey() const;
    // The splash screen's work: device identity, then the back end's start sequence.
    Q_INVOKABLE void startSequence();
    Q_INVOKABLE void homeStarted();
    // Whole days from now until a "yyyy-MM-dd" date, truncated towards zero; undefined when the
    // text is not such a date.
    Q_INVOKABLE QVariant daysUntil(const QString &date) const;
    Q_INVOKABLE void reloadPortal();
    // The no-connection view's reload button.
    Q_INVOKABLE void retryStart();
    Q_INVOKABLE void restartFromSplash();
    Q_INVOKABLE void updateApp();
    Q_INVOKABLE static QString localPath(const QUrl &url) { return url.toLocalFile(); }
    // The playlist address of a panel account entered in the form.
    Q_INVOKABLE static QString panelPlaylistAddress(const QString &server, const QString &user,
                                                    const QString &password);
    Q_INVOKABLE void selectPlaylist(const QString &id);
    Q_INVOKABLE void deletePlaylist(const QString &id, const QJSValue &done);
    Q_INVOKABLE void editPlaylist(const QString &id, const QString &name, const QString &url,
                                  const QString &type, const QJSValue &done);

    // The expiry line's text for a user state's expiry (epoch seconds as text, empty: none).
    static QString expiryTextFor(const QString &expireAt);

signals:
    void expiryTextChanged();
    void playlistsChanged();
    void navigateHome();
    void navigateSplash();
    void noConnection();

private:
    explicit AppController(QObject *parent = nullptr);
    void connectStates();

    QString m_expiryText;
    QVariantList m_playlists;
    QString m_selectedPlaylistId;
    bool m_connected = false;
    std::function<void()> m_noConnectionReload;
};
