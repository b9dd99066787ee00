#include "device/ota/FRICallback.h"

namespace {

// Peripherals without a name are of no interest to the kit.
bool hasName(const QString &name, const QVariantMap &, int)
{
    return !name.isEmpty();
}

} // namespace

FRICallback::FRICallback()
    : filterOnDiscoverPeripherals(&hasName)
    , filterOnconnectToPeripherals(&hasName)
{}
