#pragma once
// An offscreen picture: 32-bit premultiplied ARGB in native byte order (one
// uint32 per pixel, alpha in the top byte), rows `stride()` bytes apart. The
// renderer draws into it; PNG files read and write it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace render {

class Image {
public:
    // Cleared to transparent. Throws std::invalid_argument for a negative or absurd size.
    Image(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int stride() const { return m_stride; }
    const unsigned char* data() const { return m_pixels.data(); }
    unsigned char* data() { return m_pixels.data(); }

    // The pixel at (x, y) as premultiplied 0xAARRGGBB; no bounds check beyond an assert.
    std::uint32_t pixel(int x, int y) const;

    bool writePng(const std::string& path, std::string* error = nullptr) const;
    // Lays `top` (premultiplied, the same size) over this image, as a screen of
    // the host's own covers the game.
    void compositeOver(const Image& top);
    static std::optional<Image> readPng(const std::string& path, std::string* error = nullptr);

private:
    int m_width;
    int m_height;
    int m_stride;
    std::vector<unsigned char> m_pixels;
};

}  // namespace render
