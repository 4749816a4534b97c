/*
 * Blends rows of 32-bit ARGB pixels into a destination row in place: a texture row drawn over it,
 * a texture row tinted by a colour, or a single colour. Each operation has a scalar per-pixel form
 * and, with SSE2, a four-pixel form that widens the bytes into 16-bit lanes and gives the same
 * bytes as the scalar form. The scalar form also finishes the last n % 4 pixels. BlendRow divides
 * by 256 with shifts, while the tinted and fill forms divide exactly by 255, so the two families
 * round differently.
 */
#include "platform/common/soft_blend.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Truncating division, so results are floors: 200 * 128 gives 100.
inline uint32_t Div255(uint32_t x) {
    return x / 255;
}

// Straight-alpha "over", with >> 8 standing in for / 255. With a = 128, a source of 200 over 100
// gives 100 + 49 = 149. Each channel's sum stays below 255, so nothing spills into the next
// channel.
inline uint32_t BlendPixel(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const uint32_t ia = 255 - a;
    uint32_t out = ((255 * a >> 8) + ((d >> 24) * ia >> 8)) << 24;
    for (int shift = 0; shift < 24; shift += 8)
        out |= (((s >> shift & 255) * a >> 8) + ((d >> shift & 255) * ia >> 8)) << shift;
    return out;
}

// The texel is first multiplied by the tint m channel by channel, alpha included. That colour is
// then premultiplied by the resulting alpha a and added to the destination scaled by 255 - a.
// Alpha out is a plus the destination alpha times 255 - a, all divided exactly by 255.
inline uint32_t ModulateBlendPixel(uint32_t s, uint32_t d, uint32_t m) {
    const uint32_t a = Div255((s >> 24) * (m >> 24)), ia = 255 - a;
    uint32_t out = (a + Div255(ia * (d >> 24))) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t c = Div255(Div255((s >> shift & 255) * (m >> shift & 255)) * a);
        out |= (c + Div255(ia * (d >> shift & 255))) << shift;
    }
    return out;
}

// Applied to every channel, alpha included. Each premultiplied channel is at most 255 - ia, so no
// sum exceeds 255.
inline uint32_t FillBlendPixel(uint32_t d, uint32_t premultiplied, uint32_t ia) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= ((premultiplied >> shift & 255) + Div255(ia * (d >> shift & 255))) << shift;
    return out;
}

// The colour premultiplied by its alpha, the alpha kept.
uint32_t Premultiply(uint32_t argb) {
    const uint32_t a = argb >> 24;
    uint32_t out = a << 24;
    for (int shift = 0; shift < 24; shift += 8) out |= Div255((argb >> shift & 255) * a) << shift;
    return out;
}

#ifdef __SSE2__
// x / 255 in every 16-bit lane, exact for any x up to 65535.
inline __m128i Div255x8(__m128i x) {
    // 0x8081 / 2^23 is just above 1 / 255: mulhi keeps the top 16 bits of x * 0x8081, and the
    // shift by 7 completes the >> 23.
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(short(0x8081))), 7);
}

// Each pixel's alpha lane copied into its four lanes (two pixels of 16-bit lanes).
inline __m128i SpreadAlpha(__m128i px16) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, 0xFF), 0xFF);
}

// Lanes 3 and 7, which hold the alpha of each of the two widened pixels.
const __m128i kAlphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);

// BlendPixel for two pixels widened to 16-bit lanes (without its 0 and 255 cases).
inline __m128i Blend2(__m128i s16, __m128i d16) {
    const __m128i a = SpreadAlpha(s16);
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    // The source's alpha lane is set to 255, so multiplying by a gives 255 * a >> 8 there,
    // BlendPixel's alpha term. Products stay at or below 65025, inside an unsigned 16-bit lane,
    // and the logical shift treats them as unsigned.
    const __m128i s = _mm_or_si128(_mm_andnot_si128(kAlphaLanes, s16), kAlphaLanes);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, a), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d16, ia), 8));
}

inline __m128i ModulateBlend2(__m128i s16, __m128i d16, __m128i m16) {
    // Texel times tint in every lane, alpha included, so each alpha lane now holds
    // ModulateBlendPixel's a.
    const __m128i s = Div255x8(_mm_mullo_epi16(s16, m16));
    const __m128i a = SpreadAlpha(s);
    // Colour lanes are multiplied by a and the alpha lane by 255, which Div255x8 turns back into
    // a.
    const __m128i premultiply = _mm_or_si128(_mm_andnot_si128(kAlphaLanes, a), kAlphaLanes);
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(Div255x8(_mm_mullo_epi16(s, premultiply)), Div255x8(_mm_mullo_epi16(d16, ia)));
}
#endif

}  // namespace

void BlendRow(uint32_t* dst, const uint32_t* src, int n) {
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(int(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i sa = _mm_and_si128(s, alpha);
        const __m128i opaque = _mm_cmpeq_epi32(sa, alpha), clear = _mm_cmpeq_epi32(sa, zero);
        // Each mask has four bytes per pixel, so 0xFFFF means all four pixels agree.
        const int opaqueBits = _mm_movemask_epi8(opaque), clearBits = _mm_movemask_epi8(clear);
        if (clearBits == 0xFFFF) continue;  // sprites are mostly keyed-out or solid texels
        __m128i* out = reinterpret_cast<__m128i*>(dst + i);
        if (opaqueBits == 0xFFFF) {
            _mm_storeu_si128(out, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(out);
        const __m128i mixed =
            _mm_packus_epi16(Blend2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                             Blend2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        // Chosen per pixel: opaque texels are copied, clear ones keep the destination, and the
        // rest take the blended value.
        __m128i r = _mm_or_si128(_mm_and_si128(opaque, s), _mm_and_si128(clear, d));
        r = _mm_or_si128(r, _mm_andnot_si128(_mm_or_si128(opaque, clear), mixed));
        _mm_storeu_si128(out, r);
    }
#endif
    for (; i < n; i++) dst[i] = BlendPixel(src[i], dst[i]);
}

void ModulateBlendRow(uint32_t* dst, const uint32_t* src, int n, uint32_t argb) {
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    // The tint widened once, filling the lanes of both pixels in a register.
    const __m128i m16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(argb)), zero);
    const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
    // Only a white tint leaves texels unchanged, so only then can a whole group of four be skipped
    // or copied.
    const bool white = argb == 0xFFFFFFFFu;
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i* out = reinterpret_cast<__m128i*>(dst + i);
        if (white) {
            // Times white, texels of alpha 0 leave the pixel and of alpha 255 replace it.
            const __m128i sa = _mm_and_si128(s, alpha);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xFFFF) continue;
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, alpha)) == 0xFFFF) {
                _mm_storeu_si128(out, s);
                continue;
            }
        }
        const __m128i d = _mm_loadu_si128(out);
        _mm_storeu_si128(
            out,
            _mm_packus_epi16(ModulateBlend2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), m16),
                             ModulateBlend2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), m16)));
    }
#endif
    for (; i < n; i++) dst[i] = ModulateBlendPixel(src[i], dst[i], argb);
}

void FillBlendRow(uint32_t* dst, int n, uint32_t argb) {
    const uint32_t a = argb >> 24, premultiplied = Premultiply(argb);
    // Alpha 0 leaves the row as it is and alpha 255 writes the colour itself; only partial alpha
    // blends. For example, 0x80FF0000 over a red of 100 gives premultiplied red 128 plus 100 * 127
    // / 255 = 49, so 177.
    if (a == 0) return;
    if (a == 255) {
        for (int i = 0; i < n; i++) dst[i] = argb;
        return;
    }
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    // The premultiplied colour is widened into both pixels' lanes once for the whole row.
    const __m128i p16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(premultiplied)), zero);
    const __m128i ia = _mm_set1_epi16(short(255 - a));
    for (; i + 4 <= n; i += 4) {
        __m128i* out = reinterpret_cast<__m128i*>(dst + i);
        const __m128i d = _mm_loadu_si128(out);
        const __m128i lo = _mm_add_epi16(p16, Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), ia)));
        const __m128i hi = _mm_add_epi16(p16, Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), ia)));
        _mm_storeu_si128(out, _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; i++) dst[i] = FillBlendPixel(dst[i], premultiplied, 255 - a);
}
