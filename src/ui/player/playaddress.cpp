/*
 * Builds the addresses the QML player screens open from item maps, reading the M3U flag from the
 * process values on each call. For other sources the address comes from PlayerRepository with a
 * kind ("live", "movie" or "series"), the item's id and its extension. The programme helpers read
 * the ContentBloc's state (its optional programme list and selected index), and skipProgram moves
 * that selection through the bloc's selectProgram. The constructor relays the bloc's stateChanged
 * as programsChanged so the QML properties re-read.
 */
#include "playaddress.h"

#include "approot.h"
#include "catalogue/contentbloc.h"
#include "core/processvalues.h"
#include "core/serviceregistry.h"
#include "playback/playerrepository.h"
#include "l10n/utilrepository.h"

namespace {

QString text(const QVariantMap &item, const char *key)
{
    // A missing key gives an invalid QVariant, so the result is an empty string rather than a
    // failure.
    return item.value(QLatin1String(key)).toString();
}

} // namespace

PlayAddress::PlayAddress(QObject *parent) : QObject(parent)
{
    // Any content state change is announced as programsChanged, because selectedProgramIndex and
    // programCount are read straight from that state.
    if (ContentBloc *bloc = content())
        connect(bloc, &ContentBloc::stateChanged, this, &PlayAddress::programsChanged);
}

ContentBloc *PlayAddress::content() const
{
    return &AppRoot::instance().content();
}

bool PlayAddress::isM3uSource() const
{
    return processValues().isM3uSource;
}

QString PlayAddress::liveUrl(const QVariantMap &channel) const
{
    if (isM3uSource())
        return text(channel, "m3uUrl");
    const QString id = text(channel, "id");
    // With no id no live address is asked for; movieUrl and episodeUrl pass the id on as it is.
    if (id.isEmpty())
        return {};
    return service<PlayerRepository>().getPlayUrl(QStringLiteral("live"), id,
                                                  text(channel, "extension"));
}

QString PlayAddress::programUrl(const QVariantMap &channel) const
{
    if (isM3uSource())
        return text(channel, "m3uUrl");
    const ContentState &state = content()->state();
    // Covers both an absent programme list and a selection outside it, such as -1 when nothing is
    // selected.
    if (!state.programs || state.selectedProgramIndex < 0
        || state.selectedProgramIndex >= state.programs->size())
        return {};
    return service<PlayerRepository>().getProgramPlayUrl(
            text(channel, "id"), state.programs->at(state.selectedProgramIndex));
}

QString PlayAddress::movieUrl(const QVariantMap &movie) const
{
    if (isM3uSource())
        return text(movie, "m3uUrl");
    return service<PlayerRepository>().getPlayUrl(QStringLiteral("movie"), text(movie, "id"),
                                                  text(movie, "extension"));
}

QString PlayAddress::episodeUrl(const QVariantMap &episode) const
{
    if (isM3uSource())
        return text(episode, "m3uUrl");
    return service<PlayerRepository>().getPlayUrl(QStringLiteral("series"), text(episode, "id"),
                                                  text(episode, "extension"));
}

int PlayAddress::selectedProgramIndex() const
{
    return content()->state().selectedProgramIndex;
}

int PlayAddress::programCount() const
{
    const ContentState &state = content()->state();
    return state.programs ? int(state.programs->size()) : 0;
}

QVariantMap PlayAddress::programMap(const ProgramModel &program)
{
    return {{QStringLiteral("id"), program.id},
            {QStringLiteral("title"), program.title},
            {QStringLiteral("startTimestamp"), program.startTimestamp},
            {QStringLiteral("stopTimestamp"), program.stopTimestamp},
            {QStringLiteral("hasArchive"), program.hasArchive}};
}

QVariantMap PlayAddress::program(int index) const
{
    const ContentState &state = content()->state();
    if (!state.programs || index < 0 || index >= state.programs->size())
        return {};
    return programMap(state.programs->at(index));
}

int PlayAddress::programSkipTarget(const QList<ProgramModel> &programs, int index, bool next)
{
    // Examples with three programmes: index 2 going next is the last entry, so -1; index 1 going
    // back targets 0, which yields -2 if it has no archive; index 5 going back is clamped by min
    // to 2.
    int target = index;
    if (next) {
        if (index >= programs.size() - 1)
            return -1;
        target = index + 1;
    } else {
        if (index < 1)
            return -1;
        target = std::min<int>(index - 1, int(programs.size()) - 1);
    }
    if (target < 0 || target >= programs.size())
        return -1;
    return programs.at(target).hasArchive ? target : -2;
}

int PlayAddress::skipProgram(bool next)
{
    const ContentState &state = content()->state();
    // With no programme list the empty list makes every step -1: next fails because index >= -1,
    // and back clamps the target to -1.
    const int target = programSkipTarget(state.programs.value_or(QList<ProgramModel>()),
                                         state.selectedProgramIndex, next);
    // Only -2 gets the toast; -1 at either end is silent, and the selection changes only for a
    // real index.
    if (target == -2)
        UtilRepository::showToast(QStringLiteral("Unavailable to play the program"));
    if (target >= 0)
        content()->selectProgram(target);
    return target;
}
