// Quads drawn straight into the memory back buffer must look exactly as SDL's software
// renderer draws them: the blending rows against SDL's own blits and fills, and whole
// frames drawn both ways (SDL alone, and SDL with the direct path) compared pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/common/direct_quad.h"
#include "platform/common/render_core.h"
#include "platform/common/soft_blend.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "platform/video.h"
#include "tests/platform_test_pictures.h"

namespace {

// Every alpha against every pair of channel values in the first rows, random pixels after.
void FillTestPixels(uint32_t* src, uint32_t* dst, int count, std::mt19937* rng) {
    for (int i = 0; i < count; i++) {
        const uint32_t a = i & 255, c = (i >> 8) & 255, e = (i >> 16) & 255;
        if (i < 1 << 24) {
            src[i] = a << 24 | c << 16 | (c ^ 0x5A) << 8 | (255 - c);
            dst[i] = e << 24 | e << 16 | (e ^ 0x33) << 8 | (255 - e);
        } else {
            src[i] = (*rng)();
            dst[i] = (*rng)();
        }
    }
}

TEST(SoftBlend, RowsMatchSdlsBlitsAndFills) {
    // Surfaces of 1027 by 256 pixels give 262,912 pixels, all below 2^24, so every pixel comes
    // from the enumerated branch of FillTestPixels, with the destination byte e running only from
    // 0 to 3.
    const int w = 1027, h = 256;  // odd width: the four-pixel steps and the tail both run
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(src && dst);
    // The software renderer draws into dst itself, so SDL's fills land in the same pixels that the
    // blit writes to.
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(dst);
    ASSERT_NE(r, nullptr);
    // Both fills and blits must blend rather than copy, or there would be no blending arithmetic
    // to compare.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    uint32_t* sp = static_cast<uint32_t*>(src->pixels);
    uint32_t* dp = static_cast<uint32_t*>(dst->pixels);
    // mine holds this code's version of the destination and starts as a copy of what SDL is about
    // to draw over.
    std::vector<uint32_t> mine(size_t(w) * h);
    // The fixed seed keeps any mismatch reproducible from run to run.
    std::mt19937 rng(11);
    // White is the plain blend; the rest modulate colour, alpha or both; fills of each alpha.
    const uint32_t colours[] = {0xFFFFFFFF, 0xC0FF8080, 0x80FFFFFF, 0xFF0A4DC8, 0x01FE03FF,
                                0x00FFFFFF, 0x40000000, 0xFF20A0E0, 0x7F7F7F7F, 0x00123456};
    // Each colour is tried twice: once as the colour and alpha modulation of a blit, and once as
    // the colour of a blended fill.
    for (uint32_t colour : colours)
        for (bool fill : {false, true}) {
            // Both paths overwrite the destination, so fresh pixels are written before each case.
            FillTestPixels(sp, dp, w * h, &rng);
            mine.assign(dp, dp + size_t(w) * h);
            if (fill) {
                // colour is ARGB while SDL takes red, green, blue and then alpha; for 0xC0FF8080
                // that is 0xFF, 0x80, 0x80 and 0xC0.
                SDL_SetRenderDrawColor(r, Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour),
                                       Uint8(colour >> 24));
                SDL_RenderFillRect(r, nullptr);
                // Software rendering commands can be queued, so they are flushed before dp is
                // read.
                SDL_RenderFlush(r);
                for (int y = 0; y < h; y++) FillBlendRow(&mine[size_t(y) * w], w, colour);
            } else {
                // The modulation is split the same way as the fill colour: RGB to the colour mod,
                // the top byte to the alpha mod.
                SDL_SetSurfaceColorMod(src, Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour));
                SDL_SetSurfaceAlphaMod(src, Uint8(colour >> 24));
                SDL_BlitSurface(src, nullptr, dst, nullptr);
                for (int y = 0; y < h; y++) {
                    uint32_t* row = &mine[size_t(y) * w];
                    // Only opaque white means no modulation at all, so it alone goes through the
                    // plain BlendRow; every other colour goes through ModulateBlendRow.
                    if (colour == 0xFFFFFFFF)
                        BlendRow(row, sp + size_t(y) * w, w);
                    else
                        ModulateBlendRow(row, sp + size_t(y) * w, w, colour);
                }
            }
            // At most three mismatches are reported per case, so a wholesale difference does not
            // flood the log.
            int wrong = 0;
            for (int i = 0; i < w * h && wrong < 3; i++)
                if (mine[i] != dp[i]) {
                    ADD_FAILURE() << std::hex << (fill ? "fill " : "blit ") << colour << " over " << sp[i]
                                  << ": SDL " << dp[i] << ", ours " << mine[i];
                    wrong++;
                }
        }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

// A stretching blit blends with SDL's general arithmetic even for white: ModulateBlendRow's.
TEST(SoftBlend, StretchedRowsMatchSdlsStretchingBlit) {
    const int w = 1027, h = 128;
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The destination is twice as tall as the source, so SDL_BlitScaled stretches vertically and
    // leaves the width one to one.
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, 2 * h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(src && dst);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    uint32_t* sp = static_cast<uint32_t*>(src->pixels);
    uint32_t* dp = static_cast<uint32_t*>(dst->pixels);
    std::mt19937 rng(5);
    for (uint32_t colour : {0xFFFFFFFFu, 0xC0FF8080u}) {
        // One pixel in four is random and forced opaque; of the rest, three in four are fully
        // random and one in four is transparent black.
        for (int i = 0; i < w * h; i++) sp[i] = rng() % 4 == 0 ? rng() | 0xFF000000u : rng() % 4 ? rng() : 0u;
        for (int i = 0; i < w * 2 * h; i++) dp[i] = rng();
        // The destination is copied before SDL blends into it, so both sides start from the same
        // pixels.
        std::vector<uint32_t> mine(dp, dp + size_t(w) * 2 * h);
        SDL_SetSurfaceColorMod(src, Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour));
        SDL_SetSurfaceAlphaMod(src, Uint8(colour >> 24));
        SDL_Rect to = {0, 0, w, 2 * h};
        ASSERT_EQ(SDL_BlitScaled(src, nullptr, dst, &to), 0);
        // Twice as tall: row j takes source row j / 2, sampled at the pixel centres.
        for (int j = 0; j < 2 * h; j++)
            ModulateBlendRow(&mine[size_t(j) * w], sp + size_t(j / 2) * w, w, colour);
        int wrong = 0;
        for (int i = 0; i < w * 2 * h && wrong < 3; i++)
            if (mine[i] != dp[i]) {
                ADD_FAILURE() << std::hex << colour << " at " << std::dec << i % w << "," << i / w << ": SDL "
                              << std::hex << dp[i] << ", ours " << mine[i];
                wrong++;
            }
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

// Every vertex gets 0 and 1 in its third and fourth fields; only the position, colour and texture
// coordinates vary.
QuadVertex V(float x, float y, uint32_t c, float u, float v) {
    return QuadVertex{x, y, 0, 1, c, u, v};
}

// DrawQuadDirect returns whether it handled the quad itself; each case says which answer SDL's own
// choices call for.
TEST(DirectQuad, TakesTheCopiesAndFillsSdlWouldMake) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    std::vector<uint32_t> argb(32 * 32, 0xFF112233);
    // The two texel descriptions share one 32 by 32 block of a single opaque colour and differ
    // only in the last field, which the smooth cases set.
    const DirectTexels tex = {argb.data(), 32, 32, false}, smooth = {argb.data(), 32, 32, true};
    const uint32_t w = 0xFFFFFFFF;
    struct Case {
        const char* what;
        const DirectTexels* tex;
        const QuadVertex* v;
        bool direct;
    };
    // The sprite covers 16 pixels across u from 0 to 0.5 of 32 texels, which is 16 texels, so one
    // texel per pixel.
    const QuadVertex sprite[4] = {V(1, 2, w, 0, 0), V(17, 2, w, .5f, 0), V(17, 18, w, .5f, .5f),
                                  V(1, 18, w, 0, .5f)};
    const QuadVertex fill[4] = {V(0, 0, w, 0, 0), V(9, 0, w, 1, 0), V(9, 9, w, 1, 1), V(0, 9, w, 0, 1)};
    // It starts at x 90, past the 64-pixel-wide target, yet it is still expected to be taken by
    // the direct path.
    const QuadVertex away[4] = {V(90, 0, w, 0, 0), V(106, 0, w, .5f, 0), V(106, 16, w, .5f, .5f),
                                V(90, 16, w, 0, .5f)};
    // Here 16 texels span 32 pixels: two pixels per texel.
    const QuadVertex twice[4] = {V(0, 0, w, 0, 0), V(32, 0, w, .5f, 0), V(32, 32, w, .5f, .5f),
                                 V(0, 32, w, 0, .5f)};
    // u runs from 0.5 down to 0, a horizontal mirror at one texel per pixel.
    const QuadVertex flipped[4] = {V(0, 0, w, .5f, 0), V(16, 0, w, 0, 0), V(16, 16, w, 0, .5f),
                                   V(0, 16, w, .5f, .5f)};
    // The corners sit on the edge midpoints of a 16 by 16 square: a diamond with no axis-aligned
    // edges.
    const QuadVertex turned[4] = {V(8, 0, w, 0, 0), V(16, 8, w, 1, 0), V(8, 16, w, 1, 1), V(0, 8, w, 0, 1)};
    // One black corner makes the colour vary across the quad.
    const QuadVertex shaded[4] = {V(0, 0, w, 0, 0), V(9, 0, 0xFF000000, 1, 0), V(9, 9, w, 1, 1),
                                  V(0, 9, w, 0, 1)};
    const float inf = std::numeric_limits<float>::infinity();
    const QuadVertex endless[4] = {V(-inf, 0, w, 0, 0), V(9, 0, w, 1, 0), V(9, 9, w, 1, 1),
                                   V(-inf, 9, w, 0, 1)};
    // The direct path is expected to take one-to-one sprites, untextured fills, quads off the
    // screen, and nearest-sampled stretches and mirrors, but smooth sampling only at one texel per
    // pixel.
    const Case cases[] = {
        {"a one-to-one sprite", &tex, sprite, true},
        {"a one-to-one sprite, smooth", &smooth, sprite, true},
        {"an untextured fill", nullptr, fill, true},
        {"wholly off the screen", &tex, away, true},
        {"stretched twice, nearest", &tex, twice, true},
        {"stretched twice, smooth", &smooth, twice, false},
        {"flipped, nearest", &tex, flipped, true},
        {"flipped, smooth", &smooth, flipped, false},
        {"turned", &tex, turned, false},
        {"shaded per corner", nullptr, shaded, false},
        {"endless", nullptr, endless, false},
    };
    for (const Case& c : cases) EXPECT_EQ(DrawQuadDirect(target, c.tex, c.v), c.direct) << c.what;
    SDL_FreeSurface(target);
}

// The headless device with a few textures like the game's: sheets of keyed cells, a
// backdrop, and a picture whose size is no power of two.
class DirectFrame : public ::testing::Test {
protected:
    // Each test starts from an empty headless device, a fresh temporary game folder and nearest
    // sampling.
    void SetUp() override {
        headless_Configure(HeadlessConfig{});
        dir = testpics::TempDir();
        ASSERT_TRUE(sys_Init(dir.c_str()));
        Reopen(false);
    }
    void TearDown() override {
        // Direct drawing is switched back on before shutdown, so a test that ends with it off does
        // not carry that into the next one.
        RenderSetDirect(true);
        Close();
        sys_Shutdown();
    }
    // Reopen calls this before any texture exists, while sheet, back and odd are still null.
    void Close() {
        for (VideoTexture* t : {sheet, back, odd}) video_FreeTexture(t);
        video_FreeFont();
        video_Shutdown();
    }
    // The device opened with nearest or smooth textures, and the textures loaded on it.
    void Reopen(bool smooth) {
        Close();
        char err[200];
        ASSERT_TRUE(video_Init("test", false, smooth, err, sizeof err)) << err;
        sheet = Texture(256, 256, 32);
        back = Texture(1024, 512, 64);
        odd = Texture(100, 60, 10);
        ASSERT_TRUE(video_InitFont(14, 10));
    }
    VideoTexture* Texture(int w, int h, int cell) {
        std::vector<uint32_t> argb(size_t(w) * h);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                // The first three columns and rows of every cell are magenta, the colour key that
                // video_LoadTexture is given.
                const bool gap = x % cell < 3 || y % cell < 3;  // the colour key
                // Red is x times 7 shifted up 16 bits, and its overflow lands in the alpha byte,
                // which is already 0xFF; for x 40, y 10 the pixel is 0xFF183222.
                argb[size_t(y) * w + x] = gap ? 0xFFFF00FF
                                              : 0xFF000000 | uint32_t(x * 7) << 16 |
                                                    uint32_t(y * 5 & 255) << 8 | uint32_t((x ^ y) & 255);
            }
        // The file is named by width, so the three textures never overwrite one another.
        const std::string path = dir + "/t" + std::to_string(w) + ".xml";
        testpics::WriteFile(path, testpics::Png(w, h, argb));
        char err[300] = "";
        VideoTexture* t = video_LoadTexture(path.c_str(), 0xFFFF00FF, err, sizeof err);
        EXPECT_NE(t, nullptr) << err;
        return t;
    }
    // The same frame drawn by SDL alone and with the direct path; every pixel must agree.
    template <typename Draw>
    void ExpectSameBothWays(Draw draw) {
        // frames[0] is drawn by SDL alone and frames[1] with the direct path.
        std::vector<uint8_t> frames[2];
        for (int direct = 0; direct < 2; direct++) {
            RenderSetDirect(direct == 1);
            // Both frames start from the same clear colour, so any difference comes from draw.
            video_Clear(0xFF204060);
            draw();
            // The comparison assumes a 640 by 480 frame read back at four bytes per pixel.
            frames[direct].assign(size_t(640) * 480 * 4, 0);
            ASSERT_TRUE(video_ReadPixels(frames[direct].data(), frames[direct].size()));
        }
        int wrong = 0;
        // i steps one whole pixel at a time, and at most five differing pixels are reported.
        for (size_t i = 0; i < frames[0].size() && wrong < 5; i += 4)
            if (memcmp(&frames[0][i], &frames[1][i], 4) != 0) {
                const size_t p = i / 4;
                ADD_FAILURE() << "pixel " << p % 640 << "," << p / 640 << " differs";
                wrong++;
            }
    }
    // An axis-aligned rectangle whose corners run clockwise from the top left, with u0 and v0 at
    // the top left, u1 and v1 at the bottom right, and one colour at every corner.
    void Quad(VideoTexture* t, float x, float y, float w, float h, float u0, float v0, float u1, float v1,
              uint32_t c) {
        QuadVertex v[4] = {V(x, y, c, u0, v0), V(x + w, y, c, u1, v0), V(x + w, y + h, c, u1, v1),
                           V(x, y + h, c, u0, v1)};
        video_SetTexture(t);
        video_DrawFan(v);
    }
    std::string dir;
    VideoTexture *sheet = nullptr, *back = nullptr, *odd = nullptr;
};

TEST_F(DirectFrame, BusyFrameOfSpritesTextAndFades) {
    ExpectSameBothWays([&] {
        // 640 of 1024 texels across is 0.625 and 480 of 512 down is 0.9375, so the backdrop maps
        // one texel per pixel but starts half a pixel left.
        Quad(back, -0.5f, 0, 640, 480, 0, 0, 0.625f, 0.9375f, 0xFFFFFFFF);
        for (int i = 0; i < 300; i++) {
            // Positions run from -40.25 to 659.75 across and -30.5 to 509.5 down, so some sprites
            // hang off each edge of the frame.
            const float x = float((i * 37) % 700) - 40.25f, y = float((i * 53) % 540) - 30.5f;
            // Eighths of the 256-texel sheet are its 32-texel cells, chosen from an 8 by 8 grid.
            const float u = float(i % 8) / 8, v = float((i / 8) % 8) / 8;
            const uint32_t colours[] = {0xFFFFFFFF, 0xC0FF8080, 0x80FFFFFF, 0xFF808080, 0x00FFFFFF};
            Quad(sheet, x, y, 32, 32, u + 0.001f, v + 0.001f, u + 0.125f - 0.001f, v + 0.125f - 0.001f,
                 colours[i % 5]);
        }
        video_DrawText("旅の方、よくぞ参られた。\nHP 1234 / 9999", 20.5f, 30, 0xFFFFFFFF);
        // The picture whose size is no power of two is drawn at a fractional position.
        Quad(odd, 300.75f, 200.25f, 100, 60, 0, 0, 1, 1, 0xFFFFFFFF);
        Quad(nullptr, 0, 0, 640, 480, 0, 0, 1, 1, 0x40000000);  // the fade
        // An untextured translucent rectangle with fractional edges on every side.
        Quad(nullptr, 10.5f, 400.7f, 200.2f, 30.9f, 0, 0, 1, 1, 0xA0FF2010);
        video_DrawText("あいう", 400, 420, 0xC0FFFF00);
    });
}

// Random quads of every kind, the direct path's and SDL's own, in one order, with
// nearest and with smooth textures.
TEST_F(DirectFrame, RandomQuadsOfEveryKind) {
    std::mt19937 rng(3);
    for (int frame = 0; frame < 8; frame++) {
        // Frames 0 to 3 are drawn with nearest sampling and frames 4 to 7 with smooth sampling.
        if (frame == 4) Reopen(true);
        // The seed is taken outside the lambda, which rebuilds r from it on each call, so both
        // drawings replay the same 400 quads.
        const unsigned seed = rng();
        ExpectSameBothWays([&] {
            std::mt19937 r(seed);
            // The result runs from lo up to just below hi in steps of one hundred-thousandth of
            // the range.
            auto f = [&r](float lo, float hi) { return lo + (hi - lo) * float(r() % 100000) / 100000; };
            for (int i = 0; i < 400; i++) {
                VideoTexture* texs[] = {sheet, back, odd, nullptr};
                VideoTexture* t = texs[r() % 4];
                const uint32_t colours[] = {0xFFFFFFFF, 0xC0FF8080, 0x40FFFFFF,
                                            0xFF00FF00, 0x80000000, 0xFFFFFFFF};
                const uint32_t c = colours[r() % 6];
                // An untextured quad counts as 1 by 1, so the remainders below are taken by 1 and
                // never by 0.
                const int tw = t ? video_TextureWidth(t) : 1, th = t ? video_TextureHeight(t) : 1;
                // A texel rectangle, sometimes inset as the game insets it, sometimes past the edge.
                const int cw = 1 + int(r() % 48), ch = 1 + int(r() % 48);
                const int cx = int(r() % unsigned(tw)), cy = int(r() % unsigned(th));
                const float inset = r() % 2 ? 0.001f : 0.0f;
                float u0 = float(cx) / float(tw) + inset, v0 = float(cy) / float(th) + inset;
                // A cell can run past the texture: on the 100-texel picture, cx 90 with cw 20
                // gives u1 of 1.1.
                float u1 = float(cx + cw) / float(tw) - inset, v1 = float(cy + ch) / float(th) - inset;
                // One quad in eight is pushed further past its left and bottom texel edges.
                if (r() % 8 == 0) u0 -= 0.01f, v1 += 0.02f;
                float w = float(cw), h = float(ch);
                if (r() % 6 == 0) w *= f(0.5f, 2.5f);  // scaled
                if (r() % 6 == 0) h = f(0.2f, 3);
                // Two positions in three are whole pixels; the rest keep their fractions.
                const float x = r() % 3 ? std::floor(f(-60, 660)) : f(-60, 660);
                const float y = r() % 3 ? std::floor(f(-60, 500)) : f(-60, 500);
                // Remainders 0 to 5 pick the special shapes; 6 to 11, half of all draws, fall
                // through to the plain quad.
                switch (r() % 12) {
                    case 0:  // mirrored
                        Quad(t, x, y, w, h, u1, v0, u0, v1, c);
                        break;
                    case 3:  // upside down
                        Quad(t, x, y, w, h, u0, v1, u1, v0, c);
                        break;
                    case 4:  // both
                        Quad(t, x, y, w, h, u1, v1, u0, v0, c);
                        break;
                    case 5:  // every corner on one point
                        Quad(t, x, y, 0, 0, 0, 0, 0, 0, c);
                        break;
                    case 1: {  // turned
                        // The four corners are the vector (cs, sn) turned a quarter turn at a time
                        // about x, y: a square turned by a, with diagonals of length w.
                        const float a = f(0, 6.28f), cs = std::cos(a) * w / 2, sn = std::sin(a) * w / 2;
                        QuadVertex v[4] = {V(x - cs, y - sn, c, u0, v0), V(x + sn, y - cs, c, u1, v0),
                                           V(x + cs, y + sn, c, u1, v1), V(x - sn, y + cs, c, u0, v1)};
                        video_SetTexture(t);
                        video_DrawFan(v);
                        break;
                    }
                    case 2:
                        video_DrawText("文字", x, y, c);
                        break;
                    default:
                        Quad(t, x, y, w, h, u0, v0, u1, v1, c);
                        break;
                }
            }
        });
    }
}

}  // namespace
