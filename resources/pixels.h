// File: pixels.h
// The pictures' pixels as constant data, written into pixels.cpp by
// tools/draw-resources/draw_resources.py from the same art as the BMP, ICO and PNG files.
// Each picture is a palette and one palette index a pixel, as an indexed QImage takes them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quillet::resources::pixels {

struct Picture {
    int width;
    int height;
    // Rows top to bottom, one byte a pixel, each row padded to a multiple of 4 bytes.
    const std::uint8_t* indices;
    // 0xAARRGGBB, not premultiplied.
    std::span<const std::uint32_t> palette;
};

struct NamedPicture {
    std::string_view name;
    Picture picture;
};

// The bitmaps under their upper-case names, opaque, in the BMP files' palettes.
extern const std::span<const NamedPicture> kBitmaps;

// The icon MAIN; palette entry 0 is its transparent colour.
extern const Picture kMainIcon;

// The window's icon, square, smallest first.
extern const std::span<const Picture> kAppIcon;

} // namespace quillet::resources::pixels
