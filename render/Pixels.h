#pragma once
// Premultiplied ARGB32 pixels (alpha in the top byte), blended in 8 bits the
// way Cairo's image backend does: x * k / 255 rounded, per channel.

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace render::pixels {

// Pixels are read and written as bytes of the picture, four at a time.
inline std::uint32_t load(const unsigned char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void store(unsigned char* p, std::uint32_t v) { std::memcpy(p, &v, 4); }

// x * k / 255 for the two bytes of each half of 0x00XX00XX at once.
inline std::uint32_t scaleHalves(std::uint32_t x, unsigned k) {
    x = x * k + 0x00800080u;
    return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// A premultiplied pixel scaled by k / 255.
inline std::uint32_t scale(std::uint32_t p, unsigned k) { return scaleHalves(p & 0x00ff00ffu, k) | scaleHalves((p >> 8) & 0x00ff00ffu, k) << 8; }

// `s` over `d`, and `s` under `d` (d in front): the same sum, one scaled by the
// other's transparency.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) { return s + scale(d, 255 - (s >> 24)); }
inline std::uint32_t under(std::uint32_t s, std::uint32_t d) { return d + scale(s, 255 - (d >> 24)); }

// A colour channel or alpha (0..1) as Cairo hands it to its image backend: to
// 16 bits, then the top 8.
inline unsigned cairoByte(double v) {
    const double c = v > 0 ? (v < 1 ? v : 1) : 0;
    return static_cast<unsigned>(c * 65535.0 + 0.5) >> 8;
}

// Runs of pixels: n pixels from `row` on, each put under what is there (the
// same sums as under(), four pixels at a time where the processor allows).

#if defined(__SSE2__)
namespace simd {
// Two pixels' channels as 16-bit lanes scaled by 16-bit factors: x * k / 255 rounded.
inline __m128i scale16(__m128i x, __m128i k) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, k), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
// 255 minus each pixel's alpha, in all four of its lanes.
inline __m128i transparency16(__m128i px16) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, 0xff), 0xff);
    return _mm_sub_epi16(_mm_set1_epi16(255), a);
}
// Four source pixels under four destination pixels.
inline __m128i under4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
    const __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
    const __m128i lo = _mm_add_epi16(dlo, scale16(slo, transparency16(dlo)));
    const __m128i hi = _mm_add_epi16(dhi, scale16(shi, transparency16(dhi)));
    return _mm_packus_epi16(lo, hi);
}
// Four pixels scaled by k / 255.
inline __m128i scale4(__m128i p, unsigned k) {
    const __m128i zero = _mm_setzero_si128(), kk = _mm_set1_epi16(static_cast<short>(k));
    return _mm_packus_epi16(scale16(_mm_unpacklo_epi8(p, zero), kk), scale16(_mm_unpackhi_epi8(p, zero), kk));
}
}  // namespace simd
#endif

// One colour under n pixels. Under nothing yet (the first paint of most
// pixels) the colour is the pixel.
inline void underSolid(unsigned char* row, int n, std::uint32_t s) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i sv = _mm_set1_epi32(static_cast<int>(s));
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * i));
        const bool empty = _mm_movemask_epi8(_mm_cmpeq_epi32(d, _mm_setzero_si128())) == 0xffff;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + 4 * i), empty ? sv : simd::under4(sv, d));
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t d = load(row + 4 * i);
        store(row + 4 * i, d == 0 ? s : under(s, d));
    }
}

// n pixels of `colors` (bytes of premultiplied ARGB32), each scaled by k / 255,
// under n pixels.
inline void underColors(unsigned char* row, const unsigned char* colors, int n, unsigned k) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colors + 4 * i));
        if (k != 255) s = simd::scale4(s, k);
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * i));
        const bool empty = _mm_movemask_epi8(_mm_cmpeq_epi32(d, _mm_setzero_si128())) == 0xffff;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + 4 * i), empty ? s : simd::under4(s, d));
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t c = k == 255 ? load(colors + 4 * i) : scale(load(colors + 4 * i), k);
        const std::uint32_t d = load(row + 4 * i);
        store(row + 4 * i, d == 0 ? c : under(c, d));
    }
}

// n colours scaled by k / 255 in place.
inline void scaleColors(std::uint32_t* colors, int n, unsigned k) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        auto* p = reinterpret_cast<__m128i*>(colors + i);
        _mm_storeu_si128(p, simd::scale4(_mm_loadu_si128(p), k));
    }
#endif
    for (; i < n; ++i) colors[i] = scale(colors[i], k);
}

}  // namespace render::pixels
