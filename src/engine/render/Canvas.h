#pragma once
// A picture in memory: RGBA pixels, row 0 at the top, drawn with flat fills,
// outlines and coverage masks (text), every call clipped to a rectangle. The
// window shows it and screenshots write it, so tests can read what a player sees.
#include "engine/core/Color.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Pixels from the picture's top-left corner; right and bottom are exclusive.
struct PixelRect {
    int32_t x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    PixelRect Intersect(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

// The box around screen points (pixels from the bottom-left, y up), as canvas pixels.
struct ScreenBounds {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    void Add(float x, float y);
    // Rows counted from the top; at least `minSize` pixels each way.
    PixelRect ToPixels(int32_t canvasHeight, int32_t minSize = 0) const;
};

// A point on the canvas in pixels from its top-left corner; fractions are kept.
struct PixelPoint {
    float x = 0, y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// Coverage 0..255 per pixel, row by row (a glyph run's shape).
struct CoverageMask {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> alpha;
};

// Pixels of a picture, packed as the canvas packs them (0xAABBGGRR), row 0 at the top;
// colours are not premultiplied.
struct Picture {
    int32_t width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

class Canvas {
public:
    Canvas(int32_t width = 1, int32_t height = 1);

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    PixelRect bounds() const { return {0, 0, width_, height_}; }
    void Resize(int32_t width, int32_t height);

    void Clear(const Color& c);
    // Alpha-blends a colour over the rectangle's pixels within the clip.
    void FillRect(const PixelRect& r, const Color& c, const PixelRect& clip);
    // A frame `thickness` pixels wide just inside the rectangle.
    void StrokeRect(const PixelRect& r, const Color& c, int32_t thickness, const PixelRect& clip);
    // A filled ellipse inside the rectangle.
    void FillEllipse(const PixelRect& r, const Color& c, const PixelRect& clip);
    // The mask's coverage times the colour's alpha, with its top-left corner at x, y.
    void DrawMask(int32_t x, int32_t y, const CoverageMask& m, const Color& c, const PixelRect& clip);

    // The picture stretched over the rectangle (nearest pixel), its pixels times the tint.
    // `border` pixels of the picture at each edge are kept unstretched (nine-slice),
    // shrunk to half the rectangle where it is smaller.
    void DrawPicture(const Picture& p, const PixelRect& r, int32_t border, const Color& tint, const PixelRect& clip);

    // The picture laid on a four-cornered shape (a turned rectangle on the ground seen through
    // a camera): the picture's top-left, top-right, bottom-right and bottom-left corners land
    // on the given points, and each pixel samples the picture through the plane's perspective
    // (nearest pixel), times the tint. A shape folded onto a line draws nothing.
    void DrawPictureOnQuad(const Picture& p, const PixelPoint (&corners)[4], const Color& tint, const PixelRect& clip);
    // The same picture laid on the shape once, to be drawn again 1:1 at `at` (DrawPicture with
    // no tint) as long as the shape stays put: its pixels times the tint, clear outside the
    // shape, over the part of the shape's box within `within`. Empty (and `at` empty) when
    // nothing of it shows.
    static Picture LayOnQuad(const Picture& p, const PixelPoint (&corners)[4], const Color& tint,
                             const PixelRect& within, PixelRect& at);

    // Packed 0xAABBGGRR: bytes R, G, B, A in memory order on a little-endian machine.
    uint32_t Pixel(int32_t x, int32_t y) const;
    Color PixelColor(int32_t x, int32_t y) const;
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    // The pixels as bytes R, G, B, A row by row.
    std::vector<uint8_t> RgbaBytes() const;

private:
    // A colour whose channels were already multiplied by its alpha (plus the rounding half:
    // red and blue in one word, see Over) over the pixel, `inv` being 255 minus the alpha.
    static uint32_t Over(uint32_t dst, uint32_t rbA, uint32_t gA, uint32_t inv);
    // One packed colour (0xAABBGGRR, not premultiplied) over `n` pixels in a row.
    static void BlendRun(uint32_t* dst, int32_t n, uint32_t s);
    void Blend(uint32_t& dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) const;
    // A packed picture pixel (0xAABBGGRR, not premultiplied) over the pixel.
    void BlendPacked(uint32_t& dst, uint32_t s) const;
    int32_t width_ = 1, height_ = 1;
    std::vector<uint32_t> pixels_;
    // A row's picture columns, as runs (column, pixels): kept to spare an allocation a picture.
    std::vector<std::pair<int32_t, int32_t>> runs_;
};

// Inline: every fill and picture calls them once a pixel.
//
// Each channel is (s * a + d * (255 - a) + 127) / 255. Red and blue share one word, a
// 16-bit field each (no field passes 255 * 255 + 127, so none carries into the next), and
// x / 255 is (x + 1 + (x >> 8)) >> 8 for every x below 65535: exact, with no division.
inline uint32_t Canvas::Over(uint32_t dst, uint32_t rbA, uint32_t gA, uint32_t inv) {
    uint32_t rb = rbA + (dst & 0x00ff00ffu) * inv;
    uint32_t g = gA + (dst >> 8 & 0xffu) * inv;
    rb = (rb + 0x00010001u + (rb >> 8 & 0x00ff00ffu)) >> 8 & 0x00ff00ffu;
    g = (g + 1u + (g >> 8)) >> 8;
    return rb | g << 8 | 0xff000000u;
}

inline void Canvas::Blend(uint32_t& dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) const {
    if (a == 0) return;
    if (a >= 255) {
        dst = r | g << 8 | b << 16 | 0xff000000u;
        return;
    }
    dst = Over(dst, (r | b << 16) * a + 0x007f007fu, g * a + 0x7fu, 255 - a);
}

inline void Canvas::BlendPacked(uint32_t& dst, uint32_t s) const {
    const uint32_t a = s >> 24;
    if (a == 0) return;
    if (a == 255) {
        dst = s;
        return;
    }
    dst = Over(dst, (s & 0x00ff00ffu) * a + 0x007f007fu, (s >> 8 & 0xffu) * a + 0x7fu, 255 - a);
}

}  // namespace engine
