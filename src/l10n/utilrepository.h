#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class StorageRepository;

// Small helpers shared by the screens: time and date texts, list and file checks, the parental
// PIN and adult test, Base64 texts, and dialogs and toasts (forwarded to the interface's
// UiBridge; they do nothing while no interface is installed).
class UtilRepository
{
public:
    explicit UtilRepository(std::shared_ptr<StorageRepository> storage);

    // "HH:mm" when the setting "time-format" is "24-hour", else "hh:mm AP" (Qt time formats).
    QString getTimeFormat() const;
    // Epoch seconds (as text) in local time with getTimeFormat(); "" when not a number.
    QString getProgramTime(const QString &epochSeconds) const;
    // Epoch seconds (as text) in local time with a Qt date format; for a text that is not a
    // whole number, its part before the first blank ("" when it has none).
    QString getDateFromStamp(const QString &text, const QString &format) const;
    // 3725 gives "01 : 02 : 05", 125 gives "02 : 05".
    static QString getTimeStrFromSeconds(qint64 seconds);
    // True when each list holds every element of the other.
    static bool isEqualLists(const QStringList &first, const QStringList &second);
    static bool isVideoFile(const QString &file);

    // The parental PIN: "lock-code", or the built-in default when it is empty.
    QString getLockCode() const;
    // Whether a title counts as adult content (never while parental control is off).
    static bool isAdult(const QString &title);
    // Base64 holding UTF-8 as text. A text that is not Base64 of UTF-8 comes back as it is.
    static QString decodeBase64(const QString &text);
    // Opens the YouTube page of a video key in the browser; false when it could not.
    static bool openYoutubeTrailer(const QString &videoKey);

    static void showToast(const QString &message, int bottomPadding = -1, int width = 300);
    static void showYesNoAlertDialog(std::function<void()> onYes, const QString &message,
                                     const QString &title, std::function<void()> onCancel = {},
                                     bool visiableNo = true);
    static void showProgressing();
    static void hideProgressing();
    // The PIN prompt; onSuccess runs after a correct PIN.
    static void showLockAlert(std::function<void()> onSuccess);

private:
    std::shared_ptr<StorageRepository> m_storage;
};
