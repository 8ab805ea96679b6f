#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// An audio or subtitle track as the engine lists it. The ids "no" (the kind switched off) and
// "auto" (the engine chooses) are pseudo-tracks; any other id is the engine's track number.
struct MediaTrack
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString language MEMBER language)

public:
    QString id;
    QString title;
    QString language;

    static inline const QString noId = QStringLiteral("no");
    static inline const QString autoId = QStringLiteral("auto");

    bool isPseudo() const { return id == noId || id == autoId; }
    friend bool operator==(const MediaTrack &, const MediaTrack &) = default;
};

using MediaTrackList = QList<MediaTrack>;

Q_DECLARE_METATYPE(MediaTrack)
