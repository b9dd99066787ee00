#pragma once

#include "platform/appearance/AppearanceSource.h"

#include <QDBusVariant>
#include <optional>

// The freedesktop appearance setting ("org.freedesktop.appearance" "color-scheme" through the
// desktop portal) where a portal answers; otherwise the lightness of the application palette's
// window colour.
class LinuxAppearanceSource final : public AppearanceSource
{
    Q_OBJECT
public:
    LinuxAppearanceSource();

    QVariant interfaceStyle() const override;

    // 1 means "prefer dark" in the freedesktop setting; nothing when the value is unreadable.
    static std::optional<bool> darkFromColorScheme(const QVariant &value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void onSettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    std::optional<bool> readPortal() const;

    bool m_usePortal = false;
    bool m_portalDark = false;
};
