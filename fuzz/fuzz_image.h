// The file image a fuzz input stands for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// A short input stands for a file cut off: its missing tail reads as stored
// zero bytes (0xBB). A longer one is cut to the record.
template <std::size_t N>
void ImageFromInput(const uint8_t* data, std::size_t size, uint8_t (&image)[N]) {
    std::memset(image, 0xBB, N);
    std::memcpy(image, data, size < N ? size : N);
}
