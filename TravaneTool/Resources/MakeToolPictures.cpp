// Draws the tool's pictures and icon and writes them as bitmap files into the
// folder given as the only argument; the build embeds them into the program.
//
//   132.bmp, 135.bmp, 136.bmp   the step pictures of steps 3, 2 and 1: 632 by
//                               159 pixels, 24 bits per pixel, on the key
//                               colour RGB(236, 233, 216) that the pages draw
//                               as transparent
//   icon16.bmp ... icon96.bmp   the program's icon in 16, 32, 48 and 96 pixels,
//                               32 bits per pixel with alpha
//
// The pictures carry no text, so one set serves every language.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Colour {
    std::uint8_t r, g, b, a = 255;
};

constexpr Colour kKey{236, 233, 216};
constexpr Colour kFrame{70, 90, 120};
constexpr Colour kTitleBar{52, 101, 164};
constexpr Colour kWindow{255, 255, 255};
constexpr Colour kRow{210, 218, 230};
constexpr Colour kHighlight{252, 205, 90};
constexpr Colour kArrow{78, 154, 6};
constexpr Colour kFolder{237, 180, 60};
constexpr Colour kJukebox{117, 80, 123};
constexpr Colour kNote{255, 255, 255};

class Canvas {
public:
    Canvas(int width, int height, Colour fill) : width_(width), height_(height), pixels_(width * height, fill) {}

    void Fill(int x, int y, int w, int h, Colour c)
    {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) Set(i, j, c);
    }
    void Frame(int x, int y, int w, int h, Colour c)
    {
        Fill(x, y, w, 1, c);
        Fill(x, y + h - 1, w, 1, c);
        Fill(x, y, 1, h, c);
        Fill(x + w - 1, y, 1, h, c);
    }
    void Disc(double cx, double cy, double radius, Colour c)
    {
        for (int j = 0; j < height_; ++j)
            for (int i = 0; i < width_; ++i)
                if (std::hypot(i + 0.5 - cx, j + 0.5 - cy) <= radius) Set(i, j, c);
    }
    // A window: frame, title bar, white client area.
    void Window(int x, int y, int w, int h, Colour title)
    {
        Fill(x, y, w, h, kWindow);
        Fill(x, y, w, 14, title);
        Frame(x, y, w, h, kFrame);
    }
    // Rows of a list, the first `highlighted` of them marked.
    void Rows(int x, int y, int w, int count, int highlighted)
    {
        for (int k = 0; k < count; ++k) Fill(x, y + k * 12, w, 8, k < highlighted ? kHighlight : kRow);
    }
    // An arrow pointing right.
    void Arrow(int x, int y, int length)
    {
        Fill(x, y - 5, length - 16, 10, kArrow);
        for (int k = 0; k < 16; ++k) Fill(x + length - 16 + k, y - 16 + k, 1, 2 * (16 - k), kArrow);
    }
    void Folder(int x, int y)
    {
        Fill(x, y, 30, 10, kFolder);
        Fill(x, y + 8, 70, 48, kFolder);
        Frame(x, y + 8, 70, 48, kFrame);
    }
    void Note(double cx, double cy, double size)
    {
        Disc(cx, cy, size * 0.22, kNote);
        Fill(static_cast<int>(cx + size * 0.12),
             static_cast<int>(cy - size * 0.6),
             std::max(1, static_cast<int>(size * 0.1)),
             static_cast<int>(size * 0.6),
             kNote);
    }

    // A bitmap file, bottom row first; 24 bits per pixel or 32 with alpha.
    bool Write(const std::string& path, int bits) const
    {
        const int bytesPerPixel = bits / 8;
        const int stride = (width_ * bytesPerPixel + 3) & ~3;
        const std::uint32_t imageSize = static_cast<std::uint32_t>(stride * height_);
        std::vector<std::uint8_t> file;
        auto u16 = [&file](std::uint32_t v) { file.push_back(v & 0xFF), file.push_back((v >> 8) & 0xFF); };
        auto u32 = [&u16](std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
        file.push_back('B'), file.push_back('M');
        u32(14 + 40 + imageSize), u32(0), u32(14 + 40);
        u32(40), u32(static_cast<std::uint32_t>(width_)), u32(static_cast<std::uint32_t>(height_));
        u16(1), u16(static_cast<std::uint32_t>(bits)), u32(0), u32(imageSize), u32(2835), u32(2835), u32(0), u32(0);
        for (int j = height_ - 1; j >= 0; --j) {
            std::size_t rowStart = file.size();
            for (int i = 0; i < width_; ++i) {
                const Colour& c = pixels_[static_cast<std::size_t>(j * width_ + i)];
                file.push_back(c.b), file.push_back(c.g), file.push_back(c.r);
                if (bytesPerPixel == 4) file.push_back(c.a);
            }
            while (file.size() - rowStart < static_cast<std::size_t>(stride)) file.push_back(0);
        }
        std::FILE* out = std::fopen(path.c_str(), "wb");
        if (!out) return false;
        bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
        return std::fclose(out) == 0 && written;
    }

private:
    void Set(int x, int y, Colour c)
    {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[static_cast<std::size_t>(y * width_ + x)] = c;
    }
    int width_, height_;
    std::vector<Colour> pixels_;
};

constexpr int kWidth = 632, kHeight = 159;

// Step 1: the player's list becomes playlist files in a folder.
Canvas Step1()
{
    Canvas c(kWidth, kHeight, kKey);
    c.Window(40, 20, 220, 120, kTitleBar);
    c.Rows(50, 44, 200, 7, 0);
    c.Arrow(280, 80, 110);
    c.Folder(430, 50);
    for (int k = 0; k < 3; ++k)
        c.Fill(440 + k * 20, 36 - k * 4, 16, 22, kWindow), c.Frame(440 + k * 20, 36 - k * 4, 16, 22, kFrame);
    return c;
}

// Step 2: the files go from the folder into the jukebox's library.
Canvas Step2()
{
    Canvas c(kWidth, kHeight, kKey);
    c.Folder(60, 50);
    c.Arrow(170, 80, 140);
    c.Window(340, 20, 250, 120, kJukebox);
    c.Fill(346, 40, 60, 94, kRow);
    c.Rows(414, 44, 168, 7, 0);
    return c;
}

// Step 3: the imported playlists at the top of the jukebox's list.
Canvas Step3()
{
    Canvas c(kWidth, kHeight, kKey);
    c.Window(120, 16, 390, 128, kJukebox);
    c.Fill(126, 36, 80, 102, kRow);
    c.Rows(214, 40, 288, 8, 3);
    c.Arrow(30, 50, 80);
    return c;
}

Canvas Icon(int size)
{
    Canvas c(size, size, Colour{0, 0, 0, 0});
    c.Disc(size / 2.0, size / 2.0, size / 2.0 - 0.5, kTitleBar);
    c.Note(size * 0.45, size * 0.65, size * 0.8);
    return c;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    bool ok = Step1().Write(folder + "/136.bmp", 24) && Step2().Write(folder + "/135.bmp", 24) &&
              Step3().Write(folder + "/132.bmp", 24);
    for (int size : {16, 32, 48, 96}) ok = Icon(size).Write(folder + "/icon" + std::to_string(size) + ".bmp", 32) && ok;
    if (!ok) std::fprintf(stderr, "%s: cannot write the pictures into %s\n", argv[0], folder.c_str());
    return ok ? 0 : 1;
}
