#pragma once

#include <QMetaType>
#include <QString>

// A failure handed to a caller: `domain` is the readable reason (a server's message, "系统错误",
// a transport error text), `code` its number, `message` optional detail.
struct XVError
{
    QString domain;
    int code = 0;
    QString message;

    // The text to show: the domain, else the detail.
    QString reason() const { return domain.isEmpty() ? message : domain; }
};

Q_DECLARE_METATYPE(XVError)
