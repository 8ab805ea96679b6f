#pragma once

#include "loosevalue.h"
#include "textarena.h"

#include <QString>

class RecordStore;

// A category of movies, series or channels. Special categories made by the sources have the
// ids "all", "recent", "continue-watching" and "favorites".
class CategoryModel
{
public:
    struct Fields
    {
        LooseValue id; // text form
        LooseValue title; // titled
    };

    // Never fails: both members accept any value.
    static CategoryModel *create(const Fields &fields, RecordStore &store);
    static CategoryModel *create(std::string_view id, std::string_view title, RecordStore &store);

    QString id() const { return QString::fromUtf8(idUtf8()); }
    QString title() const { return QString::fromUtf8(titleUtf8()); }
    std::string_view idUtf8() const { return m_texts.get(0); }
    std::string_view titleUtf8() const { return m_texts.get(1); }

private:
    PackedTexts<2> m_texts;
};
