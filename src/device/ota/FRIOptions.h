#pragma once

#include <QStringList>
#include <QVariantMap>

// The scan, connect and discovery options of one callback channel of the vendor kit. Empty
// service and characteristic lists mean "all".
class FRIOptions
{
public:
    FRIOptions() = default;
    FRIOptions(const QVariantMap &scanForPeripheralsWithOptions,
               const QVariantMap &connectPeripheralWithOptions);
    FRIOptions(const QVariantMap &scanForPeripheralsWithOptions,
               const QVariantMap &connectPeripheralWithOptions,
               const QStringList &scanForPeripheralsWithServices,
               const QStringList &discoverWithServices,
               const QStringList &discoverWithCharacteristics);

    QVariantMap scanForPeripheralsWithOptions;
    QVariantMap connectPeripheralWithOptions;
    QStringList scanForPeripheralsWithServices;
    QStringList discoverWithServices;
    QStringList discoverWithCharacteristics;
};
