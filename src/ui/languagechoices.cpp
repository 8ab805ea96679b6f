/*
 * Seeds the language list with the stored language code and forwards the chosen code to the shared
 * localisation state.
 */
#include "languagechoices.h"

#include "approot.h"
#include "core/serviceregistry.h"
#include "l10n/localizationbloc.h"
#include "storage/storagerepository.h"

LanguageChoices::LanguageChoices(QObject *parent) : LanguageListModel(parent)
{
    selectCode(service<StorageRepository>().getCoreData(QStringLiteral("language-code")));
}

bool LanguageChoices::apply()
{
    // A negative index means no entry is selected.
    if (selectedIndex() < 0)
        return false;
    AppRoot::instance().localization().selectLanguage(selectedCode());
    return true;
}
