#pragma once

#include <QObject>
#include <functional>
#include <type_traits>

class DarkModeManager;

// Block-configured builders. mm_make<T>(configure) creates a T with `new`, runs `configure` on it
// once and returns it; mm_put(object, configure) runs `configure` on an existing object and
// returns that object, so calls nest:
//
//     auto *title = mm_make<QLabel>([](QLabel *l) { l->setText(...); });
//     mm_put(mm_put(button, setTitle), setColours);
//
// The "any" forms hand the object over as an untyped QObject (or void for non-QObject types).
// The caller owns what mm_make returns (give a widget a parent or a layout).

template <class T, class F> T *mm_make(F &&configure)
{
    T *object = new T();
    std::forward<F>(configure)(object);
    return object;
}

template <class T, class F> T *mm_put(T *object, F &&configure)
{
    std::forward<F>(configure)(object);
    return object;
}

namespace mm_detail {
template <class T> auto untyped(T *object)
{
    if constexpr (std::is_base_of_v<QObject, T>)
        return static_cast<QObject *>(object);
    else
        return static_cast<void *>(object);
}
} // namespace mm_detail

template <class T, class F> T *mm_anyMake(F &&configure)
{
    T *object = new T();
    std::forward<F>(configure)(mm_detail::untyped(object));
    return object;
}

template <class T, class F> T *mm_anyPut(T *object, F &&configure)
{
    std::forward<F>(configure)(mm_detail::untyped(object));
    return object;
}

// Ties a pair of colour callbacks to the system appearance for the life of `self`: the one that
// matches the current appearance runs at once, and again on every change (a repeat of the same
// appearance runs nothing), always on the main thread. A null callback is skipped. `self` is held
// weakly: once it is destroyed nothing more runs. `manager` defaults to DarkModeManager::shared().
void excuteLight(QObject *self, std::function<void(QObject *)> light,
                 std::function<void(QObject *)> drak, DarkModeManager *manager = nullptr);

// The typed form: the callbacks get `self` as its own type.
template <class T>
requires(std::is_base_of_v<QObject, T> && !std::is_same_v<T, QObject>) void excuteLight(
    T *self, std::type_identity_t<std::function<void(T *)>> light,
    std::type_identity_t<std::function<void(T *)>> drak, DarkModeManager *manager = nullptr)
{
    auto wrap = [](std::function<void(T *)> f) -> std::function<void(QObject *)> {
        if (!f)
            return {};
        return [f = std::move(f)](QObject *o) { f(static_cast<T *>(o)); };
    };
    excuteLight(static_cast<QObject *>(self), wrap(std::move(light)), wrap(std::move(drak)),
                manager);
}
