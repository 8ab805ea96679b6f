#include "displayawake.h"

#include <QProcess>
#include <QStandardPaths>

DisplayAwake::DisplayAwake(QObject *parent) : QObject(parent) { }

DisplayAwake::~DisplayAwake()
{
    release();
}

void DisplayAwake::hold()
{
#ifdef Q_OS_LINUX
    if (isHeld())
        return;
    const QString inhibit = QStandardPaths::findExecutable(QStringLiteral("systemd-inhibit"));
    // The held command is "cat" on our pipe: it ends when we close the pipe or when this
    // process ends, whatever way, so no inhibitor outlives the player.
    const QString cat = QStandardPaths::findExecutable(QStringLiteral("cat"));
    if (inhibit.isEmpty() || cat.isEmpty())
        return;
    m_inhibitor = new QProcess(this);
    m_inhibitor->setProcessChannelMode(QProcess::MergedChannels);
    m_inhibitor->setStandardOutputFile(QProcess::nullDevice());
    m_inhibitor->start(inhibit, {QStringLiteral("--what=idle"), QStringLiteral("--who=Qavora"),
                                 QStringLiteral("--why=Playing video"),
                                 QStringLiteral("--mode=block"), cat});
#endif
}

void DisplayAwake::release()
{
    if (!m_inhibitor)
        return;
    m_inhibitor->closeWriteChannel();
    if (!m_inhibitor->waitForFinished(1000))
        m_inhibitor->kill();
    delete m_inhibitor;
    m_inhibitor = nullptr;
}

bool DisplayAwake::isHeld() const
{
    return m_inhibitor && m_inhibitor->state() != QProcess::NotRunning;
}
