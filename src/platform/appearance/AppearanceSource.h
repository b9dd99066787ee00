#pragma once

#include <QObject>
#include <QVariant>
#include <memory>

// Where the system's light or dark appearance comes from.
//
// interfaceStyle() answers like the global "AppleInterfaceStyle" preference: the text "Dark" while
// the system is dark, nothing (an invalid QVariant) otherwise. themeChanged() is the equivalent of
// "AppleInterfaceThemeChangedNotification"; it may fire without an actual change.
class AppearanceSource : public QObject
{
    Q_OBJECT
public:
    ~AppearanceSource() override = default;

    virtual QVariant interfaceStyle() const = 0;

Q_SIGNALS:
    void themeChanged();
};
