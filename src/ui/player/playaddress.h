#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class ContentBloc;
class ProgramModel;

// The play addresses the player screens open, for QML. Items come as maps (a JS object or a
// QVariantMap) with at least "id", "extension" and "m3uUrl"; an episode also "seriesId".
// While the selected playlist is a plain M3U playlist every item plays its own "m3uUrl".
class PlayAddress : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isM3uSource READ isM3uSource CONSTANT)
    Q_PROPERTY(int selectedProgramIndex READ selectedProgramIndex NOTIFY programsChanged)
    Q_PROPERTY(int programCount READ programCount NOTIFY programsChanged)

public:
    explicit PlayAddress(QObject *parent = nullptr);

    // Read each time: the source changes when another playlist is selected.
    bool isM3uSource() const;

    // A live channel: its own address for M3U sources, else the panel's live address.
    Q_INVOKABLE QString liveUrl(const QVariantMap &channel) const;
    // The archived programme the content state has selected for the channel; for M3U sources
    // the channel's live address (their archive is not reachable); "" when nothing is selected.
    Q_INVOKABLE QString programUrl(const QVariantMap &channel) const;
    Q_INVOKABLE QString movieUrl(const QVariantMap &movie) const;
    Q_INVOKABLE QString episodeUrl(const QVariantMap &episode) const;

    // The content state's guide entries of the catch-up player.
    int selectedProgramIndex() const;
    int programCount() const;
    // An entry as a map: id, title (Base64 as the panel sends it), startTimestamp,
    // stopTimestamp, hasArchive; empty when the index is outside the list.
    Q_INVOKABLE QVariantMap program(int index) const;

    // Moves the catch-up selection one programme on (next) or back. Yields the new index;
    // -1 when at either end (nothing happens); -2 when that programme has no archive (the
    // toast is shown and the selection stays).
    Q_INVOKABLE int skipProgram(bool next);

    // The step itself: the target index, -1 at either end, -2 when it has no archive.
    static int programSkipTarget(const QList<ProgramModel> &programs, int index, bool next);
    static QVariantMap programMap(const ProgramModel &program);

signals:
    void programsChanged();

private:
    ContentBloc *content() const;
};
