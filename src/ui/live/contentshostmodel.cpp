/*
 * Connects the contents host to the shared content state and the stored settings: the view mode is
 * read from storage on each call, the search title is read from and written to the content state,
 * and every state change is passed on to QML as a search text change.
 */
#include "contentshostmodel.h"

#include "catalogue/contentbloc.h"
#include "core/serviceregistry.h"
#include "storage/storagerepository.h"
#include "ui/approot.h"

ContentsHostModel::ContentsHostModel(QObject *parent)
    : QObject(parent)
    , m_bloc(AppRoot::instance().content())
{
    // Any state change, not only a search change, fires this signal, and QML then reads the text
    // again.
    connect(&m_bloc, &ContentBloc::stateChanged, this, &ContentsHostModel::searchTextChanged);
}

bool ContentsHostModel::gridSetting() const
{
    const QString mode =
            service<StorageRepository>().getCoreData(QStringLiteral("content-category-view-mode"));
    // An empty or missing setting counts as list mode.
    return !mode.isEmpty() && mode != QLatin1String("list");
}

QString ContentsHostModel::searchText() const
{
    return m_bloc.state().searchTitle;
}

void ContentsHostModel::search(const QString &text)
{
    m_bloc.searchTitle(true, text);
}

void ContentsHostModel::closing(bool fromSearch)
{
    m_bloc.clearSearch(true);
    if (!fromSearch) {
        m_bloc.selectChannel(true, -1);
        m_bloc.clearSearch(true);
    }
}
