#pragma once

#include "core/uibridge.h"

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The one entry point for dialogs, toasts and the busy indicator, callable from C++ (through
// UiBridge) and from QML. It asks the window's dialog host to show them and routes the answers
// back to the callers.
class UiServices : public QObject, public UiBridge
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static UiServices *instance();
    static UiServices *create(QQmlEngine *, QJSEngine *);

    // QML side.
    Q_INVOKABLE void toast(const QString &message, int bottomPadding = -1, int width = 300);
    Q_INVOKABLE int yesNo(const QString &title, const QString &message, int height, bool showNo,
                          const QJSValue &onYes, const QJSValue &onNo = QJSValue());
    Q_INVOKABLE void progressing(bool show);
    Q_INVOKABLE int lockPrompt(const QJSValue &onSuccess);
    Q_INVOKABLE void answer(int id, bool yes);
    // A dialog closed without an answer.
    Q_INVOKABLE void forget(int id) { m_pending.remove(id); }
    Q_INVOKABLE bool isCorrectPin(const QString &pin) const;
    // Where the PIN comes from; start-up installs the stored PIN's reader.
    static void setLockCodeReader(std::function<QString()> reader);
    Q_INVOKABLE void copyToClipboard(const QString &text);
    Q_INVOKABLE static QString decodeBase64(const QString &text);
    Q_INVOKABLE bool openUrl(const QString &address);
    Q_INVOKABLE void quit();

    // UiBridge.
    void showToast(const QString &message, int bottomPadding = -1, int width = 300) override;
    void showYesNo(const QString &title, const QString &message, std::function<void()> onYes,
                   std::function<void()> onNo = {}, bool showNo = true) override;
    void showProgressing() override { progressing(true); }
    void hideProgressing() override { progressing(false); }
    void showLockAlert(std::function<void()> onSuccess) override;
    void showTrackChoice(const QString &title, const QVariantList &tracks, int selected, int width,
                         int height, std::function<void(int)> onChosen) override;
    // The track-choice dialog's answer: the confirmed index, or -1 when it closed without one.
    Q_INVOKABLE void answerTrackChoice(int id, int index);

signals:
    void toastRequested(const QString &message, int bottomPadding, int width);
    void yesNoRequested(int id, const QString &title, const QString &message, int height,
                        bool showNo);
    void progressRequested(bool show);
    void lockRequested(int id);
    void trackChoiceRequested(int id, const QString &title, const QVariantList &tracks,
                              int selected, int width, int height);

private:
    explicit UiServices(QObject *parent = nullptr);

    struct Pending
    {
        std::function<void()> onYes;
        std::function<void()> onNo;
    };
    int remember(Pending pending);

    QHash<int, Pending> m_pending;
    QHash<int, std::function<void(int)>> m_trackChoices;
    int m_nextId = 1;
};
