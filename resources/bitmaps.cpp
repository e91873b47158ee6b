// File: bitmaps.cpp
// Looks the pictures up in the compiled-in resource file. A static library's resources
// are registered only when something calls their initialiser, hence initOnce().
#include "resources/bitmaps.h"

#include <QImageReader>
#include <QPixmap>

#include <array>

// Q_INIT_RESOURCE declares a function of the global namespace, so it may not run inside
// ours.
static void initBitmapResources() {
    Q_INIT_RESOURCE(bitmaps);
}

namespace quillet::resources {
namespace {

constexpr std::array<std::string_view, 11> kNames = {
    "TOPLINE", "CLOSEWIN", "MINWIN", "CMAX", "CMIN", "HEL",
    "CLEAR",   "CALCU",    "MEM",    "LOG",  "MAIN",
};
constexpr std::string_view kIconName = "MAIN";

void initOnce() {
    static const bool done = (initBitmapResources(), true);
    (void)done;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upper(a[i]) != upper(b[i]))
            return false;
    }
    return true;
}

} // namespace

QString resourcePath(std::string_view name) {
    for (const std::string_view known : kNames) {
        if (sameName(name, known)) {
            const QString file = QString::fromLatin1(known.data(), qsizetype(known.size()));
            return QStringLiteral(":/quillet/bitmaps/") + file +
                   (known == kIconName ? QStringLiteral(".ico") : QStringLiteral(".bmp"));
        }
    }
    return {};
}

QImage bitmap(std::string_view name) {
    if (sameName(name, kIconName))
        return {};
    const QString path = resourcePath(name);
    if (path.isEmpty())
        return {};
    initOnce();
    return QImage(path, "BMP");
}

QIcon mainIcon() {
    initOnce();
    // The .ico reader is a plugin of Qt GUI itself, installed with it.
    QImageReader reader(resourcePath(kIconName), "ICO");
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return QIcon(QPixmap::fromImage(image));
}

QIcon appIcon() {
    initOnce();
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/quillet/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace quillet::resources
