#pragma once

#include "core/models/categorymodel.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <vector>

// The displayed channel categories, in display order, with their channel counts.
class LiveCategoryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ChannelsViewModel")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Roles { CategoryIdRole = Qt::UserRole + 1, TitleRole, CountRole };
    Q_ENUM(Roles)

    explicit LiveCategoryListModel(QObject *parent = nullptr);

    // owner keeps the records alive; count gives the number of channels of a category.
    void setCategories(std::shared_ptr<const void> owner, std::vector<CategoryModel *> categories,
                       std::function<int(const CategoryModel &)> count);
    // The counts changed (a favourite or a view was added): redraws the numbers only.
    void refreshCounts();

    const std::vector<CategoryModel *> &categories() const { return m_categories; }
    CategoryModel *at(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::shared_ptr<const void> m_owner;
    std::vector<CategoryModel *> m_categories;
    std::function<int(const CategoryModel &)> m_count;
};
