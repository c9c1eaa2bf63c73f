/*
 * Mixes rows of 32-bit pixels into a surface, taken either from another picture or from one
 * colour. Blit and Fill clip whole rectangles first and choose a row function once per call; the
 * row functions then work in vector groups and finish the leftover pixels one by one. Mode and
 * tinting are template parameters of the copying row functions, so the vector groups are compiled
 * without run-time tests for them. Where AVX2 code can be built, For asks the processor at run
 * time whether to use it. Pixels are touched between locking and unlocking the surfaces.
 */
#include "engine/render/PixelBlit.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
// The wide versions need the compiler's per-function target attribute and __builtin_cpu_supports,
// hence the test for __GNUC__ on x86.
#define PELORIN_BLIT_AVX2 1
#endif

namespace engine::PixelBlit {
namespace {

// x / 255 rounded down, exact for every product of two bytes.
constexpr std::uint32_t Div255(std::uint32_t x) {
    // At the edges: 254 gives 255 >> 8 = 0, 255 gives 256 >> 8 = 1, and 255 * 255 = 65025 gives
    // 65280 >> 8 = 255.
    return (x + 1 + (x >> 8)) >> 8;
}

// The pitch counts bytes and may be larger than the width times 4, so the row offset is added
// before the cast to pixels.
std::uint32_t* Row(const SDL_Surface& s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s.pixels) + y * s.pitch);
}

// The alpha mask is not looked at, so surfaces with and without alpha both pass. Blit reads the
// top byte of a source pixel as its alpha either way.
bool HoldsArgbChannels(const SDL_Surface& s) {
    const SDL_PixelFormat& f = *s.format;
    return f.BytesPerPixel == 4 && f.Rmask == 0x00ff0000 && f.Gmask == 0x0000ff00 &&
           f.Bmask == 0x000000ff;
}

// One pixel the way SDL's modulating blitters work it out: tint, then alpha, then mix. The
// groups below give the same bytes; this does the pixels of a row after its last group.
std::uint32_t Pixel(std::uint32_t s, std::uint32_t d, Tint tint, Mode mode) {
    // A shortcut that changes no result: with alpha 0 the source adds nothing and the target would
    // be multiplied by 255 / 255.
    if (mode != Mode::Copy && s >> 24 == 0) return d;
    std::uint32_t sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255, sa = s >> 24;
    sr = Div255(sr * tint.r);
    sg = Div255(sg * tint.g);
    sb = Div255(sb * tint.b);
    // Copy leaves before tint.a is used, so the source alpha goes through unfaded.
    if (mode == Mode::Copy) return (sa << 24) | (sr << 16) | (sg << 8) | sb;
    sa = Div255(sa * tint.a);
    // The colour is weighed by the alpha after fading, so sa has to be multiplied by tint.a first.
    sr = Div255(sr * sa);
    sg = Div255(sg * sa);
    sb = Div255(sb * sa);
    std::uint32_t dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
    if (mode == Mode::Add) {
        dr = std::min<std::uint32_t>(255, dr + sr);
        dg = std::min<std::uint32_t>(255, dg + sg);
        db = std::min<std::uint32_t>(255, db + sb);
    } else {
        // The two weights add up to 255 and both terms round down, so the sum stays within a byte
        // and cannot carry into the next channel. With s = 200, sa = 128 and d = 50 it is 100 + 24
        // = 124.
        dr = sr + Div255((255 - sa) * dr);
        dg = sg + Div255((255 - sa) * dg);
        db = sb + Div255((255 - sa) * db);
    }
    return (d & 0xff000000u) | (dr << 16) | (dg << 8) | db;
}

#if defined(__SSE2__)
// x * 0x8081 >> 23 is x / 255 rounded down for every 16-bit x.
[[gnu::always_inline]] inline __m128i Div255(__m128i x) {
    // The high half of the product is already a shift by 16, and 7 more make the 23.
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Two pixels widened to 16 bits a channel.
template <Mode mode, bool tinted>
[[gnu::always_inline]] inline __m128i Mix(__m128i s, __m128i d, __m128i tint) {
    // Two bytes multiply to at most 65025, which still fits an unsigned 16-bit lane.
    if constexpr (tinted) s = Div255(_mm_mullo_epi16(s, tint));
    if constexpr (mode == Mode::Copy) {
        return s;
    } else {
        // Spreads lane 3 of each pixel, its alpha, over all four of its lanes. This comes after
        // tinting, so the tint's alpha is already in it. The alpha lane of the result is of no
        // use, and Group replaces it.
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
        s = Div255(_mm_mullo_epi16(s, alpha));
        if constexpr (mode == Mode::Add) {
            // May reach 510 here; the packing in Group brings it down to 255.
            return _mm_add_epi16(s, d);
        } else {
            const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
            return _mm_add_epi16(s, Div255(_mm_mullo_epi16(d, rest)));
        }
    }
}
#endif

#if defined(__SSE2__)
// Four pixels; clear sources leave the target as it is.
template <Mode mode, bool tinted>
[[gnu::always_inline]] inline void Group(std::uint32_t* d, const std::uint32_t* s, __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    if constexpr (mode != Mode::Copy) {
        const __m128i alpha = _mm_and_si128(src, alphaMask);
        // The comparison works on whole pixels and gives four mask bits for each, so 0xffff means
        // that all four are clear.
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero));
        if (clear == 0xffff) return;
        if (!tinted && mode == Mode::Blend && clear == 0 &&
            _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), src);
            return;
        }
    }
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    // Interleaving with zero widens the bytes to 16 bits: pixels 0 and 1 go to lo, 2 and 3 to hi.
    const __m128i lo =
        Mix<mode, tinted>(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero), tint);
    const __m128i hi =
        Mix<mode, tinted>(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero), tint);
    // Packing saturates, which is the upper limit that Add needs: 200 + 100 = 300 becomes 255.
    const __m128i mixed = _mm_packus_epi16(lo, hi);
    // Alpha as the scalar path leaves it: the source's for a copy, else the target's.
    const __m128i out = _mm_or_si128(_mm_andnot_si128(alphaMask, mixed),
                                     _mm_and_si128(alphaMask, mode == Mode::Copy ? src : dst));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), out);
}

// On these little-endian processors the bytes of an ARGB pixel lie in memory as b, g, r, a, so the
// lanes follow that order, repeated for the second pixel of a widened register.
__m128i Tint16(Tint tint) {
    // The alpha lane of the tint is its own alpha, so the alpha of the source fades too.
    return _mm_setr_epi16(tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r, tint.a);
}
#endif

#if defined(PELORIN_BLIT_AVX2)
// The same arithmetic eight pixels at a time, for processors that have AVX2.
[[gnu::target("avx2")]] inline __m256i Div255(__m256i x) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))),
                             7);
}

// Handles four widened pixels, two in each 128-bit half; the shuffles spread alpha within those
// halves.
template <Mode mode, bool tinted>
[[gnu::target("avx2")]] inline __m256i Mix(__m256i s, __m256i d, __m256i tint) {
    if constexpr (tinted) s = Div255(_mm256_mullo_epi16(s, tint));
    if constexpr (mode == Mode::Copy) {
        return s;
    } else {
        const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xff), 0xff);
        s = Div255(_mm256_mullo_epi16(s, alpha));
        if constexpr (mode == Mode::Add) {
            return _mm256_add_epi16(s, d);
        } else {
            const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
            return _mm256_add_epi16(s, Div255(_mm256_mullo_epi16(d, rest)));
        }
    }
}

template <Mode mode, bool tinted>
[[gnu::target("avx2")]] inline void Group(std::uint32_t* d, const std::uint32_t* s, __m256i tint) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
    if constexpr (mode != Mode::Copy) {
        const __m256i alpha = _mm256_and_si256(src, alphaMask);
        const int clear = _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero));
        // The mask has 32 bits here, so all pixels clear reads as -1.
        if (clear == -1) return;
        if (!tinted && mode == Mode::Blend && clear == 0 &&
            _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaMask)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), src);
            return;
        }
    }
    const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
    // Unpacking and packing work within each half, so the pixels keep their order.
    const __m256i lo =
        Mix<mode, tinted>(_mm256_unpacklo_epi8(src, zero), _mm256_unpacklo_epi8(dst, zero), tint);
    const __m256i hi =
        Mix<mode, tinted>(_mm256_unpackhi_epi8(src, zero), _mm256_unpackhi_epi8(dst, zero), tint);
    const __m256i mixed = _mm256_packus_epi16(lo, hi);
    const __m256i out =
        _mm256_or_si256(_mm256_andnot_si256(alphaMask, mixed),
                        _mm256_and_si256(alphaMask, mode == Mode::Copy ? src : dst));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), out);
}

// Steps down from eight pixels to four to one, the type of the tint picking the Group overload: 15
// pixels go as 8 + 4 + 3 single ones. It must be called only on a processor with AVX2, which For
// checks.
template <Mode mode, bool tinted>
[[gnu::target("avx2")]] void BlitRowWide(std::uint32_t* d, const std::uint32_t* s, int count,
                                         Tint tint) {
    const __m128i tint16 = Tint16(tint);
    // Both 128-bit halves get the same tint, since each half holds two widened pixels of its own.
    const __m256i tint16x2 = _mm256_broadcastsi128_si256(tint16);
    int i = 0;
    for (; i + 8 <= count; i += 8) Group<mode, tinted>(d + i, s + i, tint16x2);
    for (; i + 4 <= count; i += 4) Group<mode, tinted>(d + i, s + i, tint16);
    for (; i < count; ++i) d[i] = Pixel(s[i], d[i], tint, mode);
}
#endif

template <Mode mode, bool tinted>
void BlitRow(std::uint32_t* d, const std::uint32_t* s, int count, Tint tint) {
    // With nothing to multiply, the pixels go over unchanged, alpha included. memcpy requires that
    // the two rows do not overlap.
    if constexpr (mode == Mode::Copy && !tinted) {
        std::memcpy(d, s, static_cast<std::size_t>(count) * 4);
        return;
    }
#if defined(__SSE2__)
    const __m128i tint16 = Tint16(tint);
    int i = 0;
    for (; i + 4 <= count; i += 4) Group<mode, tinted>(d + i, s + i, tint16);
#else
    int i = 0;
#endif
    for (; i < count; ++i) d[i] = Pixel(s[i], d[i], tint, mode);
}

using RowBlitter = void (*)(std::uint32_t*, const std::uint32_t*, int, Tint);

// Picks the row function for a mode known at compile time.
template <Mode mode>
RowBlitter For(bool tinted) {
    if constexpr (mode == Mode::Copy) {
        if (!tinted) return &BlitRow<mode, false>;  // a plain copy of each row
    }
#if defined(PELORIN_BLIT_AVX2)
    // Static, so the processor is asked once for each instantiated mode and not on every blit.
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide) return tinted ? &BlitRowWide<mode, true> : &BlitRowWide<mode, false>;
#endif
    return tinted ? &BlitRow<mode, true> : &BlitRow<mode, false>;
}

// Turns the run-time mode into a template argument, so the choice is made once per blit and not
// per pixel. Blend is also what remains after the switch.
RowBlitter For(Mode mode, bool tinted) {
    switch (mode) {
        case Mode::Copy:
            return For<Mode::Copy>(tinted);
        case Mode::Add:
            return For<Mode::Add>(tinted);
        case Mode::Blend:
            break;
    }
    return For<Mode::Blend>(tinted);
}

// What one blended fill does to each byte of a pixel: keep byte * keep / 255 + add, or for
// Add the sum with add, held at 255. The alpha byte of a target without alpha stays.
struct FillColour {
    std::uint32_t add = 0, keep = 0;

    // Works out the per-byte factors once for a whole fill. Red 200 with alpha 128 gives add 100
    // and keep 127, so a target red of 50 becomes 24 + 100 = 124.
    FillColour(Tint c, bool targetAlpha, Mode mode) {
        const std::uint32_t inverse = 255u - c.a;
        add = Div255(c.r * std::uint32_t{c.a}) << 16 | Div255(c.g * std::uint32_t{c.a}) << 8 |
              Div255(c.b * std::uint32_t{c.a});
        // For Add the alpha byte of add stays 0, so the target's alpha is unchanged. Without
        // target alpha, add 0 and keep 255 have the same effect in Blend.
        if (targetAlpha && mode == Mode::Blend) add |= std::uint32_t{c.a} << 24;
        keep = (targetAlpha ? inverse : 255u) << 24 | inverse << 16 | inverse << 8 | inverse;
    }

    // Handles the four bytes alike, alpha included, because add and keep already hold what is
    // special about it. In Blend the sum cannot pass 255, so no byte spills into its neighbour.
    template <Mode mode>
    std::uint32_t Pixel(std::uint32_t d) const {
        std::uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t dl = (d >> shift) & 255, al = (add >> shift) & 255;
            const std::uint32_t byte = mode == Mode::Add
                                           ? std::min<std::uint32_t>(255, dl + al)
                                           : Div255(dl * ((keep >> shift) & 255)) + al;
            out |= byte << shift;
        }
        return out;
    }
};

// Fills a row with the same arithmetic as FillColour::Pixel, which also does the last pixels, up
// to three after the groups.
template <Mode mode>
void FillRow(std::uint32_t* d, int count, const FillColour& c) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i add = _mm_set1_epi32(static_cast<int>(c.add));
    if constexpr (mode == Mode::Add) {
        for (; i + 4 <= count; i += 4) {
            auto* p = reinterpret_cast<__m128i*>(d + i);
            // The saturating byte addition holds sums at 255 by itself, so Add needs no widening.
            _mm_storeu_si128(p, _mm_adds_epu8(_mm_loadu_si128(p), add));
        }
    } else {
        const __m128i zero = _mm_setzero_si128();
        // The pixels of the register are all the same, so the low two, widened, serve for both
        // halves of the target.
        const __m128i keep16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(c.keep)), zero);
        const __m128i add16 = _mm_unpacklo_epi8(add, zero);
        const auto mix = [&](__m128i half) {
            return _mm_add_epi16(add16, Div255(_mm_mullo_epi16(half, keep16)));
        };
        for (; i + 4 <= count; i += 4) {
            auto* p = reinterpret_cast<__m128i*>(d + i);
            const __m128i dst = _mm_loadu_si128(p);
            _mm_storeu_si128(p, _mm_packus_epi16(mix(_mm_unpacklo_epi8(dst, zero)),
                                                 mix(_mm_unpackhi_epi8(dst, zero))));
        }
    }
#endif
    for (; i < count; ++i) d[i] = c.Pixel<mode>(d[i]);
}

}  // namespace

// Clips the rectangles one by one and blends them in order, so where two of them overlap the
// colour is applied twice.
void Fill(SDL_Surface& dst, const SDL_Rect& clip, std::span<const SDL_Rect> rects, Tint colour,
          Mode mode) {
    if (mode == Mode::Copy || !HoldsArgbChannels(dst)) return;
    const SDL_Rect whole{0, 0, dst.w, dst.h};
    SDL_Rect area;
    if (SDL_IntersectRect(&whole, &clip, &area) == SDL_FALSE) return;
    // The factors for the alpha byte depend on whether the target has alpha, so they are derived
    // here from its mask.
    const FillColour c(colour, dst.format->Amask == 0xff000000u, mode);
    const auto fillRow = mode == Mode::Add ? &FillRow<Mode::Add> : &FillRow<Mode::Blend>;
    SDL_LockSurface(&dst);
    for (std::size_t k = 0; k < rects.size(); ++k) {
        // Spans are short and scattered: ask for the target of the one after next early.
        if (const SDL_Rect* ahead = k + 2 < rects.size() ? &rects[k + 2] : nullptr;
            ahead != nullptr && ahead->y >= area.y && ahead->y < area.y + area.h) {
            // Clamping keeps the hint inside the visible area. A rectangle wholly to the left
            // gives x0 == x1 and asks for nothing.
            const int x0 = std::clamp(ahead->x, area.x, area.x + area.w - 1);
            const int x1 = std::clamp(ahead->x + ahead->w, area.x, area.x + area.w);
            const auto* row = reinterpret_cast<const char*>(Row(dst, ahead->y));
            // 16 pixels are 64 bytes, a usual cache line; the 1 announces a write. It covers just
            // the first row of the rectangle.
            for (int x = x0; x < x1; x += 16) __builtin_prefetch(row + x * 4, 1);
        }
        SDL_Rect drawn;
        if (SDL_IntersectRect(&rects[k], &area, &drawn) == SDL_FALSE) continue;
        for (int row = 0; row < drawn.h; ++row)
            fillRow(Row(dst, drawn.y + row) + drawn.x, drawn.w, c);
    }
    SDL_UnlockSurface(&dst);
}

// Trims the source rectangle to its picture, moves the landing place by what was trimmed, clips
// that to the visible target and then blits row by row.
void Blit(SDL_Surface& dst, const SDL_Rect& clip, const SDL_Surface& src, const SDL_Rect& from,
          int x, int y, Tint tint, Mode mode) {
    if (!HoldsArgbChannels(dst) || !HoldsArgbChannels(src)) return;
    const SDL_Rect whole{0, 0, dst.w, dst.h};
    SDL_Rect area;
    if (SDL_IntersectRect(&whole, &clip, &area) == SDL_FALSE) return;
    // A rectangle wholly outside the picture gives a width or height of zero or less, which is
    // tested below before anything is drawn.
    const SDL_Rect source{std::max(0, from.x), std::max(0, from.y),
                          std::min(from.x + from.w, src.w) - std::max(0, from.x),
                          std::min(from.y + from.h, src.h) - std::max(0, from.y)};
    // What was cut off at the left or top shifts the landing: from.x = -5 with x = 10 starts at
    // source column 0 and lands at 15.
    const SDL_Rect landing{x + source.x - from.x, y + source.y - from.y, source.w, source.h};
    SDL_Rect drawn;
    if (source.w <= 0 || source.h <= 0 || SDL_IntersectRect(&landing, &area, &drawn) == SDL_FALSE)
        return;
    // What the clip takes off the landing is skipped in the source too. If the landing starts at
    // 15 and the visible area at 20, reading begins 5 columns further in.
    const int sx = source.x + drawn.x - landing.x, sy = source.y + drawn.y - landing.y;
    const RowBlitter blitRow = For(mode, !tint.IsWhite());
    SDL_LockSurface(&dst);
    // SDL locks through a non-const pointer. An RLE-encoded surface has plain pixels to read only
    // while locked, so Row is called inside the lock.
    SDL_LockSurface(const_cast<SDL_Surface*>(&src));
    for (int row = 0; row < drawn.h; ++row) {
        // Asks early for the target row two further down, in steps of 64 bytes; the test keeps the
        // address within the drawn rows.
        if (row + 2 < drawn.h) {
            const auto* ahead =
                reinterpret_cast<const char*>(Row(dst, drawn.y + row + 2) + drawn.x);
            for (int b = 0; b < drawn.w * 4; b += 64) __builtin_prefetch(ahead + b, 1);
        }
        blitRow(Row(dst, drawn.y + row) + drawn.x, Row(src, sy + row) + sx, drawn.w, tint);
    }
    SDL_UnlockSurface(const_cast<SDL_Surface*>(&src));
    SDL_UnlockSurface(&dst);
}

}  // namespace engine::PixelBlit
