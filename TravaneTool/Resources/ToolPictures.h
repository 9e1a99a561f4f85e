#pragma once
// The tool's pictures: bitmap files decoded into RGBA pixels, and the key
// colour of the step pictures turned transparent, as the pages draw them.
#include <cstdint>
#include <vector>

namespace TravaneTool {

// The pages' transparent colour, RGB(236, 233, 216) as a colour reference.
inline constexpr std::uint32_t kPictureKeyColour = 0xD8E9EC;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows top first, 4 bytes a pixel
};

// An uncompressed bitmap file of 24 bits per pixel (opaque) or 32 (with
// alpha), either row order; false for anything else or a truncated file.
bool DecodeBitmap(const std::uint8_t* data, std::size_t size, Picture& out);

// Makes every pixel of colour key (a colour reference: red in the low byte)
// fully transparent.
void MakeKeyColourTransparent(Picture& picture, std::uint32_t key);

}  // namespace TravaneTool
