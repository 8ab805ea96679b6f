/*
 * Declares the AppState QML singleton. Its nine read-only properties all share the single
 * changed() signal, so one refresh() makes QML re-read every property at once.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Forward declarations are enough, because create() only takes pointers to the engines.
class QQmlEngine;
class QJSEngine;

// The process-wide values the screens show, as QML properties. Whoever changes a value calls
// refresh() so the interface redraws.
class AppState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString appVersion READ appVersion NOTIFY changed)
    Q_PROPERTY(QString deviceMacAddress READ deviceMacAddress NOTIFY changed)
    Q_PROPERTY(QString deviceKey READ deviceKey NOTIFY changed)
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY changed)
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY changed)
    Q_PROPERTY(bool parentalControlEnabled READ parentalControlEnabled NOTIFY changed)
    Q_PROPERTY(bool isStoreBuild READ isStoreBuild NOTIFY changed)
    Q_PROPERTY(bool isM3uSource READ isM3uSource NOTIFY changed)
    Q_PROPERTY(QString currentLanguageCode READ currentLanguageCode NOTIFY changed)

public:
    // Returns the single shared instance; create() hands this same object to QML.
    static AppState *instance();
    // The factory that QML_SINGLETON calls; both engine arguments are ignored.
    static AppState *create(QQmlEngine *, QJSEngine *);

    QString appVersion() const;
    QString deviceMacAddress() const;
    QString deviceKey() const;
    bool updateAvailable() const;
    QString latestVersion() const;
    bool parentalControlEnabled() const;
    bool isStoreBuild() const;
    bool isM3uSource() const;
    QString currentLanguageCode() const;

    // Emits changed() without altering any value. Call it after processValues() is updated, or the
    // screens keep showing the old values.
    Q_INVOKABLE void refresh() { emit changed(); }

signals:
    void changed();

private:
    using QObject::QObject;
};
