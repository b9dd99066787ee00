#pragma once
// TEMPORARY stand-in until the appearance tracker lands; replaced on merge.
#include <QColor>
#include <QString>
#include <functional>
template<class T> void excuteLight(T *object, std::function<void(T *)> light, std::function<void(T *)>)
{
    if (light)
        light(object);
}
inline QColor mm_colorWithHexString(const QString &hex)
{
    return QColor(hex);
}
