#pragma once

#include "apptestharness.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QTest>

// Opening and leaving the player screen in the real window, as the browser screens will.
namespace PlayerTestHelpers {

inline QObject *screenStack(const AppTestHarness &app)
{
    return app.window()->property("screenStack").value<QObject *>();
}

inline QObject *pushPlayer(const AppTestHarness &app, const QVariantMap &properties)
{
    QQmlEngine *engine = qmlEngine(app.window());
    QJSValue push = engine->evaluate(QStringLiteral(
            "(function (stack, props) { return stack.push('qrc:/Qavora/Ui/PlayerScreen.qml', "
            "props) })"));
    const QJSValue result = push.call({engine->newQObject(screenStack(app)),
                                       engine->toScriptValue(properties)});
    QJSEngine::setObjectOwnership(screenStack(app), QJSEngine::CppOwnership);
    return result.toQObject();
}

// Shows the bars by moving the pointer over the player.
inline void showBars(const AppTestHarness &app)
{
    QTest::mouseMove(app.window(), QPoint(300, 300));
    QTest::mouseMove(app.window(), QPoint(320, 310));
}

} // namespace PlayerTestHelpers
