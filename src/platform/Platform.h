#pragma once

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

// Holds the one instance of each platform seam (HidManager, BleCentral, AudioInput, Clock, ...).
//
// A seam is an abstract class with a static `std::unique_ptr<Seam> createDefault()`, defined by its
// Linux implementation. `Platform::get<Seam>()` returns the installed instance, creating the
// default on first use. Tests install fakes before they touch the code under test.
class Platform
{
public:
    template <class T> static T *get()
    {
        std::lock_guard lock(mutex());
        auto &map = seams();
        auto it = map.find(std::type_index(typeid(T)));
        if (it == map.end()) {
            std::shared_ptr<T> created(T::createDefault());
            it = map.emplace(std::type_index(typeid(T)), std::static_pointer_cast<void>(created))
                     .first;
        }
        return static_cast<T *>(it->second.get());
    }

    // Takes ownership. A seam that was installed before stays alive (retired) until the process
    // ends, so objects that still hold a pointer to it never dangle.
    template <class T> static T *install(std::unique_ptr<T> seam)
    {
        std::lock_guard lock(mutex());
        T *raw = seam.get();
        auto &slot = seams()[std::type_index(typeid(T))];
        if (slot)
            retired().push_back(slot);
        slot = std::shared_ptr<void>(std::shared_ptr<T>(std::move(seam)));
        return raw;
    }

    template <class T> static bool isInstalled()
    {
        std::lock_guard lock(mutex());
        return seams().count(std::type_index(typeid(T))) > 0;
    }

    // Forgets every installed seam; the next get<>() creates the defaults again.
    static void reset();

private:
    static std::mutex &mutex();
    static std::unordered_map<std::type_index, std::shared_ptr<void>> &seams();
    static std::vector<std::shared_ptr<void>> &retired();
};
