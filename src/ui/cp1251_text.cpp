// File: cp1251_text.cpp
// QString <-> cp1251, one character per byte, through the platform's table.
#include "ui/cp1251_text.h"

#include "platform/cp1251.h"

namespace quillet::ui {

QString fromCp1251(std::string_view bytes) {
    // One character per byte, written in place: a constants file may hold megabytes.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = QChar(static_cast<char16_t>(b < 0x80 ? b : platform::cp1251ToUnicode(b)));
    }
    return text;
}

std::string toCp1251(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        if (c.isSurrogate())
            bytes.push_back('?');
        else
            bytes.push_back(platform::unicodeToCp1251(c.unicode()));
    }
    return bytes;
}

QString cp1251Only(const QString& text) {
    return fromCp1251(toCp1251(text));
}

} // namespace quillet::ui
