#pragma once

#include "core/contentstype.h"
#include "core/models/castmodel.h"
#include "core/models/castmoviemodel.h"
#include "core/models/categorymodel.h"
#include "core/models/channelmodel.h"
#include "core/models/contentmodel.h"
#include "core/models/programmodel.h"
#include "core/models/recordlist.h"
#include "m3uparser.h"
#include "paneldetails.h"

#include <QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class NetworkAccessManager;
class PanelAnswerParser;
class StorageRepository;

// The guide of one live channel: its entries in the panel's order and the one running now.
struct ProgramGuide
{
    QList<ProgramModel> programs;
    std::optional<ProgramModel> currentProgram;
    // False for the empty result (no guide, or the lookup failed).
    bool found = false;
};

// The catalogue client: fetches a panel account's categories, channels, movies and series,
// keeps each raw answer in the playlist's storage and reuses it until the refresh period has
// passed; reads M3U playlists; looks up guides, details and TMDb casts. Answers become records
// on a worker thread. Nothing fails outward: every failure is the empty result.
class ContentRepository
{
public:
    explicit ContentRepository(std::shared_ptr<StorageRepository> storage);
    ~ContentRepository();

    // The cache check of one list: whether to fetch it, or its cached JSON text.
    struct SavedData
    {
        enum class State { Fetch, Cached, Failed };
        State state = State::Failed;
        QString key;
        QString text;
    };
    SavedData getSavedData(ContentsType kind, bool categories);

    QCoro::Task<RecordList<CategoryModel>> getCategories(ContentsType kind);
    QCoro::Task<RecordList<ChannelModel>> getChannels();
    // Movies (kind movie) or series (kind series).
    QCoro::Task<RecordList<ContentModel>> getContents(ContentsType kind);
    // Empties every catalogue cache of the current playlist (the refresh date stays).
    QCoro::Task<void> clearLocalContentsData();

    // Downloads the playlist once (then reads it from the cache) and parses it.
    QCoro::Task<M3uCatalogue> parseM3U(QString m3uUrl);

    QCoro::Task<ProgramGuide> getPrograms(QString channelId);
    // The panel's details answer of a movie (kind movie) or a series (any other kind).
    QCoro::Task<PanelDetails> getDetails(ContentsType kind, QString id);
    QCoro::Task<QList<CastModel>> getCasts(QString tmdbId);
    QCoro::Task<QList<CastMovieModel>> getMoviesOfCast(QString personId);

    // The favourite, watched and resume marks of the current playlist.
    CatalogueMarks readMarks() const;

    // For tests: the clock (local time) and the time-out of every request (180 s).
    void setClock(std::function<QDateTime()> clock);
    void setTimeout(std::chrono::milliseconds timeout);
    void setTmdbAddresses(QString apiBase, QString imageBase);

private:
    struct Fetched;
    QCoro::Task<Fetched> fetchList(ContentsType kind, bool categories);
    QCoro::Task<std::optional<PanelDetails>> getObject(QString address);

    std::shared_ptr<StorageRepository> m_storage;
    std::unique_ptr<NetworkAccessManager> m_network;
    std::shared_ptr<PanelAnswerParser> m_parser;
    std::function<QDateTime()> m_clock;
    std::chrono::milliseconds m_timeout;
    QString m_tmdbApi;
    QString m_tmdbImage;
};
