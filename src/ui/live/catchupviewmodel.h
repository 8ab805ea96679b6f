#pragma once

#include "core/models/channelmodel.h"
#include "core/models/programmodel.h"

#include <QCoroTask>
#include <QDate>
#include <QObject>
#include <QStringList>
#include <QTimeZone>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ContentBloc;

// The catch-up screen's state: one channel's guide grouped by the local day of each
// programme's start, the programmes of the selected day (kept equal to the content state's
// programme list, which the catch-up player plays from) and the programme on air.
class CatchUpViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString channelId READ channelId WRITE setChannelId NOTIFY channelChanged)
    Q_PROPERTY(QString channelName READ channelName NOTIFY channelChanged)
    Q_PROPERTY(QString channelIcon READ channelIcon NOTIFY channelChanged)
    // The channel as the channel player takes it.
    Q_PROPERTY(QVariantMap channel READ channel NOTIFY channelChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)
    // {day: "yyyy-MM-dd", weekday, date} per day.
    Q_PROPERTY(QVariantList days READ days NOTIFY daysChanged)
    Q_PROPERTY(int selectedDayIndex READ selectedDayIndex NOTIFY dayProgramsChanged)
    // {id, title, description, time, hasArchive, isLive} per programme of the selected day.
    Q_PROPERTY(QVariantList dayPrograms READ dayPrograms NOTIFY dayProgramsChanged)
    Q_PROPERTY(int selectedProgramIndex READ selectedProgramIndex NOTIFY programSelected)

public:
    explicit CatchUpViewModel(QObject *parent = nullptr);
    explicit CatchUpViewModel(ContentBloc *bloc, QObject *parent = nullptr);

    QString channelId() const;
    void setChannelId(const QString &id);
    QString channelName() const;
    QString channelIcon() const;
    QVariantMap channel() const;
    bool isLoaded() const { return m_loaded; }
    QVariantList days() const;
    int selectedDayIndex() const { return m_selectedDay; }
    QVariantList dayPrograms() const;
    int selectedProgramIndex() const;

    // Asks for the guide once; today's day is selected when the guide covers it.
    Q_INVOKABLE void load();
    Q_INVOKABLE void selectDay(int index);
    Q_INVOKABLE void selectProgram(int index);
    Q_INVOKABLE bool hasArchiveAt(int index) const;

    // "yyyy-MM-dd" of each programme's start in that time zone, in order of first appearance;
    // programmes whose start is not a number have no day.
    static QStringList daysOf(const QList<ProgramModel> &programs, const QTimeZone &zone);
    static QString dayOf(const ProgramModel &program, const QTimeZone &zone);
    // For tests: the time zone and today's date (local ones by default).
    void setClock(QTimeZone zone, QDate today);

signals:
    void channelChanged();
    void loadedChanged();
    void daysChanged();
    void dayProgramsChanged();
    void programSelected();

private:
    QCoro::Task<void> fetch();
    void applyGuide(QList<ProgramModel> programs, std::optional<ProgramModel> current);

    ContentBloc *m_bloc = nullptr;
    ChannelModel *m_channel = nullptr;
    std::shared_ptr<const void> m_owner;
    QString m_channelId;
    QList<ProgramModel> m_programs;
    std::optional<ProgramModel> m_current;
    QStringList m_days;
    QList<ProgramModel> m_dayPrograms;
    int m_selectedDay = 0;
    bool m_loaded = false;
    bool m_loadStarted = false;
    QTimeZone m_zone = QTimeZone::systemTimeZone();
    QDate m_today;
};
