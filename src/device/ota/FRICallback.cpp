#include "device/ota/FRICallback.h"

FRICallback::FRICallback()
{
    const PeripheralFilter named = [](const QString &name, const QVariantMap &, int) {
        return !name.isEmpty();
    };
    filterOnDiscoverPeripherals = named;
    filterOnconnectToPeripherals = named;
}
