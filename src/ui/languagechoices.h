#pragma once

#include "l10n/languagelistmodel.h"

#include <QtQml/qqmlregistration.h>

// The language dialog's list for QML: opens with the stored language selected and applies the
// chosen one to the whole interface.
class LanguageChoices : public LanguageListModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit LanguageChoices(QObject *parent = nullptr);

    // Sends the selected entry's code to the language state; false when nothing is selected.
    Q_INVOKABLE bool apply();
};
