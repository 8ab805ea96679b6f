#pragma once

#include "core/models/channelmodel.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

// The displayed channels of the selected category. Rows read their texts from the catalogue
// records when drawn; the model holds only pointers.
class LiveChannelListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ChannelsViewModel")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Roles {
        ChannelIdRole = Qt::UserRole + 1,
        NameRole,
        IconRole,
        HasArchiveRole,
        LikedRole,
        NumberRole,
        CategoryIdRole,
    };
    Q_ENUM(Roles)

    explicit LiveChannelListModel(QObject *parent = nullptr);

    void setChannels(std::shared_ptr<const void> owner, std::vector<ChannelModel *> channels);
    // A record's favourite flag changed in place.
    void refreshFlags();

    const std::vector<ChannelModel *> &channels() const { return m_channels; }
    ChannelModel *at(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::shared_ptr<const void> m_owner;
    std::vector<ChannelModel *> m_channels;
};
