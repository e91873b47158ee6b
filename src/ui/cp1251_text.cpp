// File: cp1251_text.cpp
// QString <-> cp1251, one character per byte, through the platform's table.
#include "ui/cp1251_text.h"

#include "platform/cp1251.h"

namespace quillet::ui {

QString fromCp1251(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes)
        text.append(QChar(static_cast<char16_t>(
            platform::cp1251ToUnicode(static_cast<unsigned char>(byte)))));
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
