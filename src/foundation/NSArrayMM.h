#pragma once

#include <QHash>
#include <QList>
#include <optional>
#include <type_traits>
#include <utility>

// Functional helpers over lists. Every callback may take (element) or (element, position, stop),
// where `stop` is a bool* that ends the walk after the current element when set.

namespace mm_detail {
template <class F, class T>
decltype(auto) callWalk(F &f, const T &element, qsizetype index, bool *stop)
{
    if constexpr (std::is_invocable_v<F &, const T &, qsizetype, bool *>)
        return f(element, index, stop);
    else
        return f(element);
}

template <class F, class T>
using WalkResult = std::decay_t<decltype(callWalk(std::declval<F &>(), std::declval<const T &>(),
                                                  qsizetype(0), static_cast<bool *>(nullptr)))>;

template <class R> struct OptionalValue
{
    using type = R;
};
template <class R> struct OptionalValue<std::optional<R>>
{
    using type = R;
};
} // namespace mm_detail

// The callback's results in order; a callback returning std::optional has its empty results
// skipped.
template <class T, class F> auto mm_map(const QList<T> &list, F f)
{
    using R = mm_detail::WalkResult<F, T>;
    using U = typename mm_detail::OptionalValue<R>::type;
    QList<U> result;
    bool stop = false;
    for (qsizetype i = 0; i < list.size() && !stop; ++i) {
        R r = mm_detail::callWalk(f, list.at(i), i, &stop);
        if constexpr (std::is_same_v<R, U>)
            result.append(std::move(r));
        else if (r)
            result.append(std::move(*r));
    }
    return result;
}

// The elements for which the callback returned true, in order.
template <class T, class F> QList<T> mm_where(const QList<T> &list, F f)
{
    QList<T> result;
    bool stop = false;
    for (qsizetype i = 0; i < list.size() && !stop; ++i) {
        if (mm_detail::callWalk(f, list.at(i), i, &stop))
            result.append(list.at(i));
    }
    return result;
}

// The first non-empty result of the callback (which returns std::optional); the walk stops there.
template <class T, class F> auto mm_find(const QList<T> &list, F f)
{
    using R = mm_detail::WalkResult<F, T>;
    bool stop = false;
    for (qsizetype i = 0; i < list.size() && !stop; ++i) {
        R r = mm_detail::callWalk(f, list.at(i), i, &stop);
        if (r)
            return r;
    }
    return R();
}

// The elements of every list the callback returned (a QList, or a std::optional of one),
// concatenated in order.
template <class T, class F> auto mm_combine(const QList<T> &list, F f)
{
    using R = mm_detail::WalkResult<F, T>;
    using L = typename mm_detail::OptionalValue<R>::type;
    L result;
    bool stop = false;
    for (qsizetype i = 0; i < list.size() && !stop; ++i) {
        R r = mm_detail::callWalk(f, list.at(i), i, &stop);
        if constexpr (std::is_same_v<R, L>)
            result.append(r);
        else if (r)
            result.append(*r);
    }
    return result;
}

// Each element to its position; an element that occurs more than once keeps its last position.
template <class T> QHash<T, qsizetype> mm_objectToIndexDictionary(const QList<T> &list)
{
    QHash<T, qsizetype> result;
    result.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i)
        result.insert(list.at(i), i);
    return result;
}
