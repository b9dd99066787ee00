#pragma once

#include <QString>

// One row of the main window's side list: its localised title and the name of its image.
class XVTableListItem
{
public:
    XVTableListItem(const QString &title, const QString &thumbImage)
        : m_title(title)
        , m_thumbImage(thumbImage)
    {}

    QString title() const { return m_title; }
    QString thumbImage() const { return m_thumbImage; }

private:
    QString m_title;
    QString m_thumbImage;
};
