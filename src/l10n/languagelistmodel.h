#pragma once

#include <QAbstractListModel>

// The entries of the language dialog: each language under its own name, in the dialog's order,
// with the entry the user has selected.
class LanguageListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount CONSTANT)
    Q_PROPERTY(
            int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString selectedCode READ selectedCode NOTIFY selectedIndexChanged)
public:
    enum Roles { NameRole = Qt::UserRole + 1, CodeRole, SelectedRole };
    Q_ENUM(Roles)

    explicit LanguageListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Position of the entry whose code equals code regardless of letter case; -1 when none.
    Q_INVOKABLE int indexOfCode(const QString &code) const;
    Q_INVOKABLE QString codeAt(int index) const;

    // -1 when nothing is selected.
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    // Selects the entry of a stored code ("language-code"); none when no entry has that code.
    Q_INVOKABLE void selectCode(const QString &code) { setSelectedIndex(indexOfCode(code)); }
    // The selected entry's code, empty when none is selected.
    QString selectedCode() const { return codeAt(m_selectedIndex); }

    // The entry to show at the top when the dialog opens: three above the selected one when the
    // selected one lies below the first six entries, else -1 (no scrolling).
    Q_INVOKABLE int openingTopIndex() const;

signals:
    void selectedIndexChanged();

private:
    int m_selectedIndex = -1;
};
