#pragma once

#include <QByteArray>
#include <QJsonObject>

// The panel's details answer of a movie or a series: the object for the screens, and its JSON
// text, which keeps the members in the panel's order (a series' episodes are grouped in the
// order the panel lists its seasons).
struct PanelDetails
{
    QJsonObject answer;
    QByteArray json;

    bool isEmpty() const { return answer.isEmpty(); }
};
