// Catalogue subcommands: how a playlist text and a playlist address are read.
#include "clicommands.h"

#include "catalogue/m3uparser.h"
#include "catalogue/paneladdress.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {
QJsonArray categoriesJson(const RecordList<CategoryModel> &list)
{
    QJsonArray out;
    for (const CategoryModel *category : list)
        out.append(QJsonObject {{"id", category->id()}, {"title", category->title()}});
    return out;
}

QJsonArray contentsJson(const RecordList<ContentModel> &list, bool withEpisodes)
{
    QJsonArray out;
    for (const ContentModel *item : list) {
        QJsonObject object {{"id", item->id()},          {"categoryId", item->categoryId()},
                            {"title", item->title()},    {"icon", item->icon()},
                            {"m3uUrl", item->m3uUrl()},  {"liked", item->liked()},
                            {"watched", item->watched()}};
        if (withEpisodes) {
            QJsonArray seasons, episods;
            for (const SeasonModel *season : item->seasons())
                seasons.append(QJsonObject {{"title", season->title()},
                                            {"cover", season->cover()},
                                            {"seasonNumber", season->seasonNumber()}});
            for (const EpisodModel *episod : item->episods())
                episods.append(QJsonObject {{"id", episod->id()},
                                            {"seriesId", episod->seriesId()},
                                            {"title", episod->title()},
                                            {"icon", episod->icon()},
                                            {"season", episod->season()},
                                            {"extension", episod->extension()},
                                            {"m3uUrl", episod->m3uUrl()},
                                            {"liked", episod->liked()},
                                            {"watched", episod->watched()}});
            object.insert(QStringLiteral("seasons"), seasons);
            object.insert(QStringLiteral("episods"), episods);
        }
        out.append(object);
    }
    return out;
}

int printM3u(const QStringList &arguments)
{
    if (arguments.size() != 1) {
        cliError(QStringLiteral("usage: qavora-cli m3u FILE"));
        return 2;
    }
    QFile file(arguments.first());
    if (!file.open(QIODevice::ReadOnly)) {
        cliError(QStringLiteral("cannot read %1: %2").arg(arguments.first(), file.errorString()));
        return 1;
    }
    const QByteArray text = file.readAll();
    const M3uCatalogue catalogue
            = parseM3uText(std::string_view(text.constData(), size_t(text.size())), {});
    QJsonArray channels;
    for (const ChannelModel *channel : catalogue.channels)
        channels.append(QJsonObject {{"id", channel->id()},
                                     {"title", channel->title()},
                                     {"icon", channel->icon()},
                                     {"categoryId", channel->categoryId()},
                                     {"m3uUrl", channel->m3uUrl()},
                                     {"liked", channel->liked()},
                                     {"watched", channel->watched()}});
    const QJsonObject result {{"movie_categories", categoriesJson(catalogue.movieCategories)},
                              {"series_categories", categoriesJson(catalogue.seriesCategories)},
                              {"channel_categories", categoriesJson(catalogue.channelCategories)},
                              {"movies", contentsJson(catalogue.movies, false)},
                              {"series", contentsJson(catalogue.series, true)},
                              {"channels", channels}};
    const QByteArray json = QJsonDocument(result).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fputc('\n', stdout);
    return 0;
}

int printPanelAddress(const QStringList &arguments)
{
    const bool showPassword = arguments.contains(QStringLiteral("--show-password"));
    QStringList rest = arguments;
    rest.removeAll(QStringLiteral("--show-password"));
    if (rest.size() != 1) {
        cliError(QStringLiteral("usage: qavora-cli panel-address [--show-password] ADDRESS"));
        return 2;
    }
    const PanelAddress address = derivePanelAddress(rest.first());
    QJsonObject result;
    if (address.failed) {
        result.insert(QStringLiteral("error"),
                      QStringLiteral("the address has the /playlist/ form but no password"));
    } else {
        // The password stays off the console unless asked for.
        const QString hidden = QStringLiteral("********");
        result.insert(QStringLiteral("panelBaseUrl"), address.baseUrl);
        result.insert(QStringLiteral("panelUsername"), address.username);
        result.insert(QStringLiteral("panelPassword"),
                      showPassword || address.password.isEmpty() ? address.password : hidden);
        result.insert(QStringLiteral("panelApiUrl"),
                      showPassword || address.password.isEmpty()
                              ? address.apiUrl
                              : panelApiAddress(address.baseUrl, address.username, QString())
                                      + hidden);
    }
    cliPrint(QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Indented)).trimmed());
    return address.failed ? 1 : 0;
}
} // namespace

static CliRegistration m3uCommand({
        QStringLiteral("m3u"),
        QStringLiteral("FILE: the catalogue read from an M3U playlist, as JSON"),
        printM3u,
});

static CliRegistration panelAddressCommand({
        QStringLiteral("panel-address"),
        QStringLiteral("[--show-password] ADDRESS: the panel addresses of a playlist address"),
        printPanelAddress,
});
