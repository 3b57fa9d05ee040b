// Writes trailcfg.ico: the camera icon in the sizes Windows asks for at 100%
// to 200% scaling, drawn by the same code as the window icon.
// Usage: trailcfg_icon_writer <file.ico>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "frontends/win32/win32_pictures.h"

namespace {

// Writes the low byte first, so 0x1234 becomes 0x34, 0x12, the byte order ICO and BMP headers use.
void Put16(std::vector<unsigned char>& out, unsigned value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

// Four bytes, least significant first, built from two Put16 calls.
void Put32(std::vector<unsigned char>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// One icon image: a bottom-up 32-bit DIB (height doubled for the mask) and
// its 1-bit AND mask.
std::vector<unsigned char> IconImage(int size) {
    // Rows are read as size*4 bytes each, with alpha as the fourth byte of a pixel.
    const std::vector<unsigned char> pixels = ui::DrawIconPixels(size);
    // Mask rows are padded to whole 32-bit words: size 20 gives 4 bytes, size 40 gives 8.
    const int maskStride = ((size + 31) / 32) * 4;
    std::vector<unsigned char> out;
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(size));
    // The height counts the colour rows and the mask rows together.
    Put32(out, static_cast<std::uint32_t>(size * 2));
    Put16(out, 1);
    Put16(out, 32);
    // Compression, image size, both resolutions and both colour counts stay zero.
    for (int i = 0; i < 6; ++i) Put32(out, 0);
    const std::size_t rowBytes = static_cast<std::size_t>(size) * 4;
    // The last row goes first, because the DIB is stored bottom-up.
    for (int y = size - 1; y >= 0; --y) {
        const auto* row = &pixels[static_cast<std::size_t>(y) * rowBytes];
        out.insert(out.end(), row, row + rowBytes);
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<unsigned char> mask(static_cast<std::size_t>(maskStride), 0);
        for (int x = 0; x < size; ++x) {
            // A fully transparent pixel sets its mask bit, leftmost pixel in the high bit: x=9
            // sets 0x40 of byte 1.
            if (pixels[(static_cast<std::size_t>(y) * size + x) * 4 + 3] == 0) mask[x / 8] |= 0x80 >> (x % 8);
        }
        out.insert(out.end(), mask.begin(), mask.end());
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: trailcfg_icon_writer <file.ico>\n", stderr);
        return 2;
    }
    const int sizes[] = {16, 20, 24, 32, 40, 48, 64, 128};
    std::vector<std::vector<unsigned char>> images;
    for (int size : sizes) images.push_back(IconImage(size));
    std::vector<unsigned char> file;
    // The directory header: reserved 0, type 1 for an icon, then the image count.
    Put16(file, 0);
    Put16(file, 1);
    Put16(file, static_cast<unsigned>(images.size()));
    // Image data starts after the 6-byte header and one 16-byte entry per image: 6+16*8=134.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        file.push_back(static_cast<unsigned char>(sizes[i] >= 256 ? 0 : sizes[i]));
        file.push_back(static_cast<unsigned char>(sizes[i] >= 256 ? 0 : sizes[i]));
        // No palette colour count, then a reserved byte.
        file.push_back(0);
        file.push_back(0);
        Put16(file, 1);
        Put16(file, 32);
        Put32(file, static_cast<std::uint32_t>(images[i].size()));
        Put32(file, offset);
        // Images are appended below in the same order, so each offset follows the previous image.
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const auto& image : images) file.insert(file.end(), image.begin(), image.end());
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // fclose is checked too, since a buffered write can fail only when the file is closed.
    if (std::fclose(out) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
