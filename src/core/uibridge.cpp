/*
 * Keeps the installed bridge in one file-level pointer, null until install; the default track
 * dialog does nothing.
 */
#include "uibridge.h"

namespace {
UiBridge *s_bridge = nullptr;
}

UiBridge *UiBridge::current()
{
    return s_bridge;
}

void UiBridge::install(UiBridge *bridge)
{
    s_bridge = bridge;
}

void UiBridge::showTrackChoice(const QString &, const QVariantList &, int, int, int,
                               std::function<void(int)>)
{ }
