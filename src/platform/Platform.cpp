#include "platform/Platform.h"

void Platform::reset()
{
    std::lock_guard lock(mutex());
    for (auto &entry : seams())
        retired().push_back(entry.second);
    seams().clear();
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

std::vector<std::shared_ptr<void>> &Platform::retired()
{
    static auto *list = new std::vector<std::shared_ptr<void>>();
    return *list;
}
