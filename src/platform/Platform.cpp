#include "platform/Platform.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdlib>
#include <cxxabi.h>

void Platform::reset()
{
    std::lock_guard lock(mutex());
    for (auto &entry : seams())
        retired().push_back(entry.second);
    seams().clear();
}

void Platform::missingSeam(const std::type_info &seam)
{
    int status = 0;
    char *name = abi::__cxa_demangle(seam.name(), nullptr, nullptr, &status);
    const QByteArray readable = status == 0 && name ? QByteArray(name) : QByteArray(seam.name());
    std::free(name);
    qFatal("Platform: no %s installed (a test installs its fake; the app calls "
           "installLinuxPlatform())",
           readable.constData());
}

std::mutex &Platform::mutex()
{
    static std::mutex m;
    return m;
}

std::unordered_map<std::type_index, std::shared_ptr<void>> &Platform::seams()
{
    static auto *map = new std::unordered_map<std::type_index, std::shared_ptr<void>>();
    return *map;
}

std::unordered_map<std::type_index, Platform::AnyFactory> &Platform::factories()
{
    static auto *map = new std::unordered_map<std::type_index, AnyFactory>();
    return *map;
}

std::vector<std::shared_ptr<void>> &Platform::retired()
{
    static auto *list = new std::vector<std::shared_ptr<void>>();
    return *list;
}
