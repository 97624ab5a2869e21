/*
 * Holds a picture's pixels in a vector and lends them to Cairo for reading and writing PNG files,
 * while pixel() and compositeOver() work on the bytes directly. Rows are as far apart as Cairo
 * asks for, so a surface can wrap the buffer without copying it. Such a surface owns no pixels and
 * is destroyed before the function that made it returns. PNG failures come back as false or
 * nullopt, with a text in `error` if one was passed; the constructor throws instead.
 */
#include "render/Image.h"

#include <algorithm>
#include <cstdint>

#include <cairo.h>

#include <cassert>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace render {

namespace {

constexpr int kMaxSide = 1 << 15;

void setError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

}  // namespace

Image::Image(int width, int height) : m_width(width), m_height(height), m_stride(0) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide)
        throw std::invalid_argument("render::Image: bad size " + std::to_string(width) + "x" + std::to_string(height));
    m_stride = width > 0 ? cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width) : 0;
    // Both factors are widened first: at the largest size, 131072 bytes a row times 32768 rows is
    // 2^32, too much for an int.
    m_pixels.assign(static_cast<std::size_t>(m_stride) * static_cast<std::size_t>(height), 0);
}

std::uint32_t Image::pixel(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < m_width && y < m_height);
    std::uint32_t v;
    std::memcpy(&v, m_pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_stride) + static_cast<std::size_t>(x) * 4, 4);
    return v;
}

bool Image::writePng(const std::string& path, std::string* error) const {
    if (m_width == 0 || m_height == 0) {
        setError(error, path + ": an empty image can't be written as PNG");
        return false;
    }
    // Cairo only reads the pixels when writing.
    cairo_surface_t* s = cairo_image_surface_create_for_data(const_cast<unsigned char*>(m_pixels.data()), CAIRO_FORMAT_ARGB32,
                                                            m_width, m_height, m_stride);
    const cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) {
        setError(error, path + ": " + cairo_status_to_string(st));
        return false;
    }
    return true;
}

std::optional<Image> Image::readPng(const std::string& path, std::string* error) {
    cairo_surface_t* src = cairo_image_surface_create_from_png(path.c_str());
    // Cairo returns a surface object even on failure, with the error in its status, so it is
    // destroyed on this path too.
    if (const cairo_status_t st = cairo_surface_status(src); st != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(src);
        setError(error, path + ": " + cairo_status_to_string(st));
        return std::nullopt;
    }
    const int w = cairo_image_surface_get_width(src);
    const int h = cairo_image_surface_get_height(src);
    // Checked before the constructor below, which would throw for such a size.
    if (w > kMaxSide || h > kMaxSide) {
        cairo_surface_destroy(src);
        setError(error, path + ": image too large");
        return std::nullopt;
    }
    Image out(w, h);
    // Whatever format the file decoded to (with or without alpha), copy it as ARGB32.
    cairo_surface_t* dst = cairo_image_surface_create_for_data(out.data(), CAIRO_FORMAT_ARGB32, w, h, out.stride());
    cairo_t* cr = cairo_create(dst);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(dst);
    // This surface borrows the pixels of `out`, so it has to be gone before `out` goes to the
    // caller.
    cairo_surface_destroy(dst);
    cairo_surface_destroy(src);
    return out;
}

void Image::compositeOver(const Image& top) {
    // If the sizes differ, only the overlap from the top left corner is touched.
    const int w = std::min(m_width, top.width()), h = std::min(m_height, top.height());
    for (int y = 0; y < h; ++y) {
        const unsigned char* from = top.data() + static_cast<std::ptrdiff_t>(y) * top.stride();
        unsigned char* to = data() + static_cast<std::ptrdiff_t>(y) * m_stride;
        for (int x = 0; x < w; ++x, from += 4, to += 4) {
            std::uint32_t src;
            std::memcpy(&src, from, 4);
            const std::uint32_t alpha = src >> 24;
            if (alpha == 0) continue;
            if (alpha == 255) {
                std::memcpy(to, &src, 4);
                continue;
            }
            std::uint32_t dst;
            std::memcpy(&dst, to, 4);
            const std::uint32_t keep = 255 - alpha;
            std::uint32_t out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const std::uint32_t d = (dst >> shift) & 0xff;
                const std::uint32_t sv = (src >> shift) & 0xff;
                // Both sides are premultiplied, so the source is added as it is and only the
                // destination is scaled, rounding to nearest. With alpha 128 and d 200 the second
                // term is (200 * 127 + 127) / 255 = 100. As sv is at most alpha and that term at
                // most `keep`, the sum stays within 255 and can't carry into the next channel.
                out |= (sv + (d * keep + 127) / 255) << shift;
            }
            std::memcpy(to, &out, 4);
        }
    }
}

}  // namespace render
