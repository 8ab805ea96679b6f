#pragma once

#include "platform/deviceinfo.h"

#ifdef Q_OS_WIN

// Windows: the registry's MachineId and the adapter list printed by "ipconfig /all".
class WindowsDeviceInfo : public DeviceInfo
{
public:
    QString machineId() override;
    QCoro::Task<QString> adapterAddress() override;
};

#endif
