/*
 * Holds the selected category's channels as raw pointers into catalogue records that a shared
 * owner keeps alive, and reads each role from the record when a view asks for it. Passing the same
 * pointers again keeps the rows and only redraws the liked flags. Passing a different list resets
 * the model and emits countChanged only when the row count changed.
 */
#include "livechannellistmodel.h"

LiveChannelListModel::LiveChannelListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void LiveChannelListModel::setChannels(std::shared_ptr<const void> owner,
                                       std::vector<ChannelModel *> channels)
{
    // The owner is replaced before the comparison in both branches, so the newest owner is what
    // keeps these pointers alive.
    m_owner = std::move(owner);
    if (channels == m_channels) {
        refreshFlags();
        return;
    }
    const int before = rowCount();
    beginResetModel();
    m_channels = std::move(channels);
    endResetModel();
    // A reset from 5 rows to 5 other rows emits nothing here; views still redraw because of the
    // reset.
    if (before != rowCount())
        emit countChanged();
}

void LiveChannelListModel::refreshFlags()
{
    if (!m_channels.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {LikedRole});
}

ChannelModel *LiveChannelListModel::at(int row) const
{
    return row >= 0 && row < rowCount() ? m_channels[size_t(row)] : nullptr;
}

int LiveChannelListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_channels.size());
}

QVariant LiveChannelListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ChannelModel *channel = m_channels[size_t(index.row())];
    switch (role) {
    case ChannelIdRole: return channel->id();
    case NameRole: return channel->title();
    case IconRole: return channel->icon();
    case HasArchiveRole: return channel->hasArchive();
    case LikedRole: return channel->liked();
    // The number is the 1-based row position, e.g. row 0 shows 1. It follows the current filtering
    // and sorting and does not belong to the channel.
    case NumberRole: return index.row() + 1;
    case CategoryIdRole: return channel->categoryId();
    }
    return {};
}

QHash<int, QByteArray> LiveChannelListModel::roleNames() const
{
    return {{ChannelIdRole, "channelId"}, {NameRole, "name"},
            {IconRole, "icon"},           {HasArchiveRole, "hasArchive"},
            {LikedRole, "liked"},         {NumberRole, "number"},
            {CategoryIdRole, "categoryId"}};
}
