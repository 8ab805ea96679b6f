#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <chrono>
#include <optional>

class QNetworkAccessManager;

// What a successful panel login tells.
struct PanelLogin
{
    // Seconds to add to a panel wall-clock time, read as device-local time, to get epoch seconds.
    qint64 timeOffset = 0;
    // The account's expiry ("exp_date" as text) when the panel sent one.
    std::optional<QString> expiry;
};

// Reads a login answer: an object with "user_info" and "server_info" (with "time_now" as
// "yyyy-MM-dd HH:mm:ss" and "timestamp_now"). Nothing when the answer does not prove a login.
std::optional<PanelLogin> readPanelLoginAnswer(const QByteArray &body);

// GETs the API address (send and receive time-out 30 s) and reads the answer.
QCoro::Task<std::optional<PanelLogin>> panelLogin(QNetworkAccessManager &network, QString apiUrl,
                                                  std::chrono::milliseconds timeout
                                                  = std::chrono::seconds(30));
