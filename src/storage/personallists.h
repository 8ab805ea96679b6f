#pragma once

#include <QString>
#include <QStringView>

// The edits of the personal lists, on their stored text (entries joined with ","). Every edit
// splits the text at "," (so "" is one empty entry), changes the entries and joins them again;
// entries it does not touch, empty ones included, come back unchanged.
class PersonalLists
{
public:
    // Removes the first entry equal to id, or appends id when there is none.
    static QString toggled(const QString &stored, const QString &id);
    // Puts id in front unless it is already an entry.
    static QString withWatched(const QString &stored, const QString &id);
    // Drops the first resume entry of id and puts id + "-" + share in front. The share must be
    // a finite number.
    static QString withResume(const QString &stored, const QString &id, double share);
    // Drops the first resume entry of id.
    static QString withoutResume(const QString &stored, const QString &id);

    // A resume entry's match key: its text before the first "-".
    static QStringView resumeMatchKey(QStringView entry);
    // A resume entry's share: the number after its last "-"; 0 when there is none.
    static double resumeShare(QStringView entry);
    // The share of the first resume entry of id in a stored list; 0 when there is none.
    static double shareOf(const QString &stored, const QString &id);
    // A share as stored: limited to 0..1, exactly two decimals.
    static QString formatShare(double share);
};
