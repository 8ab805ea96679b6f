/*
 * Gives each catalogue item kind its lower-case name and registers the enum with Qt's meta-type
 * system.
 */
#pragma once

#include <QMetaType>
#include <QString>

// The kind of a catalogue item.
enum class ContentsType { movie, episod, series, channel, program, file, m3u, none };

inline QString contentsTypeName(ContentsType type)
{
    switch (type) {
    case ContentsType::movie: return QStringLiteral("movie");
    case ContentsType::episod: return QStringLiteral("episod");
    case ContentsType::series: return QStringLiteral("series");
    case ContentsType::channel: return QStringLiteral("channel");
    case ContentsType::program: return QStringLiteral("program");
    case ContentsType::file: return QStringLiteral("file");
    case ContentsType::m3u: return QStringLiteral("m3u");
    // none, and any value outside the enum, falls through to "none".
    case ContentsType::none: break;
    }
    return QStringLiteral("none");
}

// Lets a ContentsType be held in a QVariant.
Q_DECLARE_METATYPE(ContentsType)
