#pragma once

#include <QString>

// Picks the first real adapter's physical address out of the text "ipconfig /all" prints.
class IpconfigParser
{
public:
    // The address with "-" turned into ":", in the letter case printed; empty when no adapter
    // qualifies.
    static QString chooseAddress(const QString &output);
};
