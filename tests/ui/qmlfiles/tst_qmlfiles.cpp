#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Qavora_UiPlugin)
Q_IMPORT_QML_PLUGIN(Qavora_PlaybackPlugin)

// Every QML file of the interface compiles: a broken screen otherwise shows up only when a user
// reaches it.
class TestQmlFiles : public QObject
{
    Q_OBJECT
private slots:
    void compiles_data()
    {
        QTest::addColumn<QString>("url");
        QDirIterator it(QStringLiteral(":/Qavora/Ui"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        int count = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            // Singletons are instantiated through their type, not as components.
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains("pragma Singleton"))
                continue;
            QTest::newRow(qPrintable(path)) << QStringLiteral("qrc") + path;
            ++count;
        }
        QVERIFY(count > 10);
    }
    void compiles()
    {
        QFETCH(QString, url);
        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl(url));
        QStringList errors;
        for (const QQmlError &error : component.errors())
            errors << error.toString();
        QVERIFY2(!component.isError(), qPrintable(errors.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestQmlFiles)
#include "tst_qmlfiles.moc"
