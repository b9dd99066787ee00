#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

// Holds the one instance of each platform seam (HidManager, BleCentral, AudioInput, Clock, ...).
//
// A seam is an abstract class in src/platform/<service>/; its Linux backend lives in
// src/platform/<service>/linux/ (library lumora_platform_linux) and its fake in tests/support/.
// `main()` calls `installLinuxPlatform()`, which registers a factory per seam;
// `Platform::get<Seam>()` returns the installed instance, creating it from the registered factory
// on first use. A test installs its fakes before it touches the code under test; asking for a seam
// that nobody installed or registered stops the process with a message naming the seam.
class Platform
{
public:
    template <class T> using Factory = std::function<std::unique_ptr<T>()>;

    template <class T> static T *get()
    {
        std::unique_lock lock(mutex());
        auto &map = seams();
        auto it = map.find(std::type_index(typeid(T)));
        if (it == map.end()) {
            auto factory = factories().find(std::type_index(typeid(T)));
            if (factory == factories().end()) {
                lock.unlock();
                missingSeam(typeid(T));
            }
            it = map.emplace(std::type_index(typeid(T)), factory->second()).first;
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

    // The backend `get<T>()` creates when nothing was installed (see installLinuxPlatform()).
    template <class T> static void registerDefault(Factory<T> factory)
    {
        std::lock_guard lock(mutex());
        factories()[std::type_index(typeid(T))] = [factory = std::move(factory)] {
            return std::static_pointer_cast<void>(std::shared_ptr<T>(factory()));
        };
    }

    // Forgets the installed T (kept alive, retired); the next get<T>() creates the default again.
    template <class T> static void uninstall()
    {
        std::lock_guard lock(mutex());
        auto it = seams().find(std::type_index(typeid(T)));
        if (it == seams().end())
            return;
        retired().push_back(it->second);
        seams().erase(it);
    }

    template <class T> static bool isInstalled()
    {
        std::lock_guard lock(mutex());
        return seams().count(std::type_index(typeid(T))) > 0;
    }

    // Forgets every installed seam; the next get<>() creates the registered defaults again.
    static void reset();

private:
    using AnyFactory = std::function<std::shared_ptr<void>()>;

    [[noreturn]] static void missingSeam(const std::type_info &seam);
    static std::mutex &mutex();
    static std::unordered_map<std::type_index, std::shared_ptr<void>> &seams();
    static std::unordered_map<std::type_index, AnyFactory> &factories();
    static std::vector<std::shared_ptr<void>> &retired();
};
