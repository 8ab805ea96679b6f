#pragma once

#include "account/userstate.h"

#include <QCoroTask>
#include <QObject>

// Holds the expiry of the selected playlist's panel account.
class UserBloc : public QObject
{
    Q_OBJECT
public:
    explicit UserBloc(QObject *parent = nullptr);

    const UserState &state() const { return m_state; }

    // UserExpiredUpdate: announces EXPIRE_UPDATE, then 50 ms later EXPIRE_UPDATED with the
    // expiry, so observers hear of every login even when the expiry did not change.
    QCoro::Task<> updateExpired(QString expireAt);

signals:
    void stateChanged(const UserState &state);

private:
    void emitState(UserState next);

    UserState m_state;
};
