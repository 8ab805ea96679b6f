#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ContentBloc;

// What the contents host needs from the content state and the settings: the category view
// mode, the browsers' shared search text, and the clean-up when the host closes.
class ContentsHostModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool gridSetting READ gridSetting CONSTANT)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
public:
    explicit ContentsHostModel(QObject *parent = nullptr);

    // "content-category-view-mode" is set and not "list".
    bool gridSetting() const;
    QString searchText() const;

    Q_INVOKABLE void search(const QString &text);
    // Clears the search text and, unless the host was opened from the search screen, the live
    // selection, so that the next visit starts from the defaults.
    Q_INVOKABLE void closing(bool fromSearch);

signals:
    void searchTextChanged();

private:
    ContentBloc &m_bloc;
};
