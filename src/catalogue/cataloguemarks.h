#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <string_view>

// A personal list (favourites or watched) as a set, for lookups while records are built.
class MarkSet
{
public:
    MarkSet() = default;
    explicit MarkSet(const QStringList &entries);

    bool contains(std::string_view id) const
    {
        return !m_entries.isEmpty()
                && m_entries.contains(QByteArray::fromRawData(id.data(), qsizetype(id.size())));
    }
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    QSet<QByteArray> m_entries;
};

// The user's marks of the current playlist, read once on the interface thread and handed to
// the parsers that run on a worker.
struct CatalogueMarks
{
    MarkSet movieFavorites, movieWatched;
    MarkSet seriesFavorites, seriesWatched;
    MarkSet episodFavorites, episodWatched;
    MarkSet channelFavorites, channelWatched;
    // Movie id -> share of the first resume entry of that id.
    QHash<QByteArray, double> movieResume;

    double movieProgress(std::string_view id) const
    {
        return movieResume.value(QByteArray::fromRawData(id.data(), qsizetype(id.size())), 0.0);
    }

    // Builds the resume table from the stored entries (id + "-" + share). An entry whose share
    // cannot be read counts as 0.
    void setMovieResume(const QStringList &entries);
};
