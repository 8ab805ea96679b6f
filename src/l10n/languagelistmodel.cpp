/*
 * Serves a fixed table of 22 languages to the language dialog as a flat list model, each row
 * giving its own name, its code and whether it is selected. The selection lives only in
 * m_selectedIndex. setSelectedIndex keeps it in range and signals both the changed rows and the
 * selectedIndex property. indexOfCode maps a stored code back to a row regardless of case, and
 * openingTopIndex tells the dialog where to scroll when it opens.
 */
#include "languagelistmodel.h"

#include <array>

namespace {

// One row: name is UTF-8 text, code is plain ASCII and is read as Latin-1.
struct Language
{
    const char *name;
    const char *code;
};

// The dialog's names are shown exactly as written here.
// clang-format off
constexpr std::array<Language, 22> languages { {
    { "العربية", "ar" },
    { "Français", "fr" },
    { "Português", "pt" },
    { "Brasil", "pt_BR" },
    { "Español", "es" },
    { "Türkce", "tr" },
    { "Deutsch", "de" },
    { "English", "en" },
    { "Italiano", "it" },
    { "Ελληνικά", "el" },
    { "Slovák", "sk" },
    { "Danska", "da" },
    { "Српски", "sr" },
    { "हिन्दी", "hi" },
    { "Thai", "th" },
    { "Polskie", "pl" },
    { "Shqiptare", "sq" },
    { "Slovenščina", "sl" },
    { "български", "bg" },
    { "Український", "uk" },
    { "Nederlands", "nl" },
    { "Hrvatski", "hr" },
} };
// clang-format on

} // namespace

LanguageListModel::LanguageListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int LanguageListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so any valid parent has no children.
    return parent.isValid() ? 0 : int(languages.size());
}

QVariant LanguageListModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid indexes and any index with a parent.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Language &language = languages[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return QString::fromUtf8(language.name);
    case CodeRole:
        return QString::fromLatin1(language.code);
    case SelectedRole:
        return index.row() == m_selectedIndex;
    default:
        return {};
    }
}

QHash<int, QByteArray> LanguageListModel::roleNames() const
{
    return {{NameRole, "name"}, {CodeRole, "code"}, {SelectedRole, "selected"}};
}

int LanguageListModel::indexOfCode(const QString &code) const
{
    for (size_t i = 0; i < languages.size(); ++i) {
        // Whole codes are compared, so a stored "pt_br" finds row 3 ("pt_BR") and not row 2
        // ("pt").
        if (code.compare(QLatin1String(languages[i].code), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QString LanguageListModel::codeAt(int index) const
{
    if (index < 0 || index >= rowCount())
        return {};
    return QString::fromLatin1(languages[size_t(index)].code);
}

void LanguageListModel::setSelectedIndex(int index)
{
    // Out-of-range input clears the selection.
    if (index < 0 || index >= rowCount())
        index = -1;
    if (index == m_selectedIndex)
        return;
    const int previous = m_selectedIndex;
    m_selectedIndex = index;
    // Both the old and the new row refresh their selected role, for example rows 2 and 7 when
    // moving from 2 to 7. A -1 on either side is skipped.
    for (int row : {previous, index}) {
        if (row >= 0)
            emit dataChanged(this->index(row), this->index(row), {SelectedRole});
    }
    emit selectedIndexChanged();
}

int LanguageListModel::openingTopIndex() const
{
    // Selected row 10 gives 7, so three rows show above it. Rows 0 to 5 give -1.
    return m_selectedIndex > 5 ? m_selectedIndex - 3 : -1;
}
