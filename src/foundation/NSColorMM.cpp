#include "foundation/NSColorMM.h"

#include <QRandomGenerator>
#include <QRegularExpression>

QColor mm_colorWithHexString(const QString &hex)
{
    return mm_colorWithHexString(hex, 1.0);
}

QColor mm_colorWithHexString(const QString &hex, double alpha)
{
    static const QRegularExpression form(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    // QRegularExpression's "$" also matches before a final line feed; the form allows none.
    if (hex.isEmpty() || hex.size() != 7 || !form.match(hex).hasMatch())
        return QColor(Qt::white);
    const int r = hex.mid(1, 2).toInt(nullptr, 16);
    const int g = hex.mid(3, 2).toInt(nullptr, 16);
    const int b = hex.mid(5, 2).toInt(nullptr, 16);
    return QColor::fromRgbF(float(r / 255.0), float(g / 255.0), float(b / 255.0), float(alpha));
}

QColor mm_colorWithIntR(int r, int g, int b)
{
    return mm_colorWithIntR(r, g, b, 1.0);
}

QColor mm_colorWithIntR(int r, int g, int b, double alhpa)
{
    return QColor::fromRgbF(float(r / 255.0), float(g / 255.0), float(b / 255.0), float(alhpa));
}

QColor mm_randomColor()
{
    auto component = [] {
        return float((QRandomGenerator::global()->generate() % 40 + 61) / 100.0);
    };
    const float r = component();
    const float g = component();
    const float b = component();
    return QColor::fromRgbF(r, g, b, 1.0f);
}
