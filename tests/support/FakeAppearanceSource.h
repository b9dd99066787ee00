#pragma once

#include "platform/appearance/AppearanceSource.h"

// An appearance the test sets. setStyle() changes the answer and announces a theme change (also
// when the answer stays the same, as the system may).
class FakeAppearanceSource final : public AppearanceSource
{
public:
    QVariant interfaceStyle() const override { return m_style; }
    void setStyle(const QVariant &style)
    {
        m_style = style;
        Q_EMIT themeChanged();
    }
    void setDark(bool dark) { setStyle(dark ? QVariant(QStringLiteral("Dark")) : QVariant()); }

private:
    QVariant m_style;
};
