#pragma once

#include <QObject>

class QProcess;

// Keeps the display from blanking while video plays. On Linux it holds an idle inhibitor of
// the login manager (systemd-inhibit) for as long as it is held; where that is missing it does
// nothing. Releasing (or destroying) it lets the display sleep again.
class DisplayAwake : public QObject
{

public:
    explicit DisplayAwake(QObject *parent = nullptr);
    ~DisplayAwake() override;

    void hold();
    void release();
    bool isHeld() const;

private:
    QProcess *m_inhibitor = nullptr;
};
