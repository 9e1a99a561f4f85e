/*
 * Turns a bitmap file held in memory into RGBA pixels, top row first, and can then clear the alpha
 * of one key colour. DecodeBitmap checks the headers and the amount of pixel data before it writes
 * to out, so a refused file leaves out as it was. MakeKeyColourTransparent works in place on the
 * decoded Picture.
 */
#include "ToolPictures.h"

#include <cstdlib>

namespace TravaneTool {
namespace {

std::uint32_t U32(const std::uint8_t* p)
{
    // The top byte is made unsigned first: 128 or more shifted by 24 would not fit an int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;
constexpr int kLargestSide = 4096;

}  // namespace

bool DecodeBitmap(const std::uint8_t* data, std::size_t size, Picture& out)
{
    if (size < kFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M') return false;
    std::uint32_t offset = U32(data + 10);
    const std::uint8_t* info = data + kFileHeader;
    if (U32(info) < kInfoHeader) return false;
    int width = static_cast<std::int32_t>(U32(info + 4));
    int height = static_cast<std::int32_t>(U32(info + 8));
    int bits = U16(info + 14);
    std::uint32_t compression = U32(info + 16);
    bool topDown = height < 0;
    height = std::abs(height);
    if (U16(info + 12) != 1 || (bits != 24 && bits != 32) || compression != 0 || width <= 0 || height <= 0 ||
        width > kLargestSide || height > kLargestSide)
        return false;
    const std::size_t bytesPerPixel = static_cast<std::size_t>(bits / 8);
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes, and (15 + 3)
    // & ~3 gives 16.
    const std::size_t stride = (static_cast<std::size_t>(width) * bytesPerPixel + 3) & ~std::size_t{3};
    // offset is compared first, so that size - offset cannot wrap below zero.
    if (offset > size || size - offset < stride * static_cast<std::size_t>(height)) return false;

    out.width = width;
    out.height = height;
    out.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    for (int row = 0; row < height; ++row) {
        // A positive height means that the bottom row is stored first, so row 0 comes from height
        // - 1.
        const std::uint8_t* source =
            data + offset + stride * static_cast<std::size_t>(topDown ? row : height - 1 - row);
        std::uint8_t* target = out.rgba.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width) * 4;
        for (int x = 0; x < width; ++x, source += bytesPerPixel, target += 4) {
            target[0] = source[2];
            target[1] = source[1];
            target[2] = source[0];
            target[3] = bytesPerPixel == 4 ? source[3] : 255;
        }
    }
    return true;
}

void MakeKeyColourTransparent(Picture& picture, std::uint32_t key)
{
    // kPictureKeyColour, 0xD8E9EC, splits into red 0xEC, green 0xE9 and blue 0xD8.
    const std::uint8_t r = key & 0xFF, g = (key >> 8) & 0xFF, b = (key >> 16) & 0xFF;
    for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
        if (picture.rgba[i] == r && picture.rgba[i + 1] == g && picture.rgba[i + 2] == b) picture.rgba[i + 3] = 0;
}

}  // namespace TravaneTool
