/*
 * Backs the catch-up screen. Setting channelId resolves the channel from the content state, and
 * load() fetches that channel's guide once, asynchronously. applyGuide() groups the programmes
 * into local days and picks today. selectDay() filters that day's programmes and pushes them into
 * the content state's programme list. The day and programme lists are rebuilt as variant maps on
 * every property read.
 */
#include "catchupviewmodel.h"

#include "catalogue/contentbloc.h"
#include "catalogue/contentrepository.h"
#include "core/processvalues.h"
#include "core/serviceregistry.h"
#include "l10n/utilrepository.h"
#include "ui/approot.h"
#include "channelsviewmodel.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>

// Uses the shared content state from the application root; the other constructor accepts any
// content state.
CatchUpViewModel::CatchUpViewModel(QObject *parent)
    : CatchUpViewModel(&AppRoot::instance().content(), parent)
{ }

CatchUpViewModel::CatchUpViewModel(ContentBloc *bloc, QObject *parent)
    : QObject(parent)
    , m_bloc(bloc)
{ }

QString CatchUpViewModel::channelId() const
{
    return m_channelId;
}

void CatchUpViewModel::setChannelId(const QString &id)
{
    if (id == m_channelId)
        return;
    m_channelId = id;
    const QByteArray utf8 = id.toUtf8();
    // The id is looked up as UTF-8 bytes. An unknown id leaves m_channel null, and the name, icon
    // and channel map then read empty.
    m_channel = m_bloc->state().channels.findById(std::string_view(utf8.constData(), size_t(utf8.size())));
    // The catalogue's owner is held next to the raw channel pointer, keeping that owner alive
    // while the pointer is in use.
    m_owner = m_bloc->state().channels.owner();
    emit channelChanged();
}

QString CatchUpViewModel::channelName() const
{
    return m_channel ? m_channel->title() : QString();
}

QString CatchUpViewModel::channelIcon() const
{
    return m_channel ? m_channel->icon() : QString();
}

QVariantMap CatchUpViewModel::channel() const
{
    return m_channel ? ChannelsViewModel::channelMap(*m_channel) : QVariantMap();
}

void CatchUpViewModel::setClock(QTimeZone zone, QDate today)
{
    m_zone = std::move(zone);
    m_today = today;
}

QString CatchUpViewModel::dayOf(const ProgramModel &program, const QTimeZone &zone)
{
    bool ok = false;
    const qint64 start = program.startTimestamp.toLongLong(&ok);
    // A start that is not a number, such as empty text, yields an empty day, which daysOf and
    // selectDay skip.
    if (!ok)
        return {};
    // The day depends on the zone: a programme starting at 23:30 UTC falls on the next day in a
    // UTC+1 zone.
    return QDateTime::fromSecsSinceEpoch(start, zone).date().toString(QStringLiteral("yyyy-MM-dd"));
}

QStringList CatchUpViewModel::daysOf(const QList<ProgramModel> &programs, const QTimeZone &zone)
{
    QStringList days;
    for (const ProgramModel &program : programs) {
        const QString day = dayOf(program, zone);
        // contains() keeps only the first occurrence, so days stay in the guide's order; the check
        // is linear for each programme.
        if (!day.isEmpty() && !days.contains(day))
            days.push_back(day);
    }
    return days;
}

QVariantList CatchUpViewModel::days() const
{
    QString code = processValues().currentLanguageCode;
    // With no language code the default locale is used; otherwise weekday and month names follow
    // the interface language.
    const QLocale locale = code.isEmpty() ? QLocale() : QLocale(code);
    QVariantList out;
    for (const QString &day : m_days) {
        const QDate date = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
        out.push_back(QVariantMap {{QStringLiteral("day"), day},
                                   {QStringLiteral("weekday"),
                                    locale.toString(date, QStringLiteral("dddd"))},
                                   {QStringLiteral("date"),
                                    locale.toString(date, QStringLiteral("MMM dd"))}});
    }
    return out;
}

QVariantList CatchUpViewModel::dayPrograms() const
{
    // Titles and descriptions arrive Base64-encoded and are decoded on each read. isLive compares
    // each id with the programme on air.
    const UtilRepository &util = service<UtilRepository>();
    QVariantList out;
    for (const ProgramModel &program : m_dayPrograms) {
        out.push_back(QVariantMap {
                {QStringLiteral("id"), program.id},
                {QStringLiteral("title"), UtilRepository::decodeBase64(program.title)},
                {QStringLiteral("description"), UtilRepository::decodeBase64(program.description)},
                {QStringLiteral("time"), util.getProgramTime(program.startTimestamp)},
                {QStringLiteral("hasArchive"), program.hasArchive},
                {QStringLiteral("isLive"), m_current && m_current->id == program.id},
        });
    }
    return out;
}

int CatchUpViewModel::selectedProgramIndex() const
{
    return m_bloc->state().selectedProgramIndex;
}

void CatchUpViewModel::load()
{
    // Runs once per object; changing the channel afterwards does not fetch again.
    if (m_loadStarted)
        return;
    m_loadStarted = true;
    // The returned task is not awaited; it resumes from the event loop when the guide arrives.
    fetch();
}

QCoro::Task<void> CatchUpViewModel::fetch()
{
    // The model may be destroyed while the request is pending; the QPointer turns that case into
    // an early return.
    QPointer<CatchUpViewModel> self(this);
    const ProgramGuide guide = co_await service<ContentRepository>().getPrograms(m_channelId);
    if (!self)
        co_return;
    applyGuide(guide.programs, guide.currentProgram);
}

void CatchUpViewModel::applyGuide(QList<ProgramModel> programs, std::optional<ProgramModel> current)
{
    m_loaded = true;
    m_programs = std::move(programs);
    m_current = std::move(current);
    m_days = daysOf(m_programs, m_zone);
    // A date set through setClock wins; otherwise today is the current time converted to m_zone.
    const QDate today = m_today.isValid() ? m_today : QDateTime::currentDateTime().toTimeZone(m_zone).date();
    const qsizetype todayIndex = m_days.indexOf(today.toString(QStringLiteral("yyyy-MM-dd")));
    // When the guide does not cover today, the first day is selected.
    m_selectedDay = todayIndex >= 0 ? int(todayIndex) : 0;
    emit loadedChanged();
    emit daysChanged();
    selectDay(m_selectedDay);
}

void CatchUpViewModel::selectDay(int index)
{
    // An index past the end is refused only when there are days. With no days, any non-negative
    // index passes, finds no programmes, and still empties the content state's list.
    if (index < 0 || (index >= m_days.size() && !m_days.isEmpty()))
        return;
    m_selectedDay = index;
    m_dayPrograms.clear();
    const QString day = m_days.value(index);
    for (const ProgramModel &program : m_programs)
        if (!day.isEmpty() && dayOf(program, m_zone) == day)
            m_dayPrograms.push_back(program);
    // The content state gets the same list, so the player's programme indices match this screen's
    // rows.
    m_bloc->updatePrograms(m_dayPrograms);
    emit dayProgramsChanged();
    emit programSelected();
}

void CatchUpViewModel::selectProgram(int index)
{
    // The selection lives only in the content state, and selectedProgramIndex reads it back from
    // there.
    m_bloc->selectProgram(index);
    emit programSelected();
}

bool CatchUpViewModel::hasArchiveAt(int index) const
{
    return index >= 0 && index < m_dayPrograms.size() && m_dayPrograms[index].hasArchive;
}
