#include "catalogue/httpanswer.h"
#include "catalogue/panelanswerparser.h"

#include <zlib.h>

#include <QTest>

namespace {
QStringList texts(const RecordList<CategoryModel> &list)
{
    QStringList out;
    for (const CategoryModel *category : list)
        out << category->id() + QLatin1Char('=') + category->title();
    return out;
}
} // namespace

class TestPanelAnswers : public QObject
{
    Q_OBJECT
private slots:
    void channel_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("categoryId");
        QTest::addColumn<bool>("archive");

        QTest::newRow("full") << QByteArray(
                "{\"stream_id\":7,\"name\":\"News\",\"stream_icon\":\"i\", "
                "\"stream_type\":\"live\",\"container_extension\":\"m3u8\",\"tv_archive\":1,"
                "\"category_id\":\"3\", \"added\":\"1\"}")
                              << "7"
                              << "News"
                              << "m3u8"
                              << "3" << true;
        QTest::newRow("equals signs removed")
                << QByteArray("{\"stream_id\":\"a\",\"name\":\"A=B=\"}") << "a"
                << "AB"
                << "ts"
                << "" << false;
        QTest::newRow("missing name and id") << QByteArray("{}") << "null"
                                             << "Unknown"
                                             << "ts"
                                             << "" << false;
        QTest::newRow("empty name, null category")
                << QByteArray("{\"stream_id\":1,\"name\":\"\",\"category_id\":null}") << "1"
                << "Unknown"
                << "ts"
                << "" << false;
        QTest::newRow("archive as text does not count")
                << QByteArray("{\"stream_id\":1,\"name\":\"x\",\"tv_archive\":\"1\"}") << "1"
                << "x"
                << "ts"
                << "" << false;
        QTest::newRow("numbers written as text")
                << QByteArray("{\"stream_id\":2.0,\"name\":12,\"category_id\":5}") << "2.0"
                << "12"
                << "ts"
                << "5" << false;
        QTest::newRow("non-ASCII kept")
                << QByteArray("{\"stream_id\":1,\"name\":\"Çanal 1 \\u00e9\"}") << "1"
                << QString::fromUtf8("Çanal 1 é") << "ts"
                << "" << false;
    }

    void channel()
    {
        QFETCH(QByteArray, element);
        PanelAnswerParser parser;
        CatalogueMarks marks;
        marks.channelFavorites = MarkSet({QStringLiteral("7")});
        const auto list = parser.channels('[' + element + ']', marks);
        QVERIFY(list);
        QCOMPARE(list->size(), 1);
        const ChannelModel &channel = list->at(0);
        QTEST(channel.id(), "id");
        QTEST(channel.title(), "title");
        QTEST(channel.extension(), "extension");
        QTEST(channel.categoryId(), "categoryId");
        QTEST(channel.hasArchive(), "archive");
        QCOMPARE(channel.liked(), channel.id() == QLatin1String("7"));
        QVERIFY(!channel.watched());
    }

    // One element that cannot become a record drops the whole answer; so does anything that is
    // not a JSON array.
    void rejectedAnswers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("icon not text") << QByteArray("[{\"stream_id\":1},{\"stream_icon\":5}]");
        QTest::newRow("stream_type not text") << QByteArray("[{\"stream_type\":1}]");
        QTest::newRow("extension not text") << QByteArray("[{\"container_extension\":[]}]");
        QTest::newRow("element not an object") << QByteArray("[{\"stream_id\":1},3]");
        QTest::newRow("object") << QByteArray("{\"user_info\":{\"auth\":0}}");
        QTest::newRow("truncated") << QByteArray("[{\"stream_id\":1},{\"name\":\"x");
        QTest::newRow("html") << QByteArray("<html><body>Forbidden</body></html>");
        QTest::newRow("empty body") << QByteArray();
    }

    void rejectedAnswers()
    {
        QFETCH(QByteArray, json);
        PanelAnswerParser parser;
        QVERIFY(!parser.channels(json, {}));
    }

    // Answers above a megabyte are read in slices; names that look like element boundaries and
    // nested lists of objects must come out exactly as from one parse.
    void largeAnswersMatchOneParse()
    {
        QByteArray json = "[";
        const int count = 30000;
        for (int i = 0; i < count; ++i) {
            if (i)
                json += ',';
            json += "{\"stream_id\":" + QByteArray::number(i) + ",\"name\":\"";
            json += i % 97 == 0 ? QByteArray("tricky },{ \\\"},{\\\" name")
                                : "Channel " + QByteArray::number(i);
            json += "\",\"backdrop\":[{\"a\":1},{\"b\":[{},{}]}],\"stream_icon\":\"http:\\/\\/i\\/"
                    + QByteArray::number(i) + ".png\"}";
        }
        json += "]";
        QVERIFY(json.size() > 3 * 1024 * 1024);
        PanelAnswerParser parser;
        const auto list = parser.channels(json, {});
        QVERIFY(list);
        QCOMPARE(list->size(), count);
        QCOMPARE(list->at(97).title(), QStringLiteral("tricky },{ \"},{\" name"));
        QCOMPARE(list->at(count - 1).icon(), QStringLiteral("http://i/%1.png").arg(count - 1));
        for (qsizetype i = 0; i < list->size(); ++i)
            QCOMPARE(list->at(i).id(), QString::number(i));

        // A bad element far into the answer still drops all of it.
        QByteArray broken = json;
        broken.replace("\"stream_id\":29990,", "\"stream_id\":29990,\"stream_type\":1,");
        QVERIFY(!parser.channels(broken, {}));
        broken = json;
        broken.chop(1);
        QVERIFY(!parser.channels(broken, {}));
    }

    // Answers travel gzip-compressed and are unpacked on the worker; damaged or oversized ones
    // are refused rather than half-read.
    void gzipBodies()
    {
        const QByteArray json = QByteArray("[") + QByteArray(200000, ' ') + "{\"stream_id\":1}]";
        z_stream stream {};
        deflateInit2(&stream, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        QByteArray packed(int(deflateBound(&stream, uLong(json.size()))), '\0');
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(json.constData()));
        stream.avail_in = uInt(json.size());
        stream.next_out = reinterpret_cast<Bytef *>(packed.data());
        stream.avail_out = uInt(packed.size());
        QCOMPARE(deflate(&stream, Z_FINISH), Z_STREAM_END);
        packed.truncate(qsizetype(stream.total_out));
        deflateEnd(&stream);

        QCOMPARE(gunzip(packed).value_or(QByteArray()), json);
        QVERIFY(!gunzip(packed.left(packed.size() / 2)));
        QVERIFY(!gunzip(QByteArray("not gzip at all")));
        QVERIFY(!gunzip(packed, 1000));
    }

    void content_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QStringList>("fields"); // id, category, title, icon, rating, extension,
                                                 // added, trailer, tmdb
        QTest::addColumn<double>("progress");

        QTest::newRow("movie defaults")
                << int(ContentsType::movie) << QByteArray("{}")
                << QStringList {"null", "", "Unknown", "", "0", "mp4", "0", "", ""} << 0.0;
        QTest::newRow("movie members")
                << int(ContentsType::movie)
                << QByteArray("{\"stream_id\":12,\"category_id\":4,\"name\":\"Film\",\"stream_"
                              "icon\":\"p\", "
                              "\"rating\":7.5,\"rating_5based\":3.8,\"container_extension\":"
                              "\"mkv\",\"added\":\"\", \"trailer\":\"yt\",\"tmdb\":603}")
                << QStringList {"12", "4", "Film", "p", "7.5", "mkv", "0", "yt", "603"} << 0.75;
        QTest::newRow("series members")
                << int(ContentsType::series)
                << QByteArray("{\"series_id\":\"s1\",\"name\":\"Show\",\"cover\":\"c\",\"stream_"
                              "icon\":\"x\", "
                              "\"rating\":\"8\",\"last_modified\":1700000000,\"youtube_trailer\":"
                              "\"t\",\"trailer\":\"no\"}")
                << QStringList {"s1", "", "Show", "c", "8", "mp4", "1700000000", "t", ""} << 0.0;
    }

    void content()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, element);
        QFETCH(QStringList, fields);
        CatalogueMarks marks;
        marks.setMovieResume({QString(), QStringLiteral("3-0.10"), QStringLiteral("12-0.75"),
                              QStringLiteral("12-0.20")});
        PanelAnswerParser parser;
        const auto list = parser.contents('[' + element + ']', ContentsType(kind), marks);
        QVERIFY(list);
        const ContentModel &item = list->at(0);
        QCOMPARE(
                QStringList({item.id(), item.categoryId(), item.title(), item.icon(), item.rating(),
                             item.extension(), item.added(), item.trailer(), item.tmdb()}),
                fields);
        QTEST(item.progress(), "progress");
        QVERIFY(!item.hasEpisodeLists());
    }

    void wrongTypedContentDropsAll()
    {
        PanelAnswerParser parser;
        QVERIFY(!parser.contents("[{\"stream_id\":1},{\"stream_id\":2,\"stream_icon\":false}]",
                                 ContentsType::movie, {}));
        QVERIFY(!parser.contents("[{\"series_id\":1,\"youtube_trailer\":3}]", ContentsType::series,
                                 {}));
    }

    void categories_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected");
        const QStringList movieSpecials {"continue-watching=Resume to Watch", "all=ALL",
                                         "favorites=Favorites"};
        const QStringList otherSpecials {"recent=Recently Viewed", "all=ALL",
                                         "favorites=Favorites"};
        QTest::newRow("empty answer still has the specials")
                << int(ContentsType::movie) << QByteArray("[]") << movieSpecials;
        QTest::newRow("ids as text, missing name")
                << int(ContentsType::channel)
                << QByteArray("[{\"category_id\":5,\"category_name\":\"News\"},{\"category_id\":"
                              "\"6\"}]")
                << otherSpecials + QStringList {"5=News", "6=Unknown"};
        QTest::newRow("not an array")
                << int(ContentsType::series) << QByteArray("{}") << QStringList();
        QTest::newRow("element not an object")
                << int(ContentsType::series) << QByteArray("[1]") << QStringList();
    }

    void categories()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, json);
        PanelAnswerParser parser;
        const auto list = parser.categories(json, ContentsType(kind));
        QTEST(list ? texts(*list) : QStringList(), "expected");
    }
};

QTEST_GUILESS_MAIN(TestPanelAnswers)
#include "tst_panelanswers.moc"
