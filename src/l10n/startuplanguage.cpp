#include "startuplanguage.h"

#include "core/processvalues.h"
#include "languagecodes.h"
#include "storage/storagerepository.h"

#include <QLocale>

QString StartupLanguage::resolve(StorageRepository &storage, const QString &systemLocaleName)
{
    const QString key = QStringLiteral("language-code");
    QString code = storage.getCoreData(key);
    if (code.isEmpty()) {
        code = LanguageCodes::startupLanguageCode(systemLocaleName);
        storage.saveCoreData(key, code);
    }
    // The stored start-up code keeps its case ("pt_BR"); the code in use is lower-case.
    processValues().currentLanguageCode = code.toLower();
    return code;
}

QString StartupLanguage::resolve(StorageRepository &storage)
{
    return resolve(storage, QLocale::system().name());
}
