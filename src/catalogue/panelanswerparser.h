#pragma once

#include "cataloguemarks.h"
#include "core/contentstype.h"
#include "core/models/categorymodel.h"
#include "core/models/channelmodel.h"
#include "core/models/contentmodel.h"
#include "core/models/recordlist.h"

#include <QByteArray>
#include <QMutex>
#include <memory>
#include <optional>
#include <string>

namespace simdjson::dom {
class parser;
}

// Turns the panel's catalogue answers (JSON arrays, possibly tens of megabytes) straight into
// records, with simdjson. Each call yields nothing when the text is not a JSON array or one
// element cannot become a record: the whole answer is then dropped. Callable from any thread;
// calls are serialised so that the parser's (small) buffers are reused between answers.
class PanelAnswerParser
{
public:
    PanelAnswerParser();
    ~PanelAnswerParser();

    // Categories of a kind, led by its three special categories.
    std::optional<RecordList<CategoryModel>> categories(const QByteArray &json, ContentsType kind);
    std::optional<RecordList<ChannelModel>> channels(const QByteArray &json,
                                                     const CatalogueMarks &marks);
    // Movies (kind movie) or series (kind series).
    std::optional<RecordList<ContentModel>> contents(const QByteArray &json, ContentsType kind,
                                                     const CatalogueMarks &marks);

    // True when the text is a JSON array (empty or not).
    bool isArray(const QByteArray &json);

private:
    QMutex m_mutex;
    std::unique_ptr<simdjson::dom::parser> m_parser;
    std::string m_buffer;
};
