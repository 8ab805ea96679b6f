/*
 * Checks that VideoOutput shows an MpvPlayer's frames in a real Quick window, whether the scene is
 * built from QML or from C++. Each test opens the generated sample clip, waits for
 * output->hasFrame(), then grabs the window and checks pixel colours: red in the top half, blue in
 * the bottom half, and black in the bars beside the picture. initTestCase reads QT_QUICK_BACKEND
 * to pick the expected render path, and for OpenGL it calls chooseGraphicsApi before any window
 * exists. Two further tests move one player between two outputs, and destroy player and window in
 * both orders until MpvCore::liveCount() returns to zero.
 */
#include "mediafixtures.h"
#include "playback/mpvcore.h"
#include "playback/mpvplayer.h"
#include "playback/videooutput.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Links the statically built QML plugin so that "import Qavora.Playback" resolves in the QML scene
// below.
Q_IMPORT_QML_PLUGIN(Qavora_PlaybackPlugin)

// The video surface in a real window: OpenGL when the test runs under Xvfb, libmpv's software
// renderer offscreen. The pictures are grabbed from the window as the user would see them.
class TestVideoOutput : public QObject
{
    Q_OBJECT

private:
    QString m_sample;
    QString m_expectedPath;

    // Classifies a grabbed pixel by ranges rather than exact values; for example rgb(200,40,40)
    // counts as red.
    static bool isRed(QRgb pixel)
    {
        return qRed(pixel) > 150 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
    }
    // Unlike isRed, green is not checked here.
    static bool isBlue(QRgb pixel) { return qBlue(pixel) > 150 && qRed(pixel) < 100; }
    static bool isBlack(QRgb pixel)
    {
        return qRed(pixel) < 30 && qGreen(pixel) < 30 && qBlue(pixel) < 30;
    }

    // Used as the QVERIFY2 message, so a failing check reports the colour actually found.
    static QString describe(QRgb pixel)
    {
        return QStringLiteral("rgb(%1,%2,%3)")
                .arg(qRed(pixel))
                .arg(qGreen(pixel))
                .arg(qBlue(pixel));
    }

    // A window holding one VideoOutput that fills it.
    struct Scene
    {
        QQuickWindow window;
        VideoOutput *output = nullptr;
        explicit Scene(MpvPlayer *player, QSize size = QSize(320, 240))
        {
            window.setColor(Qt::darkGreen); // anything the video does not cover shows green
            window.resize(size);
            // The output is sized by hand to match the window, because no anchors are set on it
            // here.
            output = new VideoOutput(window.contentItem());
            output->setSize(size);
            output->setPlayer(player);
            window.show();
        }
    };

private slots:
    void initTestCase()
    {
        // Set before any player is created, so every player in the run sees it.
        qputenv("QAVORA_AUDIO_OUTPUT", "null");
        QStandardPaths::setTestModeEnabled(true);
        // The software Quick backend means libmpv's software renderer, and anything else is
        // expected to be OpenGL; renderPath() is compared against this string.
        const bool software = qEnvironmentVariable("QT_QUICK_BACKEND") == QLatin1String("software");
        m_expectedPath = software ? QStringLiteral("software") : QStringLiteral("opengl");
        if (!software) {
            QVERIFY(VideoOutput::openGlAvailable());
            VideoOutput::chooseGraphicsApi();
        }
        QString error;
        // Returns the path of the sample clip, or an empty string with the reason in error.
        m_sample = MediaFixtures::ensure(MediaFixtures::Kind::SampleTs, &error);
        QVERIFY2(!m_sample.isEmpty(), qPrintable(error));
    }

    void qmlSceneShowsTheVideoUpright()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Qavora.Playback
            Window {
                width: 320; height: 240; visible: true; color: "darkgreen"
                property alias player: thePlayer
                property alias output: theOutput
                MpvPlayer { id: thePlayer }
                VideoOutput { id: theOutput; anchors.fill: parent; player: thePlayer }
            })",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        auto *player = root->property("player").value<MpvPlayer *>();
        auto *output = root->property("output").value<VideoOutput *>();
        QVERIFY(window && player && output);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(output->renderPath(), m_expectedPath);

        player->open(m_sample);
        // Allows up to 15 s for a frame and for playback to pass 0.3 s.
        QTRY_VERIFY_WITH_TIMEOUT(output->hasFrame() && player->position() > 0.3, 15000);
        // Top half red, bottom half blue: a picture, the right way up.
        QImage frame;
        // The comma expression grabs a new image on every retry until the top point turns red, and
        // keeps the last grab for the checks below. In a 320x240 window, (160,60) is in the top
        // half and (160,180) in the bottom half.
        QTRY_VERIFY_WITH_TIMEOUT((frame = window->grabWindow(), isRed(frame.pixel(160, 60))), 5000);
        QVERIFY2(isRed(frame.pixel(160, 60)), qPrintable(describe(frame.pixel(160, 60))));
        QVERIFY2(isBlue(frame.pixel(160, 180)), qPrintable(describe(frame.pixel(160, 180))));
    }

    void pictureIsLetterboxedInBlack()
    {
        MpvPlayer player;
        Scene scene(&player, QSize(480, 240)); // twice as wide as 4:3 needs
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
        player.open(m_sample);
        QTRY_VERIFY_WITH_TIMEOUT(scene.output->hasFrame(), 15000);
        QImage frame;
        QTRY_VERIFY_WITH_TIMEOUT((frame = scene.window.grabWindow(), isRed(frame.pixel(240, 60))),
                                 5000);
        // With a 4:3 picture scaled to 240 pixels high, the picture is 320 wide and leaves an
        // 80-pixel bar on each side of the 480-pixel window. So x=20 and x=460 fall in the bars,
        // and x=240 falls in the picture.
        QVERIFY2(isBlack(frame.pixel(20, 120)), qPrintable(describe(frame.pixel(20, 120))));
        QVERIFY2(isBlack(frame.pixel(460, 120)), qPrintable(describe(frame.pixel(460, 120))));
        QVERIFY2(isBlue(frame.pixel(240, 200)), qPrintable(describe(frame.pixel(240, 200))));
    }

    void playerMovesBetweenOutputs()
    {
        // The live preview and the full-screen view share one player: the second view may
        // appear before the first is gone, and takes over the picture when it goes.
        MpvPlayer player;
        auto first = std::make_unique<Scene>(&player);
        QVERIFY(QTest::qWaitForWindowExposed(&first->window));
        player.open(m_sample);
        QTRY_VERIFY_WITH_TIMEOUT(first->output->hasFrame(), 15000);

        // The second output attaches to the player while the first still exists.
        Scene second(&player);
        QVERIFY(QTest::qWaitForWindowExposed(&second.window));
        QTest::qWait(300);
        // Destroying the first scene must leave the second one receiving frames.
        first.reset();
        QTRY_VERIFY_WITH_TIMEOUT(second.output->hasFrame(), 15000);
        QImage frame;
        QTRY_VERIFY_WITH_TIMEOUT((frame = second.window.grabWindow(), isRed(frame.pixel(160, 60))),
                                 5000);
        QVERIFY(player.isPlaying());
        QVERIFY(!player.hasError());
    }

    void releasingFreesTheEngine()
    {
        // Player first, window second, and the other way round: the render context is freed
        // and the instance destroyed either way.
        for (bool playerFirst : {true, false}) {
            // A new player and scene on each pass, so each order starts with one live engine.
            auto player = std::make_unique<MpvPlayer>();
            auto scene = std::make_unique<Scene>(player.get());
            QVERIFY(QTest::qWaitForWindowExposed(&scene->window));
            player->open(m_sample);
            QTRY_VERIFY_WITH_TIMEOUT(scene->output->hasFrame(), 15000);
            if (playerFirst) {
                player.reset();
                // Gives the first release time to take effect before the second object goes.
                QTest::qWait(100);
                scene.reset();
            } else {
                scene.reset();
                QTest::qWait(100);
                player.reset();
            }
            // Every engine instance must be gone within 10 s, whichever object was destroyed
            // first.
            QTRY_COMPARE_WITH_TIMEOUT(MpvCore::liveCount(), 0, 10000);
        }
    }
};

QTEST_MAIN(TestVideoOutput)
#include "tst_videooutput.moc"
