/*
 * Shows toasts, yes/no questions, the PIN prompt, the busy indicator and track choices by emitting
 * signals for the QML dialog host, and keeps the callers' callbacks under integer ids. The host
 * later reports back through answer, forget or answerTrackChoice, which run or drop the stored
 * callback. C++ callers reach the single instance through UiBridge, and QML reaches it through
 * create.
 */
#include "uiservices.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QUrl>

namespace {
// This reader is shared by every instance and is empty until setLockCodeReader runs; while it is
// empty, isCorrectPin is always false.
std::function<QString()> s_lockCodeReader;
}

void UiServices::setLockCodeReader(std::function<QString()> reader)
{
    s_lockCodeReader = std::move(reader);
}

bool UiServices::isCorrectPin(const QString &pin) const
{
    // An empty PIN is rejected even if the reader returns an empty string.
    return s_lockCodeReader && !pin.isEmpty() && pin == s_lockCodeReader();
}

UiServices::UiServices(QObject *parent)
    : QObject(parent)
{
}

UiServices *UiServices::instance()
{
    // The instance is built once, on the first call, as a child of the application object, and it
    // installs itself as the UiBridge at that point.
    static UiServices *services = [] {
        auto *made = new UiServices(QCoreApplication::instance());
        UiBridge::install(made);
        return made;
    }();
    return services;
}

UiServices *UiServices::create(QQmlEngine *, QJSEngine *)
{
    UiServices *services = instance();
    // C++ ownership keeps the QML engine from deleting the shared instance when the engine is torn
    // down.
    QQmlEngine::setObjectOwnership(services, QQmlEngine::CppOwnership);
    return services;
}

int UiServices::remember(Pending pending)
{
    // Ids start at 1 and only increase. showTrackChoice draws from the same counter, so an id
    // never names both a question and a track choice.
    const int id = m_nextId++;
    m_pending.insert(id, std::move(pending));
    return id;
}

static std::function<void()> wrap(const QJSValue &callback)
{
    // A value that is not callable becomes an empty function, which answer then skips.
    if (!callback.isCallable())
        return {};
    return [callback]() mutable { callback.call(); };
}

void UiServices::toast(const QString &message, int bottomPadding, int width)
{
    emit toastRequested(message, bottomPadding, width);
}

int UiServices::yesNo(const QString &title, const QString &message, int height, bool showNo,
                      const QJSValue &onYes, const QJSValue &onNo)
{
    const int id = remember({wrap(onYes), wrap(onNo)});
    emit yesNoRequested(id, title, message, height, showNo);
    return id;
}

void UiServices::progressing(bool show)
{
    emit progressRequested(show);
}

int UiServices::lockPrompt(const QJSValue &onSuccess)
{
    const int id = remember({wrap(onSuccess), {}});
    emit lockRequested(id);
    return id;
}

void UiServices::answer(int id, bool yes)
{
    // take removes the entry, so each id can be answered only once. An unknown or already answered
    // id yields a default Pending whose empty functions are skipped.
    const Pending pending = m_pending.take(id);
    const auto &action = yes ? pending.onYes : pending.onNo;
    if (action)
        action();
}

void UiServices::copyToClipboard(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

QString UiServices::decodeBase64(const QString &text)
{
    return QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()));
}

bool UiServices::openUrl(const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address));
}

void UiServices::quit()
{
    QCoreApplication::exit(0);
}

void UiServices::showToast(const QString &message, int bottomPadding, int width)
{
    toast(message, bottomPadding, width);
}

void UiServices::showYesNo(const QString &title, const QString &message,
                           std::function<void()> onYes, std::function<void()> onNo, bool showNo)
{
    const int id = remember({std::move(onYes), std::move(onNo)});
    // C++ callers always get a dialog height of 300.
    emit yesNoRequested(id, title, message, 300, showNo);
}

void UiServices::showLockAlert(std::function<void()> onSuccess)
{
    // Only a success action is stored, so a "no" answer to the lock prompt runs nothing.
    const int id = remember({std::move(onSuccess), {}});
    emit lockRequested(id);
}

void UiServices::showTrackChoice(const QString &title, const QVariantList &tracks, int selected,
                                 int width, int height, std::function<void(int)> onChosen)
{
    const int id = m_nextId++;
    m_trackChoices.insert(id, std::move(onChosen));
    emit trackChoiceRequested(id, title, tracks, selected, width, height);
}

void UiServices::answerTrackChoice(int id, int index)
{
    const std::function<void(int)> onChosen = m_trackChoices.take(id);
    // take drops the callback even when the index is -1, so a dialog closed without an answer
    // never calls back.
    if (onChosen && index >= 0)
        onChosen(index);
}
