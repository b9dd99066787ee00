#include "platform/PrintableText.h"

#include "platform/PrintableBytes.h"

QString printableText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return QString::fromStdString(
        PrintableBytes::escaped(std::string_view(utf8.constData(), size_t(utf8.size())),
                                PrintableBytes::LineBreaks::Escape));
}
