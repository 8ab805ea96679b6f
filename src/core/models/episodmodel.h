#pragma once

#include "loosevalue.h"
#include "textarena.h"

#include <QString>

class RecordStore;

// An episode of a series. In the personal lists it is keyed as series id + "-" + episode id.
class EpisodModel
{
public:
    struct Fields
    {
        LooseValue id; // text form
        LooseValue seriesId; // text form
        LooseValue title; // titled
        LooseValue movieImage; // icon: text or ""
        LooseValue season; // text form, "1" when missing
        LooseValue containerExtension; // extension: text or "mp4"
        LooseValue overview; // text or ""
        LooseValue rating; // text or ""
        LooseValue duration; // text or ""
        LooseValue m3uUrl; // text or ""
        LooseValue liked; // flag or false
        LooseValue watched; // flag or false
        LooseValue progress; // real or 0.0
        LooseValue added; // read, not kept
    };

    // Null when a member has the wrong type.
    static EpisodModel *create(const Fields &fields, RecordStore &store);

    QString id() const { return QString::fromUtf8(idUtf8()); }
    QString seriesId() const { return QString::fromUtf8(seriesIdUtf8()); }
    QString title() const { return QString::fromUtf8(titleUtf8()); }
    QString icon() const { return QString::fromUtf8(iconUtf8()); }
    QString season() const { return QString::fromUtf8(seasonUtf8()); }
    QString extension() const { return QString::fromUtf8(extensionUtf8()); }
    QString overview() const { return QString::fromUtf8(overviewUtf8()); }
    QString rating() const { return QString::fromUtf8(ratingUtf8()); }
    QString duration() const { return QString::fromUtf8(durationUtf8()); }
    QString m3uUrl() const { return QString::fromUtf8(m3uUrlUtf8()); }
    std::string_view idUtf8() const { return m_texts.get(0); }
    std::string_view seriesIdUtf8() const { return m_texts.get(1); }
    std::string_view titleUtf8() const { return m_texts.get(2); }
    std::string_view iconUtf8() const { return m_texts.get(3); }
    std::string_view seasonUtf8() const { return m_texts.get(4); }
    std::string_view extensionUtf8() const { return m_texts.get(5); }
    std::string_view overviewUtf8() const { return m_texts.get(6); }
    std::string_view ratingUtf8() const { return m_texts.get(7); }
    std::string_view durationUtf8() const { return m_texts.get(8); }
    std::string_view m3uUrlUtf8() const { return m_texts.get(9); }

    bool liked() const { return m_liked; }
    bool watched() const { return m_watched; }
    double progress() const { return m_progress; }
    void setLiked(bool liked) { m_liked = liked; }
    void setWatched(bool watched) { m_watched = watched; }
    void setProgress(double progress) { m_progress = progress; }

private:
    PackedTexts<10> m_texts;
    bool m_liked = false;
    bool m_watched = false;
    double m_progress = 0;
};
