#pragma once

#include <QString>

class StorageRepository;

// The interface language at start: the stored "language-code", or on a first start (nothing
// stored) the system language reduced to one of the supported codes, which is then stored.
class StartupLanguage
{
public:
    // Reads (and on a first start saves) "language-code", sets currentLanguageCode and returns
    // the code, which may be empty when the system language is not supported.
    static QString resolve(StorageRepository &storage, const QString &systemLocaleName);
    // resolve() with the operating system's locale.
    static QString resolve(StorageRepository &storage);
};
