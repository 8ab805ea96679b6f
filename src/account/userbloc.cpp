/*
 * Publishes the panel account expiry in two steps. It emits EXPIRE_UPDATE on a copy of the current
 * state, waits 50 ms, then emits EXPIRE_UPDATED with the new expiry.
 */
#include "userbloc.h"

#include <QCoroTimer>
#include <chrono>

UserBloc::UserBloc(QObject *parent)
    : QObject(parent)
{ }

void UserBloc::emitState(UserState next)
{
    if (next == m_state)
        return;
    m_state = std::move(next);
    emit stateChanged(m_state);
}

QCoro::Task<> UserBloc::updateExpired(QString expireAt)
{
    UserState updating = m_state;
    updating.status = UserProcessStatus::EXPIRE_UPDATE;
    emitState(std::move(updating));
    co_await QCoro::sleepFor(std::chrono::milliseconds(50));
    // The state is copied again after the pause, so changes made during it are kept.
    UserState updated = m_state;
    updated.status = UserProcessStatus::EXPIRE_UPDATED;
    updated.expireAt = std::move(expireAt);
    emitState(std::move(updated));
}
