/*
 * Lets QML keep the display awake through the active property, which drives a DisplayAwake member
 * by calling hold when it turns on and release when it turns off.
 */
#pragma once

#include "platform/displayawake.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// For QML: the display stays awake while active is true and the object exists.
class KeepDisplayAwake : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    explicit KeepDisplayAwake(QObject *parent = nullptr) : QObject(parent) { }

    bool isActive() const { return m_active; }
    void setActive(bool active)
    {
        // Ignoring a repeated value keeps the hold and release calls alternating.
        if (m_active == active)
            return;
        m_active = active;
        if (active)
            m_awake.hold();
        else
            m_awake.release();
        emit activeChanged();
    }

signals:
    void activeChanged();

private:
    DisplayAwake m_awake;
    bool m_active = false;
};
