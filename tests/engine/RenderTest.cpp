// The window's drawing without a window: canvases, PNG files, the look table,
// the widget trees drawn by panel and widget depth, and the mouse as a touch.
#include "UIFixture.h"

#include "engine/core/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/GlyphSource.h"
#include "engine/render/LookTable.h"
#include "engine/render/PictureBook.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UIRenderer.h"
#include "engine/render/WindowInput.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <cstring>

using namespace engine;

namespace {
// Reads a big-endian 32-bit number, the byte order of the numbers in a PNG chunk and of the
// Adler-32 that closes its image data. The caller must have four bytes left from `at`, since the
// index is not checked here.
uint32_t Be32(const std::string& s, size_t at) {
    // Each char goes through uint8_t first. Where char is signed, a byte such as 0x89 would
    // otherwise widen to 0xFFFFFF89 and spoil the bits of the bytes beside it.
    return static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24 |
        static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 16 |
        static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 8 | static_cast<uint8_t>(s[at + 3]);
}
// Canvas pixels read back packed as 0xAABBGGRR, so kRed is expected as 0xff0000ff and kBlue as
// 0xffff0000, the reverse of the usual web order.
const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kBlack = Color::Black();
}  // namespace

// These are the well-known check values of the two algorithms. They pin the functions to something
// outside the writer, because the next test uses the same two functions to judge the file and
// could not notice a mistake shared by both sides.
TEST(PngWriterTest, ChecksumsMatchTheirKnownValues) {
    const std::string digits = "123456789", wiki = "Wikipedia";
    EXPECT_EQ(PngWriter::Crc32(reinterpret_cast<const uint8_t*>(digits.data()), digits.size()), 0xCBF43926u);
    EXPECT_EQ(PngWriter::Adler32(reinterpret_cast<const uint8_t*>(wiki.data()), wiki.size()), 0x11E60398u);
}

// Takes the encoded file apart again by hand: chunks first, then the stored blocks inside the
// image data, then the rows inside those blocks. A row is one filter byte and four bytes a pixel,
// so 200 x 120 gives 120 * 801 = 96120 bytes, more than the 65535 one stored block can hold, while
// 3 x 2 gives 26 and fits in one.
TEST(PngWriterTest, TheFileHoldsTheCanvasPixelsInValidChunks) {
    // Wide enough that the image data spans more than one stored block.
    for (auto [w, h] : {std::pair{3, 2}, std::pair{200, 120}}) {
        SCOPED_TRACE(w);
        Canvas c(w, h);
        c.Clear(kBlue);
        // One red pixel in row 1 makes the rows differ, so rows written in the wrong order do not
        // pass as right.
        c.FillRect({1, 1, 1, 1}, kRed, c.bounds());
        const std::string png = PngWriter::Encode(c);
        // The signature is asserted, not just expected, because the walk over the chunks starts
        // right behind these eight bytes.
        ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        std::string idat;
        std::vector<std::string> types;
        // A chunk has 12 bytes around its data: length, type and CRC, four each. The loop goes on
        // while at least an empty chunk could still follow.
        for (size_t at = 8; at + 12 <= png.size();) {
            const uint32_t len = Be32(png, at);
            // The length comes from the file itself, so it is checked before it is used to reach
            // the data and the CRC behind it.
            ASSERT_LE(at + 12 + len, png.size());
            const std::string type = png.substr(at + 4, 4);
            types.push_back(type);
            // The CRC covers the type and the data but not the length field: len + 4 bytes
            // starting at the type, compared with the four bytes that follow the data.
            EXPECT_EQ(PngWriter::Crc32(reinterpret_cast<const uint8_t*>(png.data() + at + 4), len + 4),
                      Be32(png, at + 8 + len))
                << type;
            if (type == "IHDR") {
                // The header's data opens with the width, and the height follows four bytes later.
                EXPECT_EQ(Be32(png, at + 8), static_cast<uint32_t>(w));
                EXPECT_EQ(Be32(png, at + 12), static_cast<uint32_t>(h));
            }
            // The data is gathered first and decoded after the walk, because a stored block knows
            // nothing of chunk borders.
            if (type == "IDAT") idat += png.substr(at + 8, len);
            at += 12 + len;
        }
        // Comparing the whole list catches a missing, repeated, extra or misplaced chunk in one
        // go.
        EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
        // Stored blocks: a header byte, LEN, NLEN, then LEN bytes; the Adler-32 after the last.
        ASSERT_GE(idat.size(), 6u);
        // Collects the payload of the blocks, joined without their headers. A row may begin in one
        // block and end in the next, so rows can only be compared once everything is joined.
        std::string raw;
        // The blocks start after the two-byte zlib header. Those two bytes and the four of the
        // closing Adler-32 are the six asserted above.
        size_t at = 2;
        bool last = false;
        while (!last) {
            // A block header takes five bytes. Without this check a missing last-block flag would
            // send the loop past the end of the data.
            ASSERT_LE(at + 5, idat.size());
            // The lowest bit of a block's header byte marks the final block, and it is what ends
            // the loop.
            last = idat[at] & 1;
            // Lengths inside the block are little-endian, unlike the chunk numbers that Be32
            // reads: the 26 bytes of the small image are stored as 1A 00.
            const size_t len = static_cast<uint8_t>(idat[at + 1]) | static_cast<uint8_t>(idat[at + 2]) << 8;
            const size_t nlen = static_cast<uint8_t>(idat[at + 3]) | static_cast<uint8_t>(idat[at + 4]) << 8;
            // NLEN is LEN with all sixteen bits flipped, so 0x001A goes with 0xFFE5.
            EXPECT_EQ(len ^ 0xffff, nlen);
            raw += idat.substr(at + 5, len);
            at += 5 + len;
        }
        // The Adler-32 is taken over the joined bytes before storage, filter bytes included and
        // block headers left out. After the last block `at` points right at it.
        EXPECT_EQ(Be32(idat, at), PngWriter::Adler32(reinterpret_cast<const uint8_t*>(raw.data()), raw.size()));
        const std::vector<uint8_t> rgba = c.RgbaBytes();
        // The size is asserted before the row loop, which indexes and compares memory on the
        // strength of it.
        ASSERT_EQ(raw.size(), static_cast<size_t>(h) * (w * 4 + 1));
        for (int y = 0; y < h; ++y) {
            EXPECT_EQ(raw[y * (w * 4 + 1)], 0) << "filter of row " << y;
            // Each encoded row is one byte longer than the canvas row because of its filter byte.
            // In the 3-pixel image, row 1 lies at bytes 14 to 25 of `raw` and at 12 to 23 of
            // `rgba`.
            EXPECT_EQ(0, std::memcmp(raw.data() + y * (w * 4 + 1) + 1, rgba.data() + y * w * 4, w * 4)) << "row " << y;
        }
    }
}

// Each case fills one rectangle on a fresh black canvas and looks at a single pixel, chosen where
// an error in an edge, the clip or the blend would change it.
TEST(CanvasTest, FillsBlendByAlphaWithinTheClipAndTheCanvas) {
    struct Case {
        // Rectangles are x, y, width, height. {2, 2, 3, 3} covers 2 to 4 in both directions, so
        // pixel 5, 5 is the first one outside.
        PixelRect rect, clip;
        Color colour;
        int x, y;
        uint32_t expected;  // 0xAABBGGRR
    };
    const PixelRect all{0, 0, 10, 10};
    // An alpha of 0.5 is 127.5 of 255 and rounds to 128, so white at half strength over black
    // gives 128, or 0x80, in each channel. The canvas pixel's own alpha stays 0xff in all cases,
    // the invisible fill included.
    const Case cases[] = {
        {{2, 2, 3, 3}, all, kRed, 2, 2, 0xff0000ffu},  // inside
        {{2, 2, 3, 3}, all, kRed, 5, 5, 0xff000000u},  // right and bottom are exclusive
        {{2, 2, 3, 3}, {0, 0, 3, 10}, kRed, 3, 3, 0xff000000u},  // clipped away
        {{-5, -5, 8, 8}, all, kRed, 0, 0, 0xff0000ffu},  // partly off the canvas
        {{0, 0, 10, 10}, all, Color(1, 1, 1, 0.5f), 4, 4, 0xff808080u},  // half over black
        {{0, 0, 10, 10}, all, Color(1, 1, 1, 0.0f), 4, 4, 0xff000000u},  // invisible
    };
    for (const Case& c : cases) {
        // A new canvas for each case, since a fill blends with what is there and an earlier case
        // would show through.
        Canvas cv(10, 10);
        cv.Clear(kBlack);
        cv.FillRect(c.rect, c.colour, c.clip);
        EXPECT_EQ(cv.Pixel(c.x, c.y), c.expected) << c.rect.x << "," << c.rect.y << " at " << c.x << "," << c.y;
    }
    // Here the clip is larger than the canvas too, so the clip alone does not bound the fill and
    // the canvas's own edges have to.
    Canvas cv(10, 10);
    cv.Clear(kBlack);
    cv.FillRect({0, 0, 100, 100}, kRed, {-50, -50, 500, 500});  // no write outside the pixels
    EXPECT_EQ(cv.Pixel(9, 9), 0xff0000ffu);
}

// The expected value adds 127 before dividing by 255. A whole number over 255 can never end in
// exactly a half, because 255 is odd, so this always gives the nearest value. For s 200, d 100, a
// 128: 25600 + 12700 + 127 = 38427, and over 255 that is 150, where the exact mix is about 150.2.
TEST(CanvasTest, EveryBlendRoundsEachChannelToTheNearestOfItsExactMix) {
    // Over every backdrop (columns) at every alpha (rows): s * a + d * (255 - a) over 255, halves
    // rounded up, whether the colour comes from a fill, a picture, or a tinted picture.
    auto mix = [](uint32_t s, uint32_t d, uint32_t a) { return (s * a + d * (255 - a) + 127) / 255; };
    enum class From { Fill, Picture, TintedPicture };
    for (const From from : {From::Fill, From::Picture, From::TintedPicture})
        for (const uint32_t s : {0u, 1u, 64u, 127u, 128u, 200u, 254u, 255u}) {
            // Packs both loop variables into one number for the failure message: 2128 means a
            // tinted picture with s = 128.
            SCOPED_TRACE(static_cast<int>(from) * 1000 + static_cast<int>(s));
            // One canvas holds all 65536 pairs at once: the column is the backdrop's value and the
            // row is the alpha.
            Canvas cv(256, 256);
            for (int32_t x = 0; x < 256; ++x) {
                const float d = static_cast<float>(x) / 255.0f;
                // Red and blue take the column's value and green takes its complement, so a blend
                // that reads the wrong backdrop channel gives a different number.
                cv.FillRect({x, 0, 1, 256}, Color(d, 1.0f - d, d, 1.0f), cv.bounds());
            }
            for (int32_t y = 0; y < 256; ++y) {
                const PixelRect row{0, y, 256, 1};
                const float c = static_cast<float>(s) / 255.0f, a = static_cast<float>(y) / 255.0f;
                if (from == From::Fill) {
                    // The colour is s, s and 255 - s, the same as the picture below carries, so
                    // one expected formula serves the fill and the untinted picture alike.
                    cv.FillRect(row, Color(c, c, 1.0f - c, a), cv.bounds());
                    continue;
                }
                // A single pixel stretched over the whole row. The channels are packed by hand,
                // with red lowest and alpha in the top byte, and the alpha is the row number.
                const Picture p{1, 1, {s | s << 8 | (255 - s) << 16 | static_cast<uint32_t>(y) << 24}};
                // The tint halves red and leaves green, blue and alpha alone, so a tint applied to
                // the wrong channel shows.
                cv.DrawPicture(p, row, 0, from == From::Picture ? Color::White() : Color(0.5f, 1.0f, 1.0f, 1.0f),
                               cv.bounds());
            }
            // Mismatches are counted and reported once. An expectation for each pixel could print
            // tens of thousands of failures for one wrong rounding.
            size_t wrong = 0;
            for (uint32_t a = 0; a < 256; ++a)
                for (uint32_t d = 0; d < 256; ++d) {
                    // The tint is applied and rounded before the blend, and the order matters for
                    // the last digit. A tint of 0.5 becomes 128 of 255, so red 200 becomes (25600
                    // + 127) / 255 = 100, and that 100 is then mixed with the backdrop.
                    const uint32_t r = from == From::TintedPicture ? (s * 128 + 127) / 255 : s;
                    // The backdrop is opaque, so the result must be opaque at any source alpha.
                    // Green uses 255 - d because the backdrop was painted that way.
                    const uint32_t expected =
                        mix(r, d, a) | mix(s, 255 - d, a) << 8 | mix(255 - s, d, a) << 16 | 0xff000000u;
                    wrong += cv.Pixel(static_cast<int32_t>(d), static_cast<int32_t>(a)) != expected;
                }
            EXPECT_EQ(wrong, 0u);
        }
}

TEST(CanvasTest, APictureLaidOnFourCornersLandsTurnedAndAFoldedShapeDrawsNothing) {
    // Two by two: red, blue over green, white.
    const Picture p{2, 2, {0xff0000ffu, 0xffff0000u, 0xff00ff00u, 0xffffffffu}};
    // The square 10..30 turned a quarter to the right: the picture's top-left corner lands top-right.
    const PixelPoint turned[4] = {{30, 10}, {30, 30}, {10, 30}, {10, 10}};
    // The four points take the picture's corners in the order top-left, top-right, bottom-right,
    // bottom-left. With the turned points, red goes to the top right, blue to the bottom right,
    // white to the bottom left and green to the top left.
    Canvas cv(40, 40);
    cv.Clear(kBlack);
    cv.DrawPictureOnQuad(p, turned, Color::White(), cv.bounds());
    struct Case {
        int x, y;
        uint32_t expected;
    };
    // One probe lies in the middle of each quarter, well away from the seams, and two lie on the
    // canvas outside the square.
    for (const Case c : {Case{25, 15, 0xff0000ffu}, Case{25, 25, 0xffff0000u}, Case{15, 25, 0xffffffffu},
                         Case{15, 15, 0xff00ff00u}, Case{5, 5, 0xff000000u}, Case{35, 20, 0xff000000u}})
        EXPECT_EQ(cv.Pixel(c.x, c.y), c.expected) << c.x << "," << c.y;
    // A shape seen edge-on is a line: nothing to draw.
    const PixelPoint folded[4] = {{0, 0}, {20, 20}, {30, 30}, {10, 10}};
    // All four folded points lie on the diagonal x = y, so the shape has length but no area. A
    // mapping from canvas to picture has no inverse here, and the draw must leave the canvas as it
    // was.
    Canvas flat(40, 40);
    flat.Clear(kBlack);
    flat.DrawPictureOnQuad(p, folded, Color::White(), flat.bounds());
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(flat.Pixel(x, y), 0xff000000u) << x << "," << y;
}

namespace {
// 64 x 64 pixels that differ on every row and column: a row copied from the one above, or a pixel
// left unblended, shows over it.
Canvas Backdrop() {
    // Red grows with the column and green with the row, about four levels a step, while blue stays
    // the same. The fills are opaque, so each pixel is exactly its own colour.
    Canvas cv(64, 64);
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x)
            cv.FillRect({x, y, 1, 1}, Color(static_cast<float>(x) / 63.0f, static_cast<float>(y) / 63.0f, 0.5f, 1.0f),
                        cv.bounds());
    return cv;
}

// A picture pixel times a tint, then over a canvas pixel: each channel rounded to the nearest.
uint32_t TintedOver(uint32_t s, uint32_t d, const Color& tint) {
    // The shift binds tighter than the mask, so this is (p >> shift) & 0xff.
    auto channel = [](uint32_t p, int shift) { return p >> shift & 0xffu; };
    // The tint is first rounded to a whole number of 255ths, then multiplied and rounded again. An
    // alpha of 120 under a tint of 0.6 is (120 * 153 + 127) / 255 = 72.
    auto times = [](uint32_t c, float t) { return (c * static_cast<uint32_t>(std::lround(t * 255)) + 127) / 255; };
    auto mix = [](uint32_t s, uint32_t d, uint32_t a) { return (s * a + d * (255 - a) + 127) / 255; };
    // The tint's alpha scales the pixel's own alpha, and the product alone decides how much of the
    // backdrop stays.
    const uint32_t a = times(channel(s, 24), tint.a);
    // A fully clear pixel leaves the canvas pixel as it is, whatever colour the clear pixel
    // carries.
    if (a == 0) return d;
    return mix(times(channel(s, 0), tint.r), channel(d, 0), a) |
        mix(times(channel(s, 8), tint.g), channel(d, 8), a) << 8 |
        mix(times(channel(s, 16), tint.b), channel(d, 16), a) << 16 | 0xff000000u;
}

// A picture's pixels in many colours, each fourth alpha from `alphas` in turn.
Picture Varied(int32_t w, int32_t h, const std::array<uint32_t, 4>& alphas) {
    // The multipliers are odd, so each channel runs through all 256 values before it repeats and
    // neighbouring pixels differ in every channel. In the see-through pictures the width is no
    // multiple of four, so the alphas shift sideways from row to row instead of forming columns.
    Picture p{w, h, {}};
    for (uint32_t i = 0; i < static_cast<uint32_t>(w * h); ++i)
        p.pixels.push_back((i * 29 % 256) | (i * 71 % 256) << 8 | (i * 113 % 256) << 16 | alphas[i % 4] << 24);
    return p;
}
}  // namespace

TEST(CanvasTest, APictureOnARectangleSeenFromAboveTakesEachPixelsOwnSampleBlendedOverWhatLiesThere) {
    // The ground seen straight from above: the shape's sides along the canvas's rows and columns.
    // Each canvas pixel shows the picture pixel under its centre, tinted, over the backdrop.
    // Corners sit a quarter pixel off the sampling steps, and widths are not multiples of eight.
    struct Case {
        // The name goes into the failure trace. The corner coordinates may run backwards, which is
        // how a case asks for a mirrored picture.
        const char* name;
        int32_t pw, ph;
        float x0, y0, x1, y1;  // the picture's top-left and bottom-right corners land here
        bool opaque;  // else the pixels' alphas run 0, 37, 255, 120
        Color tint;
        PixelRect clip;
    };
    // The sizes fix the scale: 26 canvas pixels for 13 picture pixels is two each, and 20 for 40
    // skips every other one. The mirrored case spans 33 for 11, three each, running from right to
    // left and from bottom to top.
    const Case cases[] = {
        {"opaque, two canvas pixels a picture pixel",
         13,
         9,
         3.25f,
         2.25f,
         29.25f,
         20.25f,
         true,
         Color::White(),
         {0, 0, 64, 64}},
        {"see-through and clear pixels, tinted",
         13,
         9,
         3.25f,
         2.25f,
         29.25f,
         20.25f,
         false,
         Color(0.5f, 1.0f, 0.25f, 0.6f),
         {0, 0, 64, 64}},
        {"shrunk to half, opaque, tinted",
         40,
         30,
         1.25f,
         3.25f,
         21.25f,
         18.25f,
         true,
         Color(0.8f, 0.8f, 0.8f, 1.0f),
         {0, 0, 64, 64}},
        {"mirrored both ways", 11, 7, 40.25f, 30.25f, 7.25f, 2.25f, false, Color::White(), {0, 0, 64, 64}},
        {"clipped, over the canvas's edge",
         13,
         9,
         -10.75f,
         40.25f,
         42.25f,
         76.25f,
         true,
         Color(0.3f, 0.6f, 0.9f, 1.0f),
         {5, 5, 50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture p =
            Varied(c.pw, c.ph,
                   c.opaque ? std::array<uint32_t, 4>{255, 255, 255, 255} : std::array<uint32_t, 4>{0, 37, 255, 120});
        // The untouched copy stays beside the drawn one, because the expected colour of each pixel
        // depends on what lay there before.
        const Canvas before = Backdrop();
        Canvas cv = before;
        // Clockwise from the picture's top-left corner, the order DrawPictureOnQuad takes its
        // points in throughout these tests.
        const PixelPoint q[4] = {{c.x0, c.y0}, {c.x1, c.y0}, {c.x1, c.y1}, {c.x0, c.y1}};
        cv.DrawPictureOnQuad(p, q, c.tint, c.clip);
        size_t wrong = 0, drawn = 0;
        for (int32_t y = 0; y < 64; ++y)
            for (int32_t x = 0; x < 64; ++x) {
                // The position of the pixel's centre as a share of the shape's width. In the first
                // case x = 3 gives 0.25 / 26, which is 0.125 of a picture pixel, and x = 5 gives
                // 1.125, so canvas columns 3 and 4 show picture column 0 and column 5 shows column
                // 1. When mirrored, both numerator and divisor are negative and the share still
                // runs from 0 to 1.
                const float u = (static_cast<float>(x) + 0.5f - c.x0) / (c.x1 - c.x0);
                const float v = (static_cast<float>(y) + 0.5f - c.y0) / (c.y1 - c.y0);
                const PixelRect& k = c.clip;
                // The left and top ends count as inside and the right and bottom ends do not, for
                // the shape and for the clip alike. This also keeps the picture indices below in
                // range.
                const bool inside =
                    u >= 0 && u < 1 && v >= 0 && v < 1 && x >= k.x && x < k.x + k.w && y >= k.y && y < k.y + k.h;
                uint32_t expected = before.Pixel(x, y);
                if (inside) {
                    // The share is not negative here, so the cast rounds down to the picture pixel
                    // that holds the centre.
                    const int32_t sx = static_cast<int32_t>(u * static_cast<float>(c.pw));
                    const int32_t sy = static_cast<int32_t>(v * static_cast<float>(c.ph));
                    expected = TintedOver(p.pixels[static_cast<size_t>(sy * c.pw + sx)], expected, c.tint);
                    ++drawn;
                }
                wrong += cv.Pixel(x, y) != expected;
            }
        // Makes sure the case really drew something. A shape that fell wholly outside would match
        // the untouched backdrop and prove nothing.
        EXPECT_GT(drawn, 100u);
        EXPECT_EQ(wrong, 0u);
    }
}

TEST(CanvasTest, APictureDrawnAtItsOwnSizeBlendsEachOfItsPixelsOverWhatLiesThere) {
    // Icons are drawn about the size they were decoded at: each canvas pixel takes its own
    // picture pixel, tinted, over the backdrop.
    struct Case {
        const char* name;
        PixelRect at, clip;
        Color tint;
    };
    const Case cases[] = {
        {"whole, as it is", {5, 7, 37, 21}, {0, 0, 64, 64}, Color::White()},
        {"tinted and faded", {5, 7, 37, 21}, {0, 0, 64, 64}, Color(0.5f, 1.0f, 0.2f, 0.7f)},
        {"clipped, over the canvas's edge", {40, -6, 37, 21}, {3, 0, 57, 64}, Color(0.9f, 0.6f, 0.3f, 1.0f)},
    };
    // The four alphas cover a clear, a faint, an opaque and a strong but not full pixel, side by
    // side in each row, so a shortcut taken for one kind cannot spill over its neighbour
    // unnoticed.
    const Picture p = Varied(37, 21, {0, 90, 255, 201});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Canvas before = Backdrop();
        Canvas cv = before;
        cv.DrawPicture(p, c.at, 0, c.tint, c.clip);
        // What should change is the overlap of target, clip and canvas. In the last case the
        // target starts at row -6, so x 40 to 59 and rows 0 to 14 remain.
        const PixelRect shown = c.at.Intersect(c.clip).Intersect(cv.bounds());
        size_t wrong = 0;
        for (int32_t y = 0; y < 64; ++y)
            for (int32_t x = 0; x < 64; ++x) {
                uint32_t expected = before.Pixel(x, y);
                // Picture coordinates count from the target's own corner, not from the clipped
                // one. With the target at row -6, canvas row 0 shows picture row 6.
                if (x >= shown.x && x < shown.x + shown.w && y >= shown.y && y < shown.y + shown.h)
                    expected = TintedOver(p.pixels[static_cast<size_t>((y - c.at.y) * p.width + (x - c.at.x))],
                                          expected, c.tint);
                wrong += cv.Pixel(x, y) != expected;
            }
        EXPECT_EQ(wrong, 0u);
    }
}

// Scene keys ending in a star match by prefix and the others match the whole name. Sprites without
// an entry still get a look, with a colour taken from their name, whereas a scene name without an
// entry gets none.
TEST(LookTableTest, LooksByNameAndPrefixAndAMalformedTableKeepsTheOldOne) {
    LookTable t;
    ASSERT_TRUE(t.Parse(R"({"sprites": {"btn": {"fill": "FF0000", "shape": "ellipse"}},
                           "scene": {"car*": {"fill": "00FF00"}, "car_red*": {"fill": "FF0000"}, "ground": {"fill": "0000FF"}}})"));
    EXPECT_EQ(t.Sprite("btn").fill, kRed);
    EXPECT_EQ(t.Sprite("btn").shape, Look::Shape::Ellipse);
    // An unlisted sprite must agree with ColorOf for the same name.
    EXPECT_EQ(t.Sprite("other").fill, LookTable::ColorOf("other"));
    EXPECT_EQ(t.Scene("car(Clone)")->fill, Color(0, 1, 0, 1));
    // "car*" matches this name as well, so the choice must go by length of prefix.
    EXPECT_EQ(t.Scene("car_red(Clone)")->fill, kRed);  // the longest prefix
    EXPECT_EQ(t.Scene("ground")->fill, kBlue);
    // "ground" has no star, so a longer name that merely starts with it finds nothing.
    EXPECT_FALSE(t.Scene("groundling"));
    std::string why;
    // In turn: a root that is not an object, a colour that is not hex, an unknown shape, a size
    // with two numbers, and text that ends too early.
    for (const char* bad :
         {"[]", "{\"sprites\": {\"a\": {\"fill\": \"red\"}}}", "{\"scene\": {\"a\": {\"shape\": \"star\"}}}",
          "{\"scene\": {\"a\": {\"size\": [1, 2]}}}", "{"}) {
        EXPECT_FALSE(t.Parse(bad, &why)) << bad;
        EXPECT_FALSE(why.empty());
    }
    // Five failed parses later the first table still answers, so a broken file never leaves the
    // table half filled.
    EXPECT_EQ(t.Sprite("btn").fill, kRed);
}

namespace {
// A 200 x 200 screen under a root 200 high: one unit is one pixel, the origin at the centre.
const char* kTree = R"({"name": "UIRoot", "components": [{"type": "UIRoot", "props": {"manualHeight": 200}}],
  "children": [
    {"name": "front", "components": [{"type": "UIPanel", "props": {"depth": 5}}], "children": [
      {"name": "red", "components": [{"type": "UISprite", "props": {"spriteName": "red", "size": [40, 40], "depth": 0}}]}]},
    {"name": "back", "components": [{"type": "UIPanel", "props": {"depth": 1}}], "children": [
      {"name": "blue", "components": [{"type": "UISprite", "props": {"spriteName": "blue", "size": [60, 60], "depth": 9}}]},
      {"name": "faded", "pos": [-70, 70], "components": [{"type": "UISprite", "props": {"spriteName": "white", "size": [20, 20], "alpha": 0.5}}]}]},
    {"name": "clip", "pos": [60, -60], "components": [{"type": "UIPanel", "props": {"depth": 7, "clipping": "SoftClip", "clipRegion": [0, 0, 20, 20]}}],
     "children": [
      {"name": "wide", "components": [{"type": "UISprite", "props": {"spriteName": "red", "size": [60, 60]}}]},
      {"name": "text", "pos": [-60, 0], "components": [{"type": "UILabel", "props": {"text": "[0000FF]A[-]B", "size": [80, 20], "fontSize": 20}}]}]},
    {"name": "label", "pos": [-50, -60], "components": [{"type": "UILabel", "props": {"text": "[00FFFF]A[-]B", "size": [80, 20], "fontSize": 20}}]},
    {"name": "folded", "pos": [50.5, 30], "scale": [0, 1, 1], "children": [
      {"name": "text", "components": [{"type": "UILabel", "props": {"text": "AB", "size": [80, 20], "fontSize": 20}}]}]}
  ]})";
}  // namespace

// Builds the tree above, draws it once and leaves the finished canvas to the tests, which only
// read pixels. A widget at (x, y) has its centre at canvas (100 + x, 100 - y), because the tree's
// y runs up and the canvas's runs down: "faded" at (-70, 70) covers 20 to 40 both ways.
class UIRendererTest : public UITest {
protected:
    // The screen size is set before the tree is built and one frame runs before the draw, so the
    // root has settled at one unit a pixel. A failed assertion in here keeps the test body from
    // running on a half-built tree.
    void SetUp() override {
        UITest::SetUp();
        UIRoot::SetScreenSize(200, 200);
        AddTemplate("UI/Tree", kTree);
        ASSERT_NE(TemplateLibrary::Instantiate("UI/Tree"), nullptr);
        Frames(1);
        ASSERT_TRUE(looks.Parse(
            R"({"sprites": {"red": {"fill": "FF0000"}, "blue": {"fill": "0000FF"}, "white": {"fill": "FFFFFF"}}})"));
        canvas.Resize(200, 200);
        canvas.Clear(kBlack);
        // Drawn after the look table is parsed and the canvas is cleared, since the
        // half-transparent sprite mixes with whatever lies below.
        UIRenderer(looks, glyphs).Draw(canvas);
    }
    LookTable looks;
    BlockGlyphSource glyphs;
    Canvas canvas{200, 200};
};

// Panel depth outranks widget depth: "blue" has depth 9 but sits in panel 1, so "red" with depth 0
// in panel 5 covers it.
TEST_F(UIRendererTest, PanelsByDepthThenWidgetsClippedFadedAndLabelsInTheirCodedColours) {
    struct Case {
        const char* what;
        int x, y;
        uint32_t expected;
    };
    // Blue covers 70 to 130 and red 80 to 120, so 75, 75 shows blue alone. The clip panel sits at
    // 160, 160 and shows 150 to 170, while its sprite would reach from 130 to 190, so black at 145
    // proves the clip. The code 00FFFF is red, green, blue and reads back as 0xffffff00.
    const Case cases[] = {
        {"the front panel's sprite over the back panel's deeper one", 100, 100, 0xff0000ffu},
        {"the back sprite around it", 75, 75, 0xffff0000u},
        {"half white over black", 30, 30, 0xff808080u},
        {"a clipping panel's child inside the clip", 160, 160, 0xff0000ffu},
        {"outside the clip stays black", 145, 160, 0xff000000u},
        {"the label's first glyph in its code's colour", 45, 165, 0xffffff00u},
        {"the label's second glyph in the label's own white", 55, 165, 0xffffffffu},
    };
    for (const Case& c : cases) EXPECT_EQ(canvas.Pixel(c.x, c.y), c.expected) << c.what;
    // The clipped label lies wholly outside its panel's clip region: nothing of it shows.
    for (int x = 80; x < 140; ++x) EXPECT_EQ(canvas.Pixel(x, 160), 0xff000000u) << x;
    // A group scaled to nothing across (a folded bar) shows none of its label's text.
    for (int x = 130; x < 170; ++x) EXPECT_EQ(canvas.Pixel(x, 70), 0xff000000u) << x;
}

// Feeds mouse events to a WindowInput and reads the touches they turn into, one frame at a time.
class WindowInputTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Input and UICamera keep their state outside any object, so a touch left by an earlier
        // test would turn up in this one.
        Input::Reset();
        UICamera::ResetInput();
        // Mouse positions count down from the window's top and touches count up from the bottom,
        // so the height is needed to turn one into the other.
        in.SetWindowHeight(100);
    }
    void TearDown() override {
        // Clears the touches before the base fixture is taken down, so that none outlives the
        // test.
        Input::Reset();
        UITest::TearDown();
    }
    // Runs one frame of input and returns its touches as copies, which stay valid for comparing
    // after the next frame. The order matters: the window's events are handed over first, then
    // Input begins the frame, and only then are the touches read.
    std::vector<Touch> Next() {
        in.BeforeFrame();
        Input::BeginFrame();
        std::vector<Touch> t;
        for (int i = 0; i < Input::touchCount(); ++i) t.push_back(Input::GetTouch(i));
        return t;
    }
    WindowInput in;
};

// With a height of 100, mouse row 20 becomes touch height 80. A press lives through Began, Moved
// and Ended, each seen in its own frame, and the frame after Ended has no touch at all.
TEST_F(WindowInputTest, ThePressedMouseIsOneTouchWithTheScreensYUp) {
    in.MouseMove(5, 5);  // not pressed: no touch
    EXPECT_TRUE(Next().empty());
    in.MouseDown(10, 20);
    auto t = Next();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].phase, TouchPhase::Began);
    EXPECT_EQ(t[0].position, Vector2(10, 80));
    in.MouseMove(30, 20);
    t = Next();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].phase, TouchPhase::Moved);
    EXPECT_EQ(t[0].position, Vector2(30, 80));
    in.MouseUp(30, 20);
    t = Next();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Next().empty());
}

// A pinch takes kPinchSteps frames plus one: the first frame reports Began, the rest of the steps
// move the fingers, and a last frame reports Ended. Both directions run on the same object, so the
// second case also shows that the first left nothing behind.
TEST_F(WindowInputTest, AWheelNotchIsAPinchAboutThePointerOverAFewFrames) {
    struct Case {
        float notches;
        bool apart;
    };
    for (const Case c : {Case{1.0f, true}, Case{-1.0f, false}}) {
        SCOPED_TRACE(c.notches);
        in.Wheel(50, 50, c.notches);
        in.MouseDown(1, 1);  // ignored while pinching
        auto t = Next();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].phase, TouchPhase::Began);
        const float start = glm::length(t[0].position - t[1].position);
        // The pointer must be the midpoint, otherwise a zoom would drift away from the spot under
        // the mouse.
        EXPECT_EQ((t[0].position + t[1].position) * 0.5f, Vector2(50, 50));
        float last = start;
        // Starts at 1 because the Began frame was already the first step.
        for (int i = 1; i < WindowInput::kPinchSteps; ++i) {
            t = Next();
            ASSERT_EQ(t.size(), 2u);
            last = glm::length(t[0].position - t[1].position);
        }
        // A positive notch moves the fingers apart and a negative one brings them together.
        EXPECT_EQ(last > start, c.apart);
        t = Next();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].phase, TouchPhase::Ended);
        // Neither a touch nor the pinching state may remain, and the press made during the pinch
        // must not come through late either.
        EXPECT_TRUE(Next().empty());
        EXPECT_FALSE(in.pinching());
    }
}

// Its tests share one preparation: set the screen size, add the scene, register the render types,
// build the scene and run one frame, and only then draw.
class SceneRendererTest : public UITest {};

// An orthographic size of 5 is half the view's height, so ten units fill 100 pixels. The crate's
// centre at x 2.5 lands at 50 + 25 = 75.
TEST_F(SceneRendererTest, ABoxShowsAtItsProjectedPlaceInItsLookDimmedByTheDaylight) {
    UIRoot::SetScreenSize(100, 100);
    AddTemplate("Scenes/Box", R"({"name": "world", "children": [
        {"name": "Main Camera", "tag": "MainCamera", "pos": [0, 0, -10],
         "components": [{"type": "Camera", "props": {"orthographic": true, "orthographicSize": 5}}]},
        {"name": "crate", "pos": [2.5, 0, 0], "components": [{"type": "BoxCollider", "props": {"size": [2, 2, 2]}}]}]})");
    RegisterRenderTypes();
    ASSERT_NE(TemplateLibrary::Instantiate("Scenes/Box"), nullptr);
    Frames(1);
    LookTable looks;
    ASSERT_TRUE(looks.Parse(R"({"scene": {"crate": {"fill": "FF0000"}}})"));
    struct Case {
        float daylight;
        uint32_t crate;  // 0xAABBGGRR
    };
    // Daylight scales the colour but not the alpha: half of 255 is 127.5, which rounds to 128, or
    // 0x80.
    const Case cases[] = {{1.0f, 0xff0000ffu}, {0.5f, 0xff000080u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daylight);
        SceneRenderer scene(looks);
        scene.daylight = [&] { return c.daylight; };
        Canvas cv(100, 100);
        scene.Draw(cv);
        // 10 pixels a unit: the crate spans x 65..85 around the centre row.
        EXPECT_EQ(cv.Pixel(75, 50), c.crate);
        // Both probes lie about three pixels beyond the crate's edges, so the test does not depend
        // on how an edge pixel is rounded.
        EXPECT_NE(cv.Pixel(62, 50), c.crate);
        EXPECT_NE(cv.Pixel(88, 50), c.crate);
    }
}

TEST_F(SceneRendererTest, DescribedObjectsAreDrawnAsTheGameSaysMarkersOverTheGroundAndFiguresNeverTooSmall) {
    UIRoot::SetScreenSize(100, 100);
    // Looking straight down: 10 pixels a unit, world x to the right and world z up the screen.
    AddTemplate("Scenes/Top", R"({"name": "world", "children": [
        {"name": "Main Camera", "tag": "MainCamera", "pos": [0, 10, 0], "euler": [90, 0, 0],
         "components": [{"type": "Camera", "props": {"orthographic": true, "orthographicSize": 5}}]},
        {"name": "pad", "pos": [2, 0, 0], "children": [
            {"name": "crate", "components": [{"type": "BoxCollider", "props": {"size": [1, 1, 1]}}]}]},
        {"name": "sign", "pos": [2, 0, 0]},
        {"name": "walker", "pos": [-3, 0, -3]}]})");
    RegisterRenderTypes();
    ASSERT_NE(TemplateLibrary::Instantiate("Scenes/Top"), nullptr);
    Frames(1);
    LookTable looks;
    ASSERT_TRUE(looks.Parse(R"({"scene": {"crate": {"fill": "00FF00"}}})"));
    BlockGlyphSource glyphs;
    SceneRenderer scene(looks, &glyphs);
    // The game's callback fills in the drawing and returns true to have the object drawn that way.
    // For the others it returns false, which leaves them to the look table, as would happen to the
    // green crate if it did not belong to the pad.
    scene.describe = [](const GameObject* go, SceneDrawing& d) {
        d.centre = go->transform()->position();
        if (go->name() == "pad") {
            d.size = Vector3(4, 0, 2);
            d.look.fill = kRed;
        } else if (go->name() == "sign") {
            d.kind = SceneDrawing::Kind::Marker;
            d.size = Vector3(2, 0, 1);
            d.look.fill = kBlue;
            d.caption = "AB";
        } else if (go->name() == "walker") {
            // A tenth of a unit tall: one pixel, were it not for its least height.
            d.kind = SceneDrawing::Kind::Figure;
            d.size = Vector3(0.05f, 0.1f, 0.05f);
            // At ten pixels a unit the figure's height of 0.1 would be a single pixel, and this
            // raises it to at least eight.
            d.minPixels = 8;
            d.look.fill = kRed;
        } else {
            return false;
        }
        return true;
    };
    Canvas cv(100, 100);
    scene.Draw(cv);
    // The pad covers x 50..90 and rows 40..60; the sign over it x 60..80, rows 45..55, its text in white.
    EXPECT_EQ(cv.Pixel(53, 50), 0xff0000ffu);
    // Close to the sign's corner, away from the caption in its middle, so the sign's own blue
    // shows instead of the pad's red.
    EXPECT_EQ(cv.Pixel(61, 46), 0xffff0000u);
    // Counts white pixels inside the sign instead of naming exact ones, so the test does not
    // depend on where the glyphs are placed.
    int white = 0;
    for (int y = 45; y < 55; ++y)
        for (int x = 60; x < 80; ++x) white += cv.Pixel(x, y) == 0xffffffffu;
    EXPECT_GT(white, 10) << "the marker's caption is not drawn on it";
    // The crate under the described pad is not drawn: the pad stands for its object.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_NE(cv.Pixel(x, y), 0xff00ff00u) << x << "," << y;
    const GameObject* walker = GameObject::FindInScene("walker");
    bool seen = false;
    // The list of drawn things gives the figure's rectangle directly. `seen` guards against the
    // loop passing because the walker is not in the list.
    for (const SceneRenderer::Drawn& d : scene.drawn()) {
        if (d.object != walker) continue;
        seen = true;
        EXPECT_EQ(d.kind, SceneDrawing::Kind::Figure);
        // The least height grows the figure upwards: the bottom edge must still stand at the
        // walker's place, 50 + 30 = 80, with two pixels left for rounding.
        EXPECT_GE(d.rect.h, 8);
        // Its feet stand where the walker is: 20 pixels left of and below the centre.
        EXPECT_NEAR(d.rect.x + d.rect.w / 2, 20, 2);
        EXPECT_NEAR(d.rect.y + d.rect.h, 80, 2);
    }
    EXPECT_TRUE(seen);
    // The marker is drawn last, over the ground.
    ASSERT_FALSE(scene.drawn().empty());
    // In the scene the sign comes before the walker, so its last place is due to its kind and not
    // to the order of the objects.
    EXPECT_EQ(scene.drawn().back().kind, SceneDrawing::Kind::Marker);
}

namespace {
// Every picture decodes to its asked size, its top half red and its bottom half blue.
TEST_F(SceneRendererTest, AFloorWiderThanTheWindowShowsItsTextInTheWindowAndAFigureStandsForItsWholeObject) {
    UIRoot::SetScreenSize(100, 100);
    // Looking straight down: 10 pixels a unit, world x to the right and world z up the screen.
    AddTemplate("Scenes/Wide", R"({"name": "world", "children": [
        {"name": "Main Camera", "tag": "MainCamera", "pos": [0, 10, 0], "euler": [90, 0, 0],
         "components": [{"type": "Camera", "props": {"orthographic": true, "orthographicSize": 5}}]},
        {"name": "zone", "pos": [12, 0, 0]},
        {"name": "walker", "pos": [-3, 0, -3], "children": [{"name": "badge"}]}]})");
    RegisterRenderTypes();
    ASSERT_NE(TemplateLibrary::Instantiate("Scenes/Wide"), nullptr);
    Frames(1);
    LookTable looks;
    BlockGlyphSource glyphs;
    SceneRenderer scene(looks, &glyphs);
    scene.describe = [](const GameObject* go, SceneDrawing& d) {
        d.centre = go->transform()->position();
        if (go->name() == "zone") {
            // x -3..27: its middle lies far beyond the window's right edge.
            d.size = Vector3(30, 0, 4);
            d.look.fill = kRed;
            d.caption = "AB";
        } else if (go->name() == "walker") {
            d.kind = SceneDrawing::Kind::Figure;
            d.size = Vector3(0.4f, 1.0f, 0.4f);
            d.look.fill = kBlue;
        } else if (go->name() == "badge") {
            d.kind = SceneDrawing::Kind::Marker;
            d.size = Vector3(1, 0, 1);
            d.look.fill = kBlue;
        } else {
            return false;
        }
        return true;
    };
    Canvas cv(100, 100);
    scene.Draw(cv);
    // Looks for the caption in the visible part of the zone, x 20 to 99 and rows 30 to 69.
    int white = 0;
    for (int y = 30; y < 70; ++y)
        for (int x = 20; x < 100; ++x) white += cv.Pixel(x, y) == 0xffffffffu;
    EXPECT_GT(white, 10) << "the zone's text is not in the window";
    for (const SceneRenderer::Drawn& d : scene.drawn())
        EXPECT_NE(d.object, GameObject::FindInScene("walker/badge")) << "drawn under a figure";
}

// A floor's text keeps out from under the buttons over the scene: along the floor's upper edge,
// to its lower edge, or just under the floor, whichever is clear first.
TEST_F(SceneRendererTest, AFloorsTextMovesOutFromUnderAButton) {
    UIRoot::SetScreenSize(100, 100);
    // Looking straight down at 10 pixels a unit: the plate covers canvas x 20..80, rows 30..70.
    AddTemplate("Scenes/Plate", R"({"name": "world", "children": [
        {"name": "Main Camera", "tag": "MainCamera", "pos": [0, 10, 0], "euler": [90, 0, 0],
         "components": [{"type": "Camera", "props": {"orthographic": true, "orthographicSize": 5}}]},
        {"name": "plate", "pos": [0, 0, 0]}]})");
    RegisterRenderTypes();
    ASSERT_NE(TemplateLibrary::Instantiate("Scenes/Plate"), nullptr);
    Frames(1);
    // Each case lists the buttons in canvas pixels and the rows where the first line of the
    // caption may begin.
    struct Case {
        const char* what;
        std::vector<PixelRect> buttons;
        int32_t top0, top1;  // the rows the text's top lies within
    } cases[] = {
        {"no button: on the upper edge", {}, 30, 36},
        {"a button over the upper edge's middle: along it", {{40, 20, 20, 20}}, 30, 36},
        {"a button along the upper edge: on the lower edge", {{0, 20, 100, 22}}, 40, 70},
        {"a button over the plate's middle and top: under the plate", {{0, 20, 100, 45}, {0, 0, 15, 100}}, 70, 80},
    };
    // One renderer through all the cases, as the window keeps it while buttons come and go: the
    // ground it keeps from the frame before is drawn again when they do.
    LookTable looks;
    BlockGlyphSource glyphs;
    SceneRenderer scene(looks, &glyphs);
    for (const Case& c : cases) {
        scene.describe = [](const GameObject* go, SceneDrawing& d) {
            if (go->name() != "plate") return false;
            d.centre = go->transform()->position();
            d.size = Vector3(6, 0, 4);
            d.look.fill = kRed;
            // Two lines, so the renderer has to report two caption rectangles and both must stay
            // clear, not just the first.
            d.caption = "ABC\nAB";
            return true;
        };
        // The renderer asks for the rectangles while drawing and passes the canvas height along.
        // The lambda refers to the current case, so it is set again in each round before the draw.
        scene.keepClear = [&](int32_t height, std::vector<PixelRect>& out) {
            EXPECT_EQ(height, 100);
            out = c.buttons;
        };
        Canvas cv(100, 100);
        scene.Draw(cv);
        std::vector<PixelRect> lines;
        for (const SceneRenderer::Drawn& d : scene.drawn())
            lines.insert(lines.end(), d.captions.begin(), d.captions.end());
        // Asserted because the checks below read the first line by index.
        ASSERT_EQ(lines.size(), 2u) << c.what;
        EXPECT_GE(lines[0].y, c.top0) << c.what;
        EXPECT_LE(lines[0].y, c.top1) << c.what;
        for (const PixelRect& b : c.buttons) {
            for (const PixelRect& l : lines) EXPECT_TRUE(l.Intersect(b).empty()) << c.what;
            // The reported rectangles are what the renderer says it did, and this checks the
            // pixels themselves. The button's area is cut to the canvas before it is scanned.
            int white = 0;
            for (int y = std::max(0, b.y); y < std::min(100, b.y + b.h); ++y)
                for (int x = std::max(0, b.x); x < std::min(100, b.x + b.w); ++x)
                    white += cv.Pixel(x, y) == 0xffffffffu;
            EXPECT_EQ(white, 0) << c.what << ": text under a button";
        }
    }
}

// Stands in for a real picture decoder. The file's bytes are ignored, so the pixels depend on the
// asked size alone and a test can tell the top from the bottom by colour.
class HalvesDecoder : public PictureDecoder {
public:
    std::optional<Picture> Decode(const std::string&, const std::string&, int32_t w, int32_t h) override {
        Picture p{w, h, {}};
        // Rows run from the top. The middle is h / 2 rounded down, so an odd height gives blue the
        // extra row and a height of 1 is wholly blue.
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) p.pixels.push_back(y < h / 2 ? 0xff0000ffu : 0xffff0000u);
        return p;
    }
};
}  // namespace

// The same object is drawn three ways: from a picture, with no picture book at all, and with a
// name the book does not have. The last two must both fall back to the look's plain colour.
TEST_F(SceneRendererTest, AGroundObjectWithAPictureIsDrawnFromItTurnedAndFromItsLookWithoutOne) {
    UIRoot::SetScreenSize(100, 100);
    // Looking straight down: 10 pixels a unit, world x to the right and world z up the screen.
    AddTemplate("Scenes/Top", R"({"name": "world", "children": [
        {"name": "Main Camera", "tag": "MainCamera", "pos": [0, 10, 0], "euler": [90, 0, 0],
         "components": [{"type": "Camera", "props": {"orthographic": true, "orthographicSize": 5}}]},
        {"name": "desk", "pos": [2, 0, 0]}]})");
    RegisterRenderTypes();
    ASSERT_NE(TemplateLibrary::Instantiate("Scenes/Top"), nullptr);
    Frames(1);
    fs->CreateDirectories("/pics/scene");
    fs->WriteAll("/pics/scene/desk.svg", R"(<svg viewBox="0 0 40 20"></svg>)");
    // The book's root is "/pics", and the name "scene/desk" leads to the file scene/desk.svg below
    // it.
    PictureBook book(*fs, "/pics", std::make_unique<HalvesDecoder>());
    LookTable looks;
    const Color kGreen{0, 1, 0, 1};
    struct Case {
        const char* what;
        PictureBook* pictures;
        const char* picture;
        bool pictured;
        uint32_t left, right;  // the desk's left and right halves
    };
    // Turned a quarter to the right, the picture's top (the desk's far side) faces world +x: the screen's right.
    const Case cases[] = {
        {"from its picture", &book, "scene/desk", true, 0xffff0000u, 0xff0000ffu},
        {"without pictures, from its look", nullptr, "scene/desk", false, 0xff00ff00u, 0xff00ff00u},
        {"with no such picture, from its look", &book, "scene/none", false, 0xff00ff00u, 0xff00ff00u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A renderer of its own for each case, so nothing kept from the pictured draw can show in
        // the cases without one.
        SceneRenderer scene(looks);
        scene.pictures = c.pictures;
        scene.describe = [&](const GameObject* go, SceneDrawing& d) {
            if (go->name() != "desk") return false;
            d.centre = go->transform()->position();
            d.size = Vector3(4, 0, 2);
            d.yaw = 90.0f;
            d.picture = c.picture;
            d.look.fill = kGreen;
            return true;
        };
        Canvas cv(100, 100);
        scene.Draw(cv);
        // Turned, the desk covers world x 1..3 and z -2..2: pixels 60..80 across, rows 30..70.
        EXPECT_EQ(cv.Pixel(65, 50), c.left);
        EXPECT_EQ(cv.Pixel(75, 50), c.right);
        // Row 34 lies in the turned desk, rows 30 to 70, but outside an unturned one, which would
        // cover rows 40 to 60. Likewise x 85 below would be covered if the desk were not turned.
        EXPECT_EQ(cv.Pixel(70, 34), c.pictured ? 0xff0000ffu : 0xff00ff00u) << "the long side runs down the screen";
        EXPECT_NE(cv.Pixel(85, 50), c.right) << "nothing past its turned edge";
        ASSERT_EQ(scene.drawn().size(), 1u);
        EXPECT_EQ(scene.drawn()[0].pictured, c.pictured);
    }
}

// One renderer draws every step, so whatever it keeps of the ground must be dropped or renewed
// when the object, the light or the canvas size changes.
TEST_F(SceneRendererTest, AGroundPictureKeptFromFrameToFrameFollowsItsObjectTheDaylightAndTheCanvas) {
    UIRoot::SetScreenSize(100, 100);
    // Looking straight down: 10 pixels a unit, world x to the right and world z up the screen.
    AddTemplate("Scenes/Top", R"({"name": "world", "children": [
        {"name": "Main Camera", "tag": "MainCamera", "pos": [0, 10, 0], "euler": [90, 0, 0],
         "components": [{"type": "Camera", "props": {"orthographic": true, "orthographicSize": 5}}]},
        {"name": "desk", "pos": [0, 0, 0]}]})");
    RegisterRenderTypes();
    ASSERT_NE(TemplateLibrary::Instantiate("Scenes/Top"), nullptr);
    Frames(1);
    GameObject* desk = GameObject::FindInScene("desk");
    ASSERT_NE(desk, nullptr);
    fs->CreateDirectories("/pics/scene");
    fs->WriteAll("/pics/scene/desk.svg", R"(<svg viewBox="0 0 40 20"></svg>)");
    PictureBook book(*fs, "/pics", std::make_unique<HalvesDecoder>());
    LookTable looks;
    SceneRenderer scene(looks);
    scene.pictures = &book;
    // Read through the callback at each draw, so setting this variable is enough to change the
    // light for the renderer that already exists.
    float light = 1.0f;
    scene.daylight = [&] { return light; };
    scene.describe = [](const GameObject* go, SceneDrawing& d) {
        if (go->name() != "desk") return false;
        d.centre = go->transform()->position();
        d.size = Vector3(4, 0, 2);
        d.picture = "scene/desk";
        return true;
    };
    // Unturned, the desk covers world x -2..2 and z -1..1: its far half (red) up the screen, its near half blue.
    const uint32_t sky = 0xff000000u | static_cast<uint32_t>(std::lround(SceneRenderer::sky.b * 255)) << 16 |
        static_cast<uint32_t>(std::lround(SceneRenderer::sky.g * 255)) << 8 |
        static_cast<uint32_t>(std::lround(SceneRenderer::sky.r * 255));
    // The steps build on each other: each one differs from the step before in a single respect, so
    // a failure points at the change the kept ground missed.
    struct Step {
        const char* what;
        float x, light;
        int32_t canvas;
        uint32_t far, nearHalf;
        bool oldPlaceIsSky;
    };
    const Step steps[] = {
        {"first frame", 0, 1, 100, 0xff0000ffu, 0xffff0000u, false},
        {"nothing changed", 0, 1, 100, 0xff0000ffu, 0xffff0000u, false},
        {"moved two units right", 2, 1, 100, 0xff0000ffu, 0xffff0000u, true},
        {"dimmed to half", 2, 0.5f, 100, 0xff000080u, 0xff800000u, true},
        {"a canvas of another size", 2, 0.5f, 120, 0xff000080u, 0xff800000u, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        desk->transform()->SetPosition(Vector3(s.x, 0, 0));
        light = s.light;
        // The screen size and the canvas change together, so the scene still fills the canvas and
        // its scale follows.
        UIRoot::SetScreenSize(s.canvas, s.canvas);
        Canvas cv(s.canvas, s.canvas);
        scene.Draw(cv);
        // Ten units across the canvas, the world's origin in its middle.
        const int32_t unit = s.canvas / 10, mid = s.canvas / 2;
        const int32_t x = mid + static_cast<int32_t>(s.x * static_cast<float>(unit));
        EXPECT_EQ(cv.Pixel(x, mid - unit / 2), s.far);
        EXPECT_EQ(cv.Pixel(x, mid + unit / 2), s.nearHalf);
        if (s.oldPlaceIsSky) {
            // In the dim the reference is taken from the canvas's corner, where no desk reaches,
            // so the test does not fix how the sky darkens.
            const uint32_t dimmedSky = s.light < 1 ? cv.Pixel(1, 1) : sky;
            // World x -1.5 was under the desk at its first place, x -2 to 2, and is free once the
            // desk has moved to cover 0 to 4. A leftover from the kept ground would show here.
            EXPECT_EQ(cv.Pixel(mid - unit * 3 / 2, mid - unit / 2), dimmedSky) << "its old place";
        }
        ASSERT_EQ(scene.drawn().size(), 1u);
        EXPECT_TRUE(scene.drawn()[0].pictured);
    }
    // The screen size is shared state and the last step left it at 120.
    UIRoot::SetScreenSize(100, 100);
}

namespace {
// Each picture a gradient over its size; a file that says "see-through" gives half-covering pixels.
class GradientDecoder : public PictureDecoder {
public:
    std::optional<Picture> Decode(const std::string& bytes, const std::string&, int32_t w, int32_t h) override {
        // Unlike the decoder above, this one looks at the file's bytes, but only to choose the
        // alpha for the whole picture.
        const uint32_t alpha = bytes.find("see-through") != std::string::npos ? 0x80u : 0xffu;
        Picture p{w, h, {}};
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                p.pixels.push_back(static_cast<uint32_t>(x * 255 / w) | static_cast<uint32_t>(y * 255 / h) << 8 |
                                   0x40u << 16 | alpha << 24);
        return p;
    }
};
}  // namespace

// Each step is drawn twice: by a renderer that has lived through all the steps before, and by a
// new one with nothing to reuse. The two canvases must agree to the pixel, so any saving in
// redrawing is held to the result of a full draw.
TEST_F(SceneRendererTest, TheGroundDrawnAgainFromWhatItKeptIsTheGroundDrawnAfresh) {
    UIRoot::SetScreenSize(120, 120);
    // Looking down at a slant, so that each picture is laid through the perspective.
    AddTemplate("Scenes/Slant", R"({"name": "world", "children": [
        {"name": "Main Camera", "tag": "MainCamera", "pos": [0, 12, -9], "euler": [55, 0, 0],
         "components": [{"type": "Camera", "props": {"fieldOfView": 60}}]},
        {"name": "floor"}, {"name": "zone", "pos": [-1, 0, 1]}, {"name": "desk", "pos": [2, 0, -2]},
        {"name": "plate", "pos": [-3, 0, -3]}]})");
    RegisterRenderTypes();
    ASSERT_NE(TemplateLibrary::Instantiate("Scenes/Slant"), nullptr);
    Frames(1);
    GameObject* camera = GameObject::FindInScene("Main Camera");
    ASSERT_NE(camera, nullptr);
    fs->CreateDirectories("/pics/scene");
    for (const char* name : {"floor", "desk", "plate"})
        fs->WriteAll(std::string("/pics/scene/") + name + ".svg", R"(<svg viewBox="0 0 40 40"></svg>)");
    // The zone's pixels let the floor through, so painting it again over its own earlier image
    // would darken or tint it. What lies below has to be restored first.
    fs->WriteAll("/pics/scene/zone.svg", R"(<svg viewBox="0 0 40 20"><!-- see-through --></svg>)");
    PictureBook book(*fs, "/pics", std::make_unique<GradientDecoder>());
    LookTable looks;
    // What the world holds at a step: where the camera is, how far the desk's bar is, the zone's turn, the light.
    float cameraX = 0.0f, progress = 0.2f, zoneYaw = 30.0f, light = 1.0f, deskX = 2.0f;
    // Captures the variables by reference and serves both renderers, so a step's change reaches
    // both at the same time and they always describe the same world.
    auto describe = [&](const GameObject* go, SceneDrawing& d) {
        const std::string& n = go->name();
        if (n != "floor" && n != "zone" && n != "desk" && n != "plate") return false;
        d.centre = go->transform()->position();
        d.picture = "scene/" + n;
        d.size = n == "floor" ? Vector3(20, 0, 20) : n == "zone" ? Vector3(6, 0, 4) : Vector3(2, 0, 1.5f);
        if (n == "zone") d.yaw = zoneYaw;
        if (n == "desk") {
            // The desk is moved through its description alone and its object's transform stays
            // put, so the kept ground must follow what is described and not just the transform.
            d.centre.x = deskX;
            d.progress = progress;
            d.yaw = 15.0f;
        }
        return true;
    };
    // Lives outside the loop on purpose, because what it carries over from one step to the next is
    // what the test examines.
    SceneRenderer kept(looks);
    kept.pictures = &book;
    kept.describe = describe;
    kept.daylight = [&] { return light; };
    // A step is a change to the shared variables. Changes add up: the camera stays where a step
    // put it and the light stays dim to the end.
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The order mixes small changes with large ones and with none. A bar that fills touches a
    // small area, a moving camera touches everything, and a bar filling right after a move checks
    // that the kept ground was renewed for the new view.
    const Step steps[] = {
        {"the first frame", [] {}},
        {"nothing changed", [] {}},
        {"the desk's bar fills", [&] { progress = 0.5f; }},
        {"and fills again", [&] { progress = 0.8f; }},
        {"the camera moves", [&] { cameraX = 0.5f; }},
        {"and moves on", [&] { cameraX = 1.0f; }},
        {"and stops", [] {}},
        {"the bar fills after the move", [&] { progress = 0.9f; }},
        {"the desk moves alone", [&] { deskX = 2.5f; }},
        {"and stays", [] {}},
        {"the zone under the desk turns", [&] { zoneYaw = 40.0f; }},
        {"the bar fills once more", [&] { progress = 0.3f; }},
        {"the light dims", [&] { light = 0.6f; }},
        {"the bar fills in the dim", [&] { progress = 0.7f; }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        // Set in every step, from the same variable, so steps without a camera change write the
        // same position again.
        camera->transform()->SetPosition(Vector3(cameraX, 12, -9));
        Canvas drawn(120, 120);
        kept.Draw(drawn);
        SceneRenderer fresh(looks);
        fresh.pictures = &book;
        fresh.describe = describe;
        fresh.daylight = [&] { return light; };
        Canvas expected(120, 120);
        fresh.Draw(expected);
        // Floor, zone, desk and plate must be listed even when the ground is reused, since the
        // list has to describe the frame and not just what was painted anew.
        ASSERT_EQ(kept.drawn().size(), 4u);
        for (size_t i = 0; i < kept.drawn().size(); ++i) {
            // Compared by index, so the order of drawing has to agree as well as the places.
            EXPECT_EQ(kept.drawn()[i].rect, fresh.drawn()[i].rect) << i;
            EXPECT_TRUE(kept.drawn()[i].pictured) << i;
        }
        // No tolerance: a single pixel off by one level counts as a difference.
        size_t differ = 0;
        for (int32_t y = 0; y < 120; ++y)
            for (int32_t x = 0; x < 120; ++x) differ += drawn.Pixel(x, y) != expected.Pixel(x, y);
        EXPECT_EQ(differ, 0u) << "pixels unlike the fresh drawing";
    }
    // Puts the shared screen size back after the 120 used here.
    UIRoot::SetScreenSize(100, 100);
}

// The shape is 10 wide at row 5 and 30 wide at row 35. Row 16 tells perspective from plain
// stretching: stretched evenly, the picture's middle would fall on row 20 and row 16 would still
// show the far half, red on the left, whereas here it already shows green.
TEST(CanvasTest, APictureSeenInPerspectiveFillsItsShapeAndNothingBesideIt) {
    // Two by two: red, blue over green, white, laid on a shape narrower at its far (top) edge.
    const Picture p{2, 2, {0xff0000ffu, 0xffff0000u, 0xff00ff00u, 0xffffffffu}};
    const PixelPoint trapezoid[4] = {{15, 5}, {25, 5}, {35, 35}, {5, 35}};
    Canvas cv(40, 40);
    cv.Clear(kBlack);
    cv.DrawPictureOnQuad(p, trapezoid, Color::White(), cv.bounds());
    struct Case {
        int x, y;
        uint32_t expected;
    };
    // The far edge is a third as wide, so three times as far: the far half takes rows 5 to 12.5 alone,
    // and a row above the middle already shows the near half.
    for (const Case c :
         {Case{18, 7, 0xff0000ffu}, Case{22, 7, 0xffff0000u}, Case{10, 33, 0xff00ff00u}, Case{30, 33, 0xffffffffu},
          Case{17, 16, 0xff00ff00u}, Case{12, 7, 0xff000000u}, Case{28, 7, 0xff000000u}, Case{3, 33, 0xff000000u},
          Case{37, 33, 0xff000000u}, Case{20, 37, 0xff000000u}, Case{20, 3, 0xff000000u}})
        EXPECT_EQ(cv.Pixel(c.x, c.y), c.expected) << c.x << "," << c.y;
    // Each row is filled between the slanted edges, without a gap.
    for (int y = 6; y < 34; ++y) {
        // Half the shape's width at the centre of the row, growing from 5 at the top to 15 at the
        // bottom.
        const float half = 5.0f + 10.0f * (static_cast<float>(y) + 0.5f - 5.0f) / 30.0f;
        // The range leaves out the border pixels, whose centres lie close to the slanted edge. Row
        // 20 has a half width of about 10.17, so columns 11 to 28 must be filled.
        for (int x = static_cast<int>(std::ceil(20.0f - half + 0.5f)); x < static_cast<int>(20.0f + half - 0.5f); ++x)
            ASSERT_NE(cv.Pixel(x, y), 0xff000000u) << x << "," << y;
    }
    // Clipped to a rectangle, nothing is drawn outside it.
    Canvas clipped(40, 40);
    clipped.Clear(kBlack);
    // The clip ends at column 20 and row 20. The three probes lie inside it, to its right and
    // below it, and all three would be coloured without the clip.
    clipped.DrawPictureOnQuad(p, trapezoid, Color::White(), {0, 0, 20, 20});
    EXPECT_EQ(clipped.Pixel(18, 7), 0xff0000ffu);
    EXPECT_EQ(clipped.Pixel(22, 7), 0xff000000u);
    EXPECT_EQ(clipped.Pixel(10, 33), 0xff000000u);
}

class LabelColourTest : public UITest {};

// The same dark grey code is drawn on a dark and on a light panel. On navy it must be made lighter
// to be readable, and on cream, where it already stands out, it must keep its exact value.
TEST_F(LabelColourTest, CodedTextColoursForLightPanelsAreLiftedToReadOnDarkOnesAndKeptOnLightOnes) {
    UIRoot::SetScreenSize(200, 200);
    AddTemplate(
        "UI/Coded",
        R"({"name": "UIRoot", "components": [{"type": "UIRoot", "props": {"manualHeight": 200}}, {"type": "UIPanel"}],
      "children": [
        {"name": "navy", "pos": [0, 50], "components": [{"type": "UISprite", "props": {"spriteName": "navy", "size": [200, 60]}}],
         "children": [{"name": "text", "components": [{"type": "UILabel", "props": {"text": "[3a3a3a]AB[-]", "size": [80, 20], "fontSize": 20, "depth": 2}}]}]},
        {"name": "cream", "pos": [0, -50], "components": [{"type": "UISprite", "props": {"spriteName": "cream", "size": [200, 60]}}],
         "children": [{"name": "text", "components": [{"type": "UILabel", "props": {"text": "[3a3a3a]AB[-]", "size": [80, 20], "fontSize": 20, "depth": 2}}]}]}]})");
    ASSERT_NE(TemplateLibrary::Instantiate("UI/Coded"), nullptr);
    Frames(1);
    LookTable looks;
    ASSERT_TRUE(looks.Parse(R"({"sprites": {"navy": {"fill": "24466B"}, "cream": {"fill": "F3EAD7"}}})"));
    BlockGlyphSource glyphs;
    Canvas cv(200, 200);
    UIRenderer(looks, glyphs).Draw(cv);
    // Relative luminance as WCAG defines it: each channel is turned from sRGB into linear light
    // and weighted by how bright it looks. The raw channel values would misjudge dark colours.
    auto lum = [](const Color& c) {
        auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    };
    // The first glyph's block sits just left of each label's centre: x 90..100, rows 40..60 and 140..160.
    const Color onNavy = cv.PixelColor(94, 50), navy = cv.PixelColor(10, 50);
    // The text goes on top of the fraction, so the ratio is large only if it became lighter than
    // the panel. As coded, 3a3a3a has a luminance of about 0.04 and the navy about 0.06, nearly no
    // contrast. To reach the 4.5 that WCAG asks of normal text, the lifted colour needs a
    // luminance of about 0.44.
    const float contrast = (lum(onNavy) + 0.05f) / (lum(navy) + 0.05f);
    EXPECT_GE(contrast, 4.5f) << "the dark code on the navy panel";
    EXPECT_EQ(cv.Pixel(94, 150), 0xff3a3a3au) << "the dark code on the cream panel is the code's own colour";
}
