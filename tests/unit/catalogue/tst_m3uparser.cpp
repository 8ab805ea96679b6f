#include "catalogue/m3uparser.h"

#include <QTest>

namespace {
QString ids(const RecordList<CategoryModel> &list)
{
    QStringList out;
    for (const CategoryModel *category : list)
        out << category->id();
    return out.join(QLatin1Char(','));
}

// The catalogue in one line: category ids per kind, then the items with their main fields.
QString summary(const M3uCatalogue &catalogue)
{
    QStringList parts;
    parts << QStringLiteral("mc=") + ids(catalogue.movieCategories)
          << QStringLiteral("sc=") + ids(catalogue.seriesCategories)
          << QStringLiteral("cc=") + ids(catalogue.channelCategories);
    QStringList channels;
    for (const ChannelModel *channel : catalogue.channels)
        channels << channel->id() + QLatin1Char(':') + channel->title() + QLatin1Char(':')
                        + channel->categoryId() + QLatin1Char(':') + channel->m3uUrl();
    parts << QStringLiteral("ch=") + channels.join(QLatin1Char(';'));
    QStringList movies;
    for (const ContentModel *movie : catalogue.movies)
        movies << movie->id() + QLatin1Char(':') + movie->title() + QLatin1Char(':')
                        + movie->categoryId() + QLatin1Char(':') + movie->m3uUrl();
    parts << QStringLiteral("mv=") + movies.join(QLatin1Char(';'));
    QStringList series;
    for (const ContentModel *show : catalogue.series) {
        QStringList seasons, episods;
        for (const SeasonModel *season : show->seasons())
            seasons << season->seasonNumber() + QLatin1Char('/') + season->title();
        for (const EpisodModel *episod : show->episods())
            episods << episod->id() + QLatin1Char('@') + episod->season();
        series << show->id() + QLatin1Char(':') + show->title() + QLatin1Char(':')
                        + show->categoryId() + QLatin1Char('(') + seasons.join(QLatin1Char(','))
                        + QStringLiteral(")[") + episods.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    parts << QStringLiteral("se=") + series.join(QLatin1Char(';'));
    return parts.join(QLatin1Char('|'));
}
} // namespace

class TestM3uParser : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");

        const QString empty = QStringLiteral("mc=|sc=|cc=|ch=|mv=|se=");
        QTest::newRow("empty") << QByteArray() << empty;
        QTest::newRow("binary junk") << QByteArray("\x00\xff\x01#EXTINF\x02tvg-", 14) << empty;
        QTest::newRow("no tvg attribute anywhere")
                << QByteArray("#EXTM3U\n#EXTINF:-1,News\nhttp://h/live/1.ts\n") << empty;
        QTest::newRow("live channel, BOM and header before the first entry")
                << QByteArray("\xEF\xBB\xBF#EXTM3U\n#EXTINF:-1 tvg-name=\"A=1\" tvg-logo=\"l\" "
                              "group-title=\"News,Sports\",Shown\nhttp://h/live/1.ts\n")
                << "mc=|sc=|cc=recent,all,favorites,News|ch=0:A1:News:http://h/live/1.ts|mv=|se=";
        QTest::newRow("movie keeps the whole group; vod anywhere makes a movie")
                << QByteArray("#EXTINF:-1 tvg-name=\"F\" group-title=\"News,Sports\",F\n"
                              "http://vodhost/x/1.mp4\n")
                << "mc=continue-watching,all,favorites,News,Sports|sc=|cc=|ch=|mv=0:F:News,"
                   "Sports:http://vodhost/x/1.mp4|se=";
        QTest::newRow("name after the group when tvg-name is empty; CR stays on the address")
                << QByteArray("#EXTINF:-1 tvg-name=\"\" group-title=\"G\",Title One\r\n"
                              "http://h/movie/1.mp4\r\n")
                << "mc=continue-watching,all,favorites,G|sc=|cc=|ch=|mv=0:Title One:G:"
                   "http://h/movie/1.mp4\r|se=";
        QTest::newRow("unquoted attributes are not read")
                << QByteArray("#EXTINF:-1 tvg-name=X group-title=Y,Z\nhttp://h/1.ts\n")
                << "mc=|sc=|cc=recent,all,favorites,Uncategorized|ch=0:Unknown:Uncategorized:"
                   "http://h/1.ts|mv=|se=";
        QTest::newRow("attributes are found wherever the pattern is, quotes unbalanced or not")
                << QByteArray("#EXTINF:-1 x=\"a tvg-name=\"N=1\" tvg-logo=\"L\" group-title=\"G,H\n"
                              "http://h/1.ts\n")
                << "mc=|sc=|cc=recent,all,favorites,Uncategorized|ch=0:N1:Uncategorized:"
                   "http://h/1.ts|mv=|se=";
        QTest::newRow("option line before the address; entries without address keep their index")
                << QByteArray("#EXTINF:-1 tvg-name=\"A\",A\n#EXTVLCOPT:network-caching=1000\n"
                              "http://h/a.ts\n#EXTINF:-1 tvg-name=\"B\",B\n#EXTINF:-1 "
                              "tvg-name=\"C\",C\nnot an address\n#EXTINF:-1 tvg-name=\"D\",D\n"
                              "https://h/d.ts")
                << "mc=|sc=|cc=recent,all,favorites,Uncategorized|ch=0:A:Uncategorized:"
                   "http://h/a.ts;3:D:Uncategorized:https://h/d.ts|mv=|se=";
        QTest::newRow("series grouped by runs and seasons")
                << QByteArray("#EXTINF:-1 tvg-name=\"Show S01E01\" group-title=\"TV,x\",a\n"
                              "http://h/series/1.mp4\n"
                              "#EXTINF:-1 tvg-name=\"Show S01E02\" group-title=\"TV\",a\n"
                              "http://h/series/2.mp4\n"
                              "#EXTINF:-1 tvg-name=\"Other-One S10E01\" group-title=\"TV\",a\n"
                              "http://h/series/3.mp4\n"
                              "#EXTINF:-1 tvg-name=\"Show S02E01\" group-title=\"TV\",a\n"
                              "http://h/series/4.mp4\n"
                              "#EXTINF:-1 tvg-name=\"Show S01E03\" group-title=\"TV\",a\n"
                              "http://h/series/5.mp4\n"
                              "#EXTINF:-1 tvg-name=\"No marker\" group-title=\"TV\",a\n"
                              "http://h/series/6.mp4\n")
                << "mc=|sc=recent,all,favorites,TV|cc=|ch=|mv=|se=Show:Show :TV(1/Season 1)"
                   "[0@1,1@1];OtherOne:Other-One :TV(10/Season 10)[2@10];Show:Show :TV(2/Season 2,"
                   "1/Season 1)[3@2,4@1]";
    }

    void parse()
    {
        QFETCH(QByteArray, text);
        const M3uCatalogue catalogue
                = parseM3uText(std::string_view(text.constData(), text.size()), {});
        QVERIFY(catalogue.valid);
        QTEST(summary(catalogue), "expected");
    }

    // One line of tens of megabytes: read in one linear pass, never copied.
    void hugeLines()
    {
        QByteArray text = "#EXTINF:-1 tvg-name=\"";
        text += QByteArray(40 * 1024 * 1024, 'a');
        QCOMPARE(summary(parseM3uText(std::string_view(text.constData(), text.size()), {})),
                 QStringLiteral("mc=|sc=|cc=|ch=|mv=|se="));
        text = "#EXTINF:-1 tvg-name=\"x\" tvg-logo=\"" + QByteArray(40 * 1024 * 1024, '=')
                + "\",x\nhttp://h/1.ts";
        const M3uCatalogue catalogue
                = parseM3uText(std::string_view(text.constData(), text.size()), {});
        QCOMPARE(catalogue.channels.size(), 1);
        QCOMPARE(catalogue.channels[0].icon().size(), 40 * 1024 * 1024);
    }

    void marksFollowPositions()
    {
        const QByteArray text("#EXTINF:-1 tvg-name=\"A\",A\nhttp://h/1.ts\n"
                              "#EXTINF:-1 tvg-name=\"M\",M\nhttp://h/movie/2.mp4\n"
                              "#EXTINF:-1 tvg-name=\"S S01E01\",S\nhttp://h/series/3.mp4\n");
        CatalogueMarks marks;
        marks.channelWatched = MarkSet({QStringLiteral("0")});
        marks.movieFavorites = MarkSet({QString(), QStringLiteral("1")});
        marks.seriesFavorites = MarkSet({QStringLiteral("S")});
        marks.episodWatched = MarkSet({QStringLiteral("S-2")});
        const M3uCatalogue catalogue
                = parseM3uText(std::string_view(text.constData(), text.size()), marks);
        QVERIFY(catalogue.channels[0].watched() && !catalogue.channels[0].liked());
        QVERIFY(catalogue.movies[0].liked() && !catalogue.movies[0].watched());
        QVERIFY(catalogue.series[0].liked());
        QVERIFY(catalogue.series[0].episods()[0].watched());
        QCOMPARE(catalogue.series[0].episods()[0].seriesId(), QStringLiteral("S"));
        QCOMPARE(catalogue.series[0].episods()[0].extension(), QStringLiteral("mp4"));
    }
};

QTEST_GUILESS_MAIN(TestM3uParser)
#include "tst_m3uparser.moc"
