#pragma once

#include "episodmodel.h"
#include "loosevalue.h"
#include "recordlist.h"
#include "seasonmodel.h"
#include "textarena.h"

#include <QString>
#include <memory>
#include <vector>

class RecordStore;

// A movie or a series.
class ContentModel
{
public:
    struct Fields
    {
        LooseValue id; // text form
        LooseValue categoryId; // text form, "" when missing
        LooseValue title; // titled
        LooseValue icon; // text or ""
        LooseValue rating; // text or "0.0"
        LooseValue rating5; // must be text when present; not kept
        LooseValue extension; // text or ""
        LooseValue added; // text form, "0" when missing or empty
        LooseValue m3uUrl; // text or ""
        LooseValue trailer; // text or ""
        LooseValue tmdb; // text form, "" when missing
        LooseValue liked; // flag or false
        LooseValue watched; // flag or false
        LooseValue progress; // real or 0.0
    };

    // Null when a member has the wrong type.
    static ContentModel *create(const Fields &fields, RecordStore &store);

    ContentModel() = default;
    ContentModel(ContentModel &&) noexcept = default;
    ContentModel &operator=(ContentModel &&) noexcept = default;
    ~ContentModel();

    QString id() const { return QString::fromUtf8(idUtf8()); }
    QString categoryId() const { return QString::fromUtf8(categoryIdUtf8()); }
    QString title() const { return QString::fromUtf8(titleUtf8()); }
    QString icon() const { return QString::fromUtf8(iconUtf8()); }
    QString rating() const { return QString::fromUtf8(ratingUtf8()); }
    QString extension() const { return QString::fromUtf8(extensionUtf8()); }
    QString added() const { return QString::fromUtf8(addedUtf8()); }
    QString m3uUrl() const { return QString::fromUtf8(m3uUrlUtf8()); }
    QString trailer() const { return QString::fromUtf8(trailerUtf8()); }
    QString tmdb() const { return QString::fromUtf8(tmdbUtf8()); }
    std::string_view idUtf8() const { return m_texts.get(0); }
    std::string_view categoryIdUtf8() const { return m_texts.get(1); }
    std::string_view titleUtf8() const { return m_texts.get(2); }
    std::string_view iconUtf8() const { return m_texts.get(3); }
    std::string_view ratingUtf8() const { return m_texts.get(4); }
    std::string_view extensionUtf8() const { return m_texts.get(5); }
    std::string_view addedUtf8() const { return m_texts.get(6); }
    std::string_view m3uUrlUtf8() const { return m_texts.get(7); }
    std::string_view trailerUtf8() const { return m_texts.get(8); }
    std::string_view tmdbUtf8() const { return m_texts.get(9); }

    bool liked() const { return m_liked; }
    bool watched() const { return m_watched; }
    double progress() const { return m_progress; }
    void setLiked(bool liked) { m_liked = liked; }
    void setWatched(bool watched) { m_watched = watched; }
    void setProgress(double progress) { m_progress = progress; }

    // Seasons and episodes, set only for series read from an M3U playlist.
    bool hasEpisodeLists() const { return bool(m_series); }
    RecordList<SeasonModel> seasons() const;
    RecordList<EpisodModel> episods() const;
    // Used by the M3U parser while it groups a series' entries.
    void appendSeason(SeasonModel *season, RecordStore &store);
    void appendEpisod(EpisodModel *episod, RecordStore &store);
    const SeasonModel *lastSeason() const;

private:
    struct SeriesParts
    {
        RecordStore *store = nullptr;
        std::vector<SeasonModel *> seasons;
        std::vector<EpisodModel *> episods;
    };
    SeriesParts &seriesParts(RecordStore &store);

    PackedTexts<10> m_texts;
    bool m_liked = false;
    bool m_watched = false;
    double m_progress = 0;
    std::unique_ptr<SeriesParts> m_series;
};
