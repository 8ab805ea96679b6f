/*
 * Checks the playlist and user state holders and the playlist record parser. A data-driven table
 * runs single JSON values through PlayListModel::fromJson, and a second test checks that
 * listFromJson accepts or rejects a whole array. The PlayListBloc tests count stateChanged signals
 * to show when a new state is announced, how selection work runs, and how a list update
 * interleaves with a selection still running. The last test records each UserBloc state across two
 * equal expiry updates.
 */
#include "account/playlistbloc.h"
#include "account/userbloc.h"

#include <QCoroTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds a shared, unprotected record whose id is also its title, with an address derived from the
// id; each call makes a new object, even for the same id.
PlayListPtr record(const QString &id)
{
    return std::make_shared<const PlayListModel>(
            PlayListModel {id, "http://x.example/" + id, id, false});
}

} // namespace

class TestPlayListBloc : public QObject
{
    Q_OBJECT
private slots:
    void model_data();
    void model();
    void listRejectedByOneBadElement();
    void publishing();
    void selection();
    void listPublishedDuringSelection();
    void expiry();
};

void TestPlayListBloc::model_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("isProtected");

    QTest::newRow("complete") << QByteArray(
            R"({"id":"7","url":"http://a/","name":"Home","is_protected":"1"})")
                              << true << "7"
                              << "Home" << true;
    QTest::newRow("numeric id and flag")
            << QByteArray(R"({"id":12,"url":"http://a/","name":"N","is_protected":1})") << true
            << "12"
            << "N" << true;
    // The rows show the parser's rules: an id may be text or a number and becomes text, a missing
    // id becomes "null", a missing or empty name becomes "Unknown", and only "1" or 1 marks a
    // playlist protected.
    QTest::newRow("no name, no id") << QByteArray(R"({"url":"http://a/"})") << true << "null"
                                    << "Unknown" << false;
    QTest::newRow("empty name") << QByteArray(R"({"id":"1","url":"http://a/","name":""})") << true
                                << "1"
                                << "Unknown" << false;
    QTest::newRow("protected 0") << QByteArray(R"({"id":"1","url":"u","is_protected":"0"})") << true
                                 << "1"
                                 << "Unknown" << false;
    QTest::newRow("protected true")
            << QByteArray(R"({"id":"1","url":"u","is_protected":true})") << true << "1"
            << "Unknown" << false;
    QTest::newRow("protected text true")
            << QByteArray(R"({"id":"1","url":"u","is_protected":"true"})") << true << "1"
            << "Unknown" << false;
    QTest::newRow("demo id 0") << QByteArray(R"({"id":0,"url":"u","name":"Demo"})") << true << "0"
                               << "Demo" << false;
    // Without a text url, or when the value is not an object, no record is made.
    QTest::newRow("no url") << QByteArray(R"({"id":"1","name":"N"})") << false << ""
                            << "" << false;
    QTest::newRow("numeric url") << QByteArray(R"({"id":"1","url":5})") << false << ""
                                 << "" << false;
    QTest::newRow("not an object") << QByteArray(R"(["url"])") << false << ""
                                   << "" << false;
}

void TestPlayListBloc::model()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, accepted);
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // A non-object document is passed on as its array, so fromJson sees a value that is not an
    // object.
    const QJsonValue value
            = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    const std::optional<PlayListModel> model = PlayListModel::fromJson(value);
    QCOMPARE(model.has_value(), accepted);
    if (!accepted)
        return;
    QTEST(model->id, "id");
    QTEST(model->title, "title");
    QTEST(model->isProtected, "isProtected");
}

void TestPlayListBloc::listRejectedByOneBadElement()
{
    const auto good = PlayListModel::listFromJson(
            QJsonDocument::fromJson(R"([{"id":1,"url":"a"},{"id":2,"url":"b"}])").array());
    QVERIFY(good);
    QCOMPARE(good->size(), 2);
    QCOMPARE(good->at(1)->id, QStringLiteral("2"));
    // One element without a url fails the whole list, not just that element.
    QVERIFY(!PlayListModel::listFromJson(
            QJsonDocument::fromJson(R"([{"id":1,"url":"a"},{"id":2}])").array()));
    QVERIFY(!PlayListModel::listFromJson(QJsonValue(QStringLiteral("nope"))));
    // An empty array is a valid, empty list rather than a failure.
    QCOMPARE(PlayListModel::listFromJson(QJsonArray())->size(), 0);
}

void TestPlayListBloc::publishing()
{
    // The selection work does nothing here; only publishing is under test.
    PlayListBloc bloc([](const QString &) -> QCoro::Task<> { co_return; });
    QSignalSpy spy(&bloc, &PlayListBloc::stateChanged);
    QCOMPARE(bloc.state().status, PlayListProcessStatus::INIT);
    QVERIFY(!bloc.state().playlists);

    const QList<PlayListPtr> list {record("1"), record("2")};
    bloc.updatePlayList(list);
    bloc.updatePlayList(list); // the same records: not announced again
    QCOMPARE(spy.count(), 1);
    QCOMPARE(bloc.state().status, PlayListProcessStatus::UPDATED);

    // Equal content in new records is a new list.
    bloc.updatePlayList({record("1"), record("2")});
    QCOMPARE(spy.count(), 2);

    // An empty list is still announced and is kept as an empty, non-null list.
    bloc.updatePlayList({});
    QCOMPARE(spy.count(), 3);
    QCOMPARE(bloc.state().playlists->size(), 0);
}

void TestPlayListBloc::selection()
{
    QStringList worked;
    // The work records each id it is asked to select and then waits 20 ms, so selectPlayList has
    // to await it.
    PlayListBloc bloc([&](const QString &id) -> QCoro::Task<> {
        worked.append(id);
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
    });
    bloc.updatePlayList({record("1"), record("2")});
    QSignalSpy spy(&bloc, &PlayListBloc::stateChanged);

    QCoro::waitFor(bloc.selectPlayList("2", false));
    QCOMPARE(worked, QStringList {"2"});
    QCOMPARE(spy.count(), 1);
    QCOMPARE(bloc.state().status, PlayListProcessStatus::SELECTED);
    QCOMPARE(bloc.state().selectedPlaylistId, std::optional<QString>("2"));

    // Selecting it again does the work again, but the equal state is not announced.
    QCoro::waitFor(bloc.selectPlayList("2", false));
    QCOMPARE(worked, (QStringList {"2", "2"}));
    QCOMPARE(spy.count(), 1);

    // Already done: only recorded.
    QCoro::waitFor(bloc.selectPlayList("1", true));
    QCOMPARE(worked.size(), 2);
    // The selected id changes even though no work ran.
    QCOMPARE(bloc.state().selectedPlaylistId, std::optional<QString>("1"));
}

void TestPlayListBloc::listPublishedDuringSelection()
{
    PlayListBloc bloc([](const QString &) -> QCoro::Task<> {
        co_await QCoro::sleepFor(std::chrono::milliseconds(100));
    });
    bloc.updatePlayList({record("1")});
    // The selection's work sleeps 100 ms, so this task is still running when the next update
    // arrives.
    QCoro::Task<> running = bloc.selectPlayList("1", false);
    const QList<PlayListPtr> newer {record("1"), record("3")};
    bloc.updatePlayList(newer); // not held back by the running selection
    QCOMPARE(bloc.state().status, PlayListProcessStatus::UPDATED);
    QCOMPARE(*bloc.state().playlists, newer);
    QCoro::waitFor(std::move(running));
    // Finishing the selection sets SELECTED but keeps the newer list rather than the one present
    // when the selection began.
    QCOMPARE(bloc.state().status, PlayListProcessStatus::SELECTED);
    QCOMPARE(*bloc.state().playlists, newer);
}

void TestPlayListBloc::expiry()
{
    UserBloc bloc;
    QList<UserState> seen;
    // Every state is copied as it is emitted, so the order of intermediate states can be checked.
    connect(&bloc, &UserBloc::stateChanged, this,
            [&](const UserState &state) { seen.append(state); });
    QCoro::waitFor(bloc.updateExpired("1767225600"));
    QCoro::waitFor(bloc.updateExpired("1767225600"));
    QCOMPARE(seen.size(), 4); // told again for the same expiry
    // Each updateExpired emits two states. The first still holds the previous expiry: empty before
    // the first call, the given text before the second. The second is EXPIRE_UPDATED with the new
    // expiry.
    QCOMPARE(seen.at(0).status, UserProcessStatus::EXPIRE_UPDATE);
    QCOMPARE(seen.at(0).expireAt, QString());
    QCOMPARE(seen.at(1), (UserState {UserProcessStatus::EXPIRE_UPDATED, "1767225600"}));
    QCOMPARE(seen.at(2).expireAt, QStringLiteral("1767225600"));
    QCOMPARE(seen.at(3), (UserState {UserProcessStatus::EXPIRE_UPDATED, "1767225600"}));
}

QTEST_GUILESS_MAIN(TestPlayListBloc)
#include "tst_playlistbloc.moc"
