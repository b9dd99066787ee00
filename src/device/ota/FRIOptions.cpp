#include "device/ota/FRIOptions.h"

FRIOptions::FRIOptions(const QVariantMap &scanOptions, const QVariantMap &connectOptions)
    : scanForPeripheralsWithOptions(scanOptions)
    , connectPeripheralWithOptions(connectOptions)
{}

FRIOptions::FRIOptions(const QVariantMap &scanOptions, const QVariantMap &connectOptions,
                       const QStringList &scanServices, const QStringList &services,
                       const QStringList &characteristics)
    : scanForPeripheralsWithOptions(scanOptions)
    , connectPeripheralWithOptions(connectOptions)
    , scanForPeripheralsWithServices(scanServices)
    , discoverWithServices(services)
    , discoverWithCharacteristics(characteristics)
{}
