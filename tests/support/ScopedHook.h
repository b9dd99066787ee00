#pragma once

#include "platform/Platform.h"

#include <memory>
#include <type_traits>
#include <utility>

// Sets a process-wide hook (a static setter such as XVActionManager::setBleKeyStrokeSender) for
// the life of the object and clears it again when the scope ends, even when a check fails early:
//
//     ScopedHook sender(&XVActionManager::setBleKeyStrokeSender, [&](auto s) { strokes << s; });
//
// The cleared value is the setter's empty argument ({} / nullptr), which every hook starts with.
template <class V> class ScopedHook
{
public:
    using Setter = void (*)(V);
    using Value = std::decay_t<V>;

    template <class A>
    ScopedHook(Setter set, A &&value)
        : m_set(set)
    {
        m_set(Value(std::forward<A>(value)));
    }
    // Sets nothing, only clears the hook at the end (a hook the code under test installs).
    explicit ScopedHook(Setter set)
        : m_set(set)
    {}
    ~ScopedHook() { m_set(Value{}); }
    ScopedHook(const ScopedHook &) = delete;
    ScopedHook &operator=(const ScopedHook &) = delete;

private:
    Setter m_set;
};

template <class V, class A> ScopedHook(void (*)(V), A &&) -> ScopedHook<V>;
template <class V> ScopedHook(void (*)(V)) -> ScopedHook<V>;

// Installs a fake for a platform seam for the life of the object and removes it at the end, so a
// later get<Seam>() fails loudly instead of reaching a dead fake:
//
//     ScopedSeam<HidManager, FakeHidManager> hid;   // hid->plugIn(...), hid.get()
template <class Seam, class Fake = Seam> class ScopedSeam
{
public:
    template <class... Args>
    explicit ScopedSeam(Args &&...args)
        : m_fake(Platform::install<Seam>(std::make_unique<Fake>(std::forward<Args>(args)...)))
    {}
    ~ScopedSeam() { Platform::uninstall<Seam>(); }
    ScopedSeam(const ScopedSeam &) = delete;
    ScopedSeam &operator=(const ScopedSeam &) = delete;

    Fake *get() const { return static_cast<Fake *>(m_fake); }
    Fake *operator->() const { return get(); }

private:
    Seam *m_fake;
};
