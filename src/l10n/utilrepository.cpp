/*
 * Stateless helpers for screens. Only getTimeFormat and getLockCode read stored settings, and both
 * treat a missing storage like an unset value. Dates and times are formatted with the locale of
 * the process-wide currentLanguageCode. The dialog and toast helpers forward to
 * UiBridge::current() when one exists.
 */
#include "utilrepository.h"

#include "core/processvalues.h"
#include "core/uibridge.h"
#include "qavora/settings.h"
#include "storage/storagerepository.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QUrl>

namespace {
QLocale interfaceLocale()
{
    const QString code = processValues().currentLanguageCode;
    // An empty code uses the default QLocale.
    return code.isEmpty() ? QLocale() : QLocale(code);
}
} // namespace

UtilRepository::UtilRepository(std::shared_ptr<StorageRepository> storage)
    : m_storage(std::move(storage))
{ }

QString UtilRepository::getTimeFormat() const
{
    // A null storage, a missing value or any other value gives the 12-hour format.
    if (m_storage
        && m_storage->getCoreData(QStringLiteral("time-format")) == QLatin1String("24-hour"))
        return QStringLiteral("HH:mm");
    return QStringLiteral("hh:mm AP");
}

QString UtilRepository::getProgramTime(const QString &epochSeconds) const
{
    bool ok = false;
    const qint64 seconds = epochSeconds.toLongLong(&ok);
    if (!ok)
        return {};
    // The locale supplies the AM/PM texts; the time is local.
    return interfaceLocale().toString(QDateTime::fromSecsSinceEpoch(seconds), getTimeFormat());
}

QString UtilRepository::getDateFromStamp(const QString &text, const QString &format) const
{
    bool ok = false;
    const qint64 seconds = text.toLongLong(&ok);
    if (ok)
        return interfaceLocale().toString(QDateTime::fromSecsSinceEpoch(seconds), format);
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    // "abc def" gives "abc", and "abc" gives "".
    return blank < 0 ? QString() : text.left(blank);
}

QString UtilRepository::getTimeStrFromSeconds(qint64 seconds)
{
    // Negative input shows as "00 : 00".
    seconds = std::max<qint64>(seconds, 0);
    const auto two
            = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    const QString minutesAndSeconds
            = two(seconds / 60 % 60) + QStringLiteral(" : ") + two(seconds % 60);
    if (seconds < 3600)
        return minutesAndSeconds;
    // Hours do not wrap at 24: 90000 gives 25, 0 and 0, which is "25 : 00 : 00". They are padded
    // to at least two digits.
    return two(seconds / 3600) + QStringLiteral(" : ") + minutesAndSeconds;
}

bool UtilRepository::isEqualLists(const QStringList &first, const QStringList &second)
{
    // Only membership is checked, so ["a","a","b"] equals ["b","a"], and two empty lists are
    // equal.
    for (const QString &item : first)
        if (!second.contains(item))
            return false;
    for (const QString &item : second)
        if (!first.contains(item))
            return false;
    return true;
}

bool UtilRepository::isVideoFile(const QString &file)
{
    static const QStringList extensions {"mp4",  "avi", "mov",   "wmv", "flv",  "m4a", "3gp",
                                         "mpeg", "mpg", "mjpeg", "ogg", "h263", "h264"};
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    // Takes the text after the last dot and ignores its case, so "Clip.MP4" qualifies.
    return extensions.contains(file.mid(dot + 1).toLower());
}

QString UtilRepository::getLockCode() const
{
    const QString stored
            = m_storage ? m_storage->getCoreData(QStringLiteral("lock-code")) : QString();
    // A null storage and an empty stored value both fall back to the built-in default.
    return stored.isEmpty() ? QString::fromUtf8(Settings::defaultPin) : stored;
}

bool UtilRepository::isAdult(const QString &title)
{
    if (!processValues().parentalControlEnabled)
        return false;
    const QString lower = title.toLower();
    // Case-insensitive substring tests anywhere in the title.
    return lower.contains(QLatin1String("adult")) || lower.contains(QLatin1String("xxx"))
            || lower.contains(QLatin1String("porn"));
}

QString UtilRepository::decodeBase64(const QString &text)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // Any character outside Base64 aborts decoding. The original, untrimmed text is then returned.
    if (!decoded)
        return text;
    // A strict one-shot decode, so any invalid UTF-8 sequence sets hasError.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString result = utf8.decode(*decoded);
    return utf8.hasError() ? text : result;
}

bool UtilRepository::openYoutubeTrailer(const QString &videoKey)
{
    QUrl url(QStringLiteral("https://www.youtube.com/watch"));
    // The key is percent-encoded, so characters such as "&" or "#" stay inside the v value.
    url.setQuery(QStringLiteral("v=") + QString::fromLatin1(QUrl::toPercentEncoding(videoKey)));
    return QDesktopServices::openUrl(url);
}

void UtilRepository::showToast(const QString &message, int bottomPadding, int width)
{
    // With no current bridge the call does nothing. The same holds for the helpers below.
    if (UiBridge *bridge = UiBridge::current())
        bridge->showToast(message, bottomPadding, width);
}

void UtilRepository::showYesNoAlertDialog(std::function<void()> onYes, const QString &message,
                                          const QString &title, std::function<void()> onCancel,
                                          bool visiableNo)
{
    if (UiBridge *bridge = UiBridge::current())
        bridge->showYesNo(title, message, std::move(onYes), std::move(onCancel), visiableNo);
}

void UtilRepository::showProgressing()
{
    if (UiBridge *bridge = UiBridge::current())
        bridge->showProgressing();
}

void UtilRepository::hideProgressing()
{
    if (UiBridge *bridge = UiBridge::current())
        bridge->hideProgressing();
}

void UtilRepository::showLockAlert(std::function<void()> onSuccess)
{
    if (UiBridge *bridge = UiBridge::current())
        bridge->showLockAlert(std::move(onSuccess));
}
