#pragma once

#include "loosevalue.h"
#include "textarena.h"

#include <QString>

class RecordStore;

// A season of a series.
class SeasonModel
{
public:
    struct Fields
    {
        LooseValue name; // title: titled
        LooseValue cover; // text or ""
        LooseValue seasonNumber; // text form
        LooseValue releaseDate; // must be text when present; not kept
        LooseValue coverBig; // must be text when present; not kept
    };

    // Null when a member has the wrong type.
    static SeasonModel *create(const Fields &fields, RecordStore &store);

    QString title() const { return QString::fromUtf8(titleUtf8()); }
    QString cover() const { return QString::fromUtf8(coverUtf8()); }
    QString seasonNumber() const { return QString::fromUtf8(seasonNumberUtf8()); }
    std::string_view titleUtf8() const { return m_texts.get(0); }
    std::string_view coverUtf8() const { return m_texts.get(1); }
    std::string_view seasonNumberUtf8() const { return m_texts.get(2); }

private:
    PackedTexts<3> m_texts;
};
