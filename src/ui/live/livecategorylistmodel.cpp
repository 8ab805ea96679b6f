/*
 * Holds the displayed categories as raw pointers into catalogue records that a shared owner keeps
 * alive, and gives each row's id, title and channel count to QML. The count comes from a function
 * passed in with the list. Passing a new list resets the model; passing the same pointers again
 * only redraws the counts.
 */
#include "livecategorylistmodel.h"

LiveCategoryListModel::LiveCategoryListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void LiveCategoryListModel::setCategories(std::shared_ptr<const void> owner,
                                          std::vector<CategoryModel *> categories,
                                          std::function<int(const CategoryModel &)> count)
{
    // Compared before the move: the same pointers in the same order keep the rows and delegates
    // and only redraw the counts.
    const bool sameRecords = categories == m_categories;
    // The new owner and count function are stored even when the records are unchanged, so later
    // count calls use the new function.
    m_owner = std::move(owner);
    m_count = std::move(count);
    if (sameRecords) {
        refreshCounts();
        return;
    }
    const int before = rowCount();
    beginResetModel();
    m_categories = std::move(categories);
    endResetModel();
    if (before != rowCount())
        emit countChanged();
}

void LiveCategoryListModel::refreshCounts()
{
    if (!m_categories.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {CountRole});
}

CategoryModel *LiveCategoryListModel::at(int row) const
{
    return row >= 0 && row < rowCount() ? m_categories[size_t(row)] : nullptr;
}

int LiveCategoryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_categories.size());
}

QVariant LiveCategoryListModel::data(const QModelIndex &index, int role) const
{
    const CategoryModel *category = checkIndex(index, CheckIndexOption::IndexIsValid)
            ? m_categories[size_t(index.row())]
            : nullptr;
    if (!category)
        return {};
    switch (role) {
    case CategoryIdRole: return category->id();
    case TitleRole: return category->title();
    // Without a count function the number shows 0.
    case CountRole: return m_count ? m_count(*category) : 0;
    }
    return {};
}

QHash<int, QByteArray> LiveCategoryListModel::roleNames() const
{
    return {{CategoryIdRole, "categoryId"}, {TitleRole, "title"}, {CountRole, "itemCount"}};
}
