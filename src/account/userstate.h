#pragma once

#include <QString>

enum class UserProcessStatus { INIT, EXPIRE_UPDATE, EXPIRE_UPDATED };

// The selected playlist's panel account as the home screen shows it.
struct UserState
{
    UserProcessStatus status = UserProcessStatus::INIT;
    // The expiry as epoch seconds, exactly as the panel sent it; empty when it sent none.
    QString expireAt;

    bool operator==(const UserState &other) const = default;
};
