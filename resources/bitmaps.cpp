// File: bitmaps.cpp
// Wraps the compiled-in pixel data in images: an indexed QImage reads the constant indices
// in place, so only the small colour table is copied.
#include "resources/bitmaps.h"

#include "base/text.h"
#include "resources/pixels.h"

#include <QList>
#include <QPixmap>

namespace quillet::resources {
namespace {

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (base::upperAscii(a[i]) != base::upperAscii(b[i]))
            return false;
    }
    return true;
}

QImage image(const pixels::Picture& picture) {
    const qsizetype stride = (picture.width + 3) / 4 * 4;
    QImage out(picture.indices, picture.width, picture.height, stride, QImage::Format_Indexed8);
    out.setColorTable(QList<QRgb>(picture.palette.begin(), picture.palette.end()));
    return out;
}

} // namespace

QImage bitmap(std::string_view name) {
    for (const pixels::NamedPicture& known : pixels::kBitmaps) {
        if (sameName(name, known.name))
            return image(known.picture);
    }
    return {};
}

QIcon mainIcon() {
    return QIcon(QPixmap::fromImage(image(pixels::kMainIcon)));
}

QIcon appIcon() {
    QIcon icon;
    for (const pixels::Picture& size : pixels::kAppIcon)
        icon.addPixmap(QPixmap::fromImage(image(size)));
    return icon;
}

} // namespace quillet::resources
