/*
 * Serves process-wide values to QML through one AppState object parented to the application. Each
 * getter reads the matching processValues() field on every call, so nothing is cached here. The
 * screens only see a new value after refresh() emits changed().
 */
#include "appstate.h"

#include "core/processvalues.h"

#include <QCoreApplication>
#include <QQmlEngine>

AppState *AppState::instance()
{
    // The object is created on the first call and reused afterwards. Its parent is whatever
    // QCoreApplication::instance() returns at that moment.
    static AppState *state = new AppState(QCoreApplication::instance());
    return state;
}

AppState *AppState::create(QQmlEngine *, QJSEngine *)
{
    AppState *state = instance();
    // With C++ ownership, the QML engine does not delete the shared instance when it releases its
    // singleton.
    QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
    return state;
}

QString AppState::appVersion() const { return processValues().appVersion; }
QString AppState::deviceMacAddress() const { return processValues().deviceMacAddress; }
QString AppState::deviceKey() const { return processValues().deviceKey; }
bool AppState::updateAvailable() const { return processValues().updateAvailable; }
QString AppState::latestVersion() const { return processValues().latestVersion; }
bool AppState::parentalControlEnabled() const { return processValues().parentalControlEnabled; }
bool AppState::isStoreBuild() const { return processValues().isStoreBuild; }
bool AppState::isM3uSource() const { return processValues().isM3uSource; }
QString AppState::currentLanguageCode() const { return processValues().currentLanguageCode; }
