#pragma once

#include "loosevalue.h"
#include "programmodel.h"
#include "textarena.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class RecordStore;

// A live channel.
class ChannelModel
{
public:
    struct Fields
    {
        LooseValue streamId; // id: text form
        LooseValue name; // title: titled, every "=" removed
        LooseValue streamIcon; // icon: text or ""
        LooseValue containerExtension; // extension: text or "ts"
        LooseValue tvArchive; // hasArchive: only the number 1
        LooseValue categoryId; // text form, "" when missing
        LooseValue m3uUrl; // text or ""
        LooseValue liked; // flag or false
        LooseValue watched; // flag or false
        LooseValue streamType; // must be text when present; not kept
        LooseValue added; // read, not kept
    };

    // Null when a member has the wrong type.
    static ChannelModel *create(const Fields &fields, RecordStore &store);

    ChannelModel() = default;
    ChannelModel(ChannelModel &&) noexcept = default;
    ChannelModel &operator=(ChannelModel &&) noexcept = default;
    ~ChannelModel();

    QString id() const { return QString::fromUtf8(idUtf8()); }
    QString title() const { return QString::fromUtf8(titleUtf8()); }
    QString icon() const { return QString::fromUtf8(iconUtf8()); }
    QString extension() const { return QString::fromUtf8(extensionUtf8()); }
    QString categoryId() const { return QString::fromUtf8(categoryIdUtf8()); }
    QString m3uUrl() const { return QString::fromUtf8(m3uUrlUtf8()); }
    std::string_view idUtf8() const { return m_texts.get(0); }
    std::string_view titleUtf8() const { return m_texts.get(1); }
    std::string_view iconUtf8() const { return m_texts.get(2); }
    std::string_view extensionUtf8() const { return m_texts.get(3); }
    std::string_view categoryIdUtf8() const { return m_texts.get(4); }
    std::string_view m3uUrlUtf8() const { return m_texts.get(5); }

    bool hasArchive() const { return m_hasArchive; }
    bool liked() const { return m_liked; }
    bool watched() const { return m_watched; }
    void setLiked(bool liked) { m_liked = liked; }
    void setWatched(bool watched) { m_watched = watched; }

    // The guide entries from the current one onward, stored by the live channels screen.
    const QList<ProgramModel> &programs() const;
    const ProgramModel *currentProgram() const;
    void setGuide(QList<ProgramModel> programs, std::optional<ProgramModel> currentProgram);

private:
    struct Guide
    {
        QList<ProgramModel> programs;
        std::optional<ProgramModel> currentProgram;
    };

    PackedTexts<6> m_texts;
    bool m_hasArchive = false;
    bool m_liked = false;
    bool m_watched = false;
    std::unique_ptr<Guide> m_guide;
};
