// The live screen's list rules: stored category order, hidden categories, the grid search, the
// special categories, the channel search and the name sort, and the models' contract.
#include "core/models/recordstore.h"
#include "ui/live/catchupviewmodel.h"
#include "ui/live/channelsearchindex.h"
#include "ui/live/livecategorylistmodel.h"
#include "ui/live/livechannellistmodel.h"
#include "ui/live/livelists.h"

#include <QAbstractItemModelTester>
#include <QTest>

namespace {
// A small catalogue: categories "recent", "all", "favorites", then c1 "News", c2 "Sport",
// c3 "Adult XXX", c4 "Kids"; channels with ids 1..6.
struct Fixture
{
    std::shared_ptr<RecordStore> store = RecordStore::create();
    RecordList<CategoryModel> categories;
    RecordList<ChannelModel> channels;

    Fixture()
    {
        std::vector<CategoryModel *> cats;
        for (auto [id, title] : {std::pair {"recent", "Recently Viewed"},
                                 {"all", "ALL"},
                                 {"favorites", "Favorites"},
                                 {"c1", "News"},
                                 {"c2", "Sport"},
                                 {"c3", "Adult XXX"},
                                 {"c4", "Kids"}})
            cats.push_back(CategoryModel::create(id, title, *store));
        categories = store->list<CategoryModel>(cats);
        std::vector<ChannelModel *> list;
        const auto add = [&](const char *id, const char *name, const char *category, bool liked) {
            ChannelModel::Fields fields;
            fields.streamId = LooseValue::ofText(id);
            fields.name = LooseValue::ofText(name);
            fields.categoryId = LooseValue::ofText(category);
            fields.liked = LooseValue::ofFlag(liked);
            ChannelModel *channel = ChannelModel::create(fields, *store);
            QVERIFY(channel);
            list.push_back(channel);
        };
        add("1", "beta News", "c1", false);
        add("2", "Alpha news", "c1", true);
        add("3", "Ça Sport", "c2", false);
        add("4", "alpha news", "c1", false); // same lower-cased name as "2"
        add("5", "Zulu <b>Sport</b>", "c2", true);
        add("6", "Lost", "c99", false); // a category the catalogue does not list
        channels = store->list<ChannelModel>(list);
    }
};

QStringList ids(const std::vector<ChannelModel *> &channels)
{
    QStringList out;
    for (const ChannelModel *channel : channels)
        out << channel->id();
    return out;
}

QStringList ids(const std::vector<CategoryModel *> &categories)
{
    QStringList out;
    for (const CategoryModel *category : categories)
        out << category->id();
    return out;
}
} // namespace

class TestLiveLists : public QObject
{
    Q_OBJECT
private slots:
    void channels_data();
    void channels();
    void categories_data();
    void categories();
    void moveCategory_data();
    void moveCategory();
    void models();
    void catchUpDays_data();
    void catchUpDays();
};

void TestLiveLists::channels_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("sort");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QStringList>("recent");
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    QTest::newRow("no selection picks the second category (all)")
            << -1 << "default" << "" << false << false << none
            << QStringList {"1", "2", "3", "4", "5", "6"};
    QTest::newRow("own category keeps catalogue order")
            << 3 << "" << "" << false << false << none << QStringList {"1", "2", "4"};
    QTest::newRow("index past the end falls back to the first category")
            << 40 << "default" << "" << false << false << QStringList {"5", "1"}
            << QStringList {"5", "1"};
    // Names compare by lower-cased code units: "ç" sorts after "z".
    QTest::newRow("a-z: equal names keep their order")
            << 1 << "a-z" << "" << false << false << none
            << QStringList {"2", "4", "1", "6", "5", "3"};
    QTest::newRow("z-a: equal names keep their order")
            << 1 << "z-a" << "" << false << false << none
            << QStringList {"3", "5", "6", "1", "2", "4"};
    QTest::newRow("a-z inside a category (few rows)")
            << 3 << "a-z" << "" << false << false << none << QStringList {"2", "4", "1"};
    QTest::newRow("recent: stored order, unsorted, unknown ids skipped")
            << 0 << "a-z" << "" << false << false << QStringList {"5", "gone", "1", "3"}
            << QStringList {"5", "1", "3"};
    QTest::newRow("favorites: liked channels")
            << 2 << "default" << "" << false << false << none << QStringList {"2", "5"};
    QTest::newRow("list mode: search filters channels, any case")
            << 1 << "default" << "NEWS" << false << false << none
            << QStringList {"1", "2", "4"};
    QTest::newRow("search matches non-ASCII lower-cased")
            << 1 << "default" << "ça" << false << false << none << QStringList {"3"};
    QTest::newRow("markup in names is plain text to search")
            << 1 << "default" << "<b>" << false << false << none << QStringList {"5"};
    QTest::newRow("grid, category closed: search leaves channels")
            << 3 << "default" << "zzz" << true << false << none << QStringList {"1", "2", "4"};
    QTest::newRow("grid, category opened: search filters channels")
            << 3 << "default" << "beta" << true << true << none << QStringList {"1"};
}

void TestLiveLists::channels()
{
    QFETCH(int, category);
    QFETCH(QString, sort);
    QFETCH(QString, search);
    QFETCH(bool, grid);
    QFETCH(bool, opened);
    QFETCH(QStringList, recent);
    QFETCH(QStringList, expected);

    const Fixture f;
    const ChannelSearchIndex index(f.channels);
    LiveLists::Input in;
    in.categories = f.categories;
    in.selectedCategoryIndex = category;
    in.sortMode = sort;
    in.search = search;
    in.gridMode = grid;
    in.categoryOpened = opened;
    in.recentIds = recent;
    // The grid search would filter the categories themselves; keep them for this table.
    if (grid && !opened)
        in.search.clear();
    const LiveLists::Result result = LiveLists::form(in, index);
    QCOMPARE(ids(result.channels), expected);
}

void TestLiveLists::categories_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("locked");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("order");

    const QStringList catalogue {"recent", "all", "favorites", "c1", "c2", "c3", "c4"};
    QTest::newRow("nothing stored") << QStringList {} << QStringList {} << "" << false
                                    << catalogue << catalogue;
    QTest::newRow("absent value reads as one empty text")
            << QStringList {""} << QStringList {} << "" << false << catalogue << catalogue;
    const QStringList user {"recent", "all", "favorites", "c4", "c2", "c3", "c1"};
    QTest::newRow("stored order with the same ids is used")
            << user << QStringList {} << "" << false << user << user;
    QTest::newRow("stored order missing an id is ignored")
            << QStringList {"recent", "all", "favorites", "c4", "c2", "c1"} << QStringList {} << ""
            << false << catalogue << catalogue;
    QTest::newRow("stored order with an unknown id is ignored")
            << (QStringList(user) << "c9") << QStringList {} << "" << false << catalogue
            << catalogue;
    QTest::newRow("hidden categories are removed, order keeps them")
            << user << QStringList {"c3", "nope"} << "" << false
            << QStringList {"recent", "all", "favorites", "c4", "c2", "c1"} << user;
    QTest::newRow("grid search filters category titles")
            << QStringList {} << QStringList {} << "SPORT" << true << QStringList {"c2"}
            << catalogue;
    QTest::newRow("list mode: search leaves categories")
            << QStringList {} << QStringList {} << "SPORT" << false << catalogue << catalogue;
}

void TestLiveLists::categories()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, locked);
    QFETCH(QString, search);
    QFETCH(bool, grid);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, order);

    const Fixture f;
    const ChannelSearchIndex index(f.channels);
    LiveLists::Input in;
    in.categories = f.categories;
    in.storedOrder = stored;
    in.lockedIds = locked;
    in.search = search;
    in.gridMode = grid;
    const LiveLists::Result result = LiveLists::form(in, index);
    QCOMPARE(ids(result.categories), expected);
    QCOMPARE(result.categoryOrder, order);
}

void TestLiveLists::moveCategory_data()
{
    QTest::addColumn<QStringList>("locked");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("down") << QStringList {} << 3 << 5
                          << QStringList {"recent", "all", "favorites", "c2", "c3", "c1", "c4"};
    QTest::newRow("up") << QStringList {} << 6 << 3
                        << QStringList {"recent", "all", "favorites", "c4", "c1", "c2", "c3"};
    QTest::newRow("outside the list changes nothing")
            << QStringList {} << 3 << 9
            << QStringList {"recent", "all", "favorites", "c1", "c2", "c3", "c4"};
    // c3 hidden: displayed c1 c2 c4; dragging c4 onto c2 puts it before c2, c3 stays put.
    QTest::newRow("hidden ids keep their places")
            << QStringList {"c3"} << 5 << 4
            << QStringList {"recent", "all", "favorites", "c1", "c4", "c2", "c3"};
}

void TestLiveLists::moveCategory()
{
    QFETCH(QStringList, locked);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, expected);

    const Fixture f;
    const ChannelSearchIndex index(f.channels);
    LiveLists::Input in;
    in.categories = f.categories;
    in.lockedIds = locked;
    const LiveLists::Result result = LiveLists::form(in, index);
    QCOMPARE(LiveLists::moveCategory(result.categoryOrder, result.categories, from, to), expected);
}

void TestLiveLists::models()
{
    const Fixture f;
    LiveChannelListModel channels;
    QAbstractItemModelTester channelTester(&channels);
    channels.setChannels(f.channels.owner(), f.channels.items());
    QCOMPARE(channels.rowCount(), 6);
    const QModelIndex fifth = channels.index(4);
    QCOMPARE(fifth.data(LiveChannelListModel::NameRole).toString(), "Zulu <b>Sport</b>");
    QCOMPARE(fifth.data(LiveChannelListModel::NumberRole).toInt(), 5);
    QCOMPARE(fifth.data(LiveChannelListModel::LikedRole).toBool(), true);
    QCOMPARE(fifth.data(LiveChannelListModel::IconRole).toString(), QString());
    channels.setChannels(f.channels.owner(), {});
    QCOMPARE(channels.rowCount(), 0);

    LiveCategoryListModel categories;
    QAbstractItemModelTester categoryTester(&categories);
    const ChannelSearchIndex index(f.channels);
    categories.setCategories(f.categories.owner(), f.categories.items(),
                             [&](const CategoryModel &c) { return index.countInCategory(c.idUtf8()); });
    QCOMPARE(categories.rowCount(), 7);
    QCOMPARE(categories.index(3).data(LiveCategoryListModel::CountRole).toInt(), 3);
    QCOMPARE(categories.index(6).data(LiveCategoryListModel::CountRole).toInt(), 0);
}

void TestLiveLists::catchUpDays_data()
{
    QTest::addColumn<QStringList>("starts");
    QTest::addColumn<QStringList>("days");

    // Epoch seconds read in UTC+02:00: 1765749600 is 2025-12-15 00:00 there.
    QTest::newRow("one day") << QStringList {"1765760400", "1765764000"}
                             << QStringList {"2025-12-15"};
    QTest::newRow("a programme past midnight counts on its start day")
            << QStringList {"1765832400", "1765836000"}
            << QStringList {"2025-12-15", "2025-12-16"};
    QTest::newRow("order of first appearance")
            << QStringList {"1765850000", "1765760400", "1765850100"}
            << QStringList {"2025-12-16", "2025-12-15"};
    QTest::newRow("malformed times have no day")
            << QStringList {"soon", "", "1765760400"} << QStringList {"2025-12-15"};
    QTest::newRow("empty guide") << QStringList {} << QStringList {};
}

void TestLiveLists::catchUpDays()
{
    QFETCH(QStringList, starts);
    QFETCH(QStringList, days);
    QList<ProgramModel> programs;
    for (const QString &start : starts) {
        ProgramModel program;
        program.startTimestamp = start;
        programs.push_back(program);
    }
    QCOMPARE(CatchUpViewModel::daysOf(programs, QTimeZone(2 * 3600)), days);
}

QTEST_GUILESS_MAIN(TestLiveLists)
#include "tst_livelists.moc"
