#pragma once
// Helpers for the renderer's tests: stored reference pictures, pixel reads and
// comparisons. SNOWSCOPE_UPDATE_REFERENCES=1 rewrites the references from what
// the renderer draws now (look at them before keeping them).

#include "render/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace render_testing {

struct Rgba {
    int r, g, b, a;  // premultiplied, 0..255
};

inline Rgba at(const render::Image& img, int x, int y) {
    const std::uint32_t p = img.pixel(x, y);
    return {int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff), int(p >> 24)};
}

inline int channelDiff(Rgba p, Rgba q) {
    return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
}

inline ::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance) {
    if (channelDiff(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << actual.r << "," << actual.g << "," << actual.b << "," << actual.a
                                         << ") but expected (" << expected.r << "," << expected.g << "," << expected.b << ","
                                         << expected.a << ") within " << tolerance;
}

struct Difference {
    int maxDiff = 0;
    long badPixels = 0;  // pixels differing by more than the tolerance
    double meanDiff = 0;
};

inline Difference compare(const render::Image& a, const render::Image& b, int tolerance) {
    Difference d;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int diff = channelDiff(at(a, x, y), at(b, x, y));
            d.maxDiff = std::max(d.maxDiff, diff);
            sum += diff;
            if (diff > tolerance) ++d.badPixels;
        }
    const long pixels = long(a.width()) * a.height();
    d.meanDiff = pixels > 0 ? sum / double(pixels) : 0;
    return d;
}

// The box of the pixels differing from `background` inside [x0, x1) x [y0, y1).
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive
    bool empty() const { return x1 < x0; }
};
inline Box inkBox(const render::Image& img, Rgba background, int x0, int y0, int x1, int y1, int threshold = 40) {
    Box b;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (channelDiff(at(img, x, y), background) > threshold) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

// Compares with tests/render/reference/<name>.png: every channel of every pixel
// within `tolerance`. On a mismatch the picture drawn is left beside the test
// binary as <name>.actual.png.
inline void expectMatchesReference(const render::Image& img, const std::string& name, int tolerance = 6) {
    const std::filesystem::path ref = std::filesystem::path(SNOWSCOPE_SOURCE_DIR) / "tests/render/reference" / (name + ".png");
    const char* update = std::getenv("SNOWSCOPE_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        std::string error;
        ASSERT_TRUE(img.writePng(ref.string(), &error)) << error;
        std::cout << "rewrote " << ref << "\n";
        return;
    }
    std::string error;
    const auto expected = render::Image::readPng(ref.string(), &error);
    ASSERT_TRUE(expected) << error << " (SNOWSCOPE_UPDATE_REFERENCES=1 writes it)";
    ASSERT_EQ(expected->width(), img.width()) << name;
    ASSERT_EQ(expected->height(), img.height()) << name;
    const Difference d = compare(img, *expected, tolerance);
    if (d.badPixels > 0) {
        const std::string actual = name + ".actual.png";
        img.writePng(actual);
        ADD_FAILURE() << name << ": " << d.badPixels << " pixels differ by more than " << tolerance << " (most " << d.maxDiff
                      << "); drawn picture in " << std::filesystem::absolute(actual);
    }
}

}  // namespace render_testing
