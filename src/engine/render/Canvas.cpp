#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
uint32_t Channel(float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    const int32_t x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int32_t x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

void ScreenBounds::Add(float x, float y) {
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
}

PixelRect ScreenBounds::ToPixels(int32_t canvasHeight, int32_t minSize) const {
    if (x1 < x0 || y1 < y0) return {};
    const int32_t left = static_cast<int32_t>(std::floor(x0)), right = static_cast<int32_t>(std::ceil(x1));
    const int32_t top = canvasHeight - static_cast<int32_t>(std::ceil(y1));
    const int32_t bottom = canvasHeight - static_cast<int32_t>(std::floor(y0));
    return {left, top, std::max(right - left, minSize), std::max(bottom - top, minSize)};
}

Canvas::Canvas(int32_t width, int32_t height) { Resize(width, height); }

void Canvas::Resize(int32_t width, int32_t height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0xff000000u);
}

void Canvas::Clear(const Color& c) {
    const uint32_t p = Channel(c.r) | Channel(c.g) << 8 | Channel(c.b) << 16 | 0xff000000u;
    std::fill(pixels_.begin(), pixels_.end(), p);
}

void Canvas::FillRect(const PixelRect& r, const Color& c, const PixelRect& clip) {
    const PixelRect d = r.Intersect(clip).Intersect(bounds());
    if (d.empty()) return;
    const uint32_t cr = Channel(c.r), cg = Channel(c.g), cb = Channel(c.b), ca = Channel(c.a);
    if (ca == 0) return;
    for (int32_t y = d.y; y < d.y + d.h; ++y) {
        uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
        for (int32_t x = d.x; x < d.x + d.w; ++x) Blend(row[x], cr, cg, cb, ca);
    }
}

void Canvas::StrokeRect(const PixelRect& r, const Color& c, int32_t t, const PixelRect& clip) {
    if (r.empty() || t <= 0) return;
    t = std::min({t, (r.w + 1) / 2, (r.h + 1) / 2});
    FillRect({r.x, r.y, r.w, t}, c, clip);
    FillRect({r.x, r.y + r.h - t, r.w, t}, c, clip);
    FillRect({r.x, r.y + t, t, r.h - 2 * t}, c, clip);
    FillRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c, clip);
}

void Canvas::FillEllipse(const PixelRect& r, const Color& c, const PixelRect& clip) {
    const PixelRect d = r.Intersect(clip).Intersect(bounds());
    if (d.empty()) return;
    const uint32_t cr = Channel(c.r), cg = Channel(c.g), cb = Channel(c.b), ca = Channel(c.a);
    const float cx = static_cast<float>(r.x) + static_cast<float>(r.w) * 0.5f;
    const float cy = static_cast<float>(r.y) + static_cast<float>(r.h) * 0.5f;
    const float rx = static_cast<float>(r.w) * 0.5f, ry = static_cast<float>(r.h) * 0.5f;
    for (int32_t y = d.y; y < d.y + d.h; ++y) {
        const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
        uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
        for (int32_t x = d.x; x < d.x + d.w; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            if (dx * dx + dy * dy <= 1.0f) Blend(row[x], cr, cg, cb, ca);
        }
    }
}

void Canvas::DrawMask(int32_t x, int32_t y, const CoverageMask& m, const Color& c, const PixelRect& clip) {
    const PixelRect d = PixelRect{x, y, m.width, m.height}.Intersect(clip).Intersect(bounds());
    if (d.empty() || m.alpha.size() < static_cast<size_t>(m.width) * static_cast<size_t>(m.height)) return;
    const uint32_t cr = Channel(c.r), cg = Channel(c.g), cb = Channel(c.b), ca = Channel(c.a);
    for (int32_t py = d.y; py < d.y + d.h; ++py) {
        uint32_t* row = pixels_.data() + static_cast<size_t>(py) * width_;
        const uint8_t* src = m.alpha.data() + static_cast<size_t>(py - y) * m.width;
        for (int32_t px = d.x; px < d.x + d.w; ++px) {
            const uint32_t cov = src[px - x];
            if (cov) Blend(row[px], cr, cg, cb, (cov * ca + 127) / 255);
        }
    }
}

namespace {
// Where destination offset `d` (0..dst) samples the source (0..src) when `b` source
// pixels at each end map to `db` destination pixels and the middle stretches.
int32_t SliceSample(int32_t d, int32_t dst, int32_t src, int32_t b, int32_t db) {
    if (db > 0 && d < db) return std::min(src - 1, d * b / db);
    if (db > 0 && d >= dst - db) return std::clamp(src - b + (d - (dst - db)) * b / db, 0, src - 1);
    const int32_t midDst = dst - 2 * db, midSrc = src - 2 * b;
    if (midDst <= 0 || midSrc <= 0) return std::clamp(b, 0, src - 1);
    return std::clamp(b + static_cast<int32_t>((static_cast<int64_t>(d - db) * midSrc * 2 + midSrc) / (2 * midDst)), 0,
                      src - 1);
}
}  // namespace

void Canvas::DrawPicture(const Picture& p, const PixelRect& r, int32_t border, const Color& tint,
                         const PixelRect& clip) {
    const PixelRect d = r.Intersect(clip).Intersect(bounds());
    if (d.empty() || p.width <= 0 || p.height <= 0 ||
        p.pixels.size() < static_cast<size_t>(p.width) * static_cast<size_t>(p.height))
        return;
    const int32_t bx = std::clamp(border, 0, p.width / 2), by = std::clamp(border, 0, p.height / 2);
    // The border keeps its size, but never more than half the rectangle.
    const int32_t dbx = std::min(bx, r.w / 2), dby = std::min(by, r.h / 2);
    const uint32_t tr = Channel(tint.r), tg = Channel(tint.g), tb = Channel(tint.b), ta = Channel(tint.a);
    std::vector<int32_t> cols(static_cast<size_t>(d.w));
    for (int32_t x = 0; x < d.w; ++x) {
        const int32_t off = d.x + x - r.x;
        cols[static_cast<size_t>(x)] = border > 0
            ? SliceSample(off, r.w, p.width, bx, dbx)
            : std::min(p.width - 1, static_cast<int32_t>(static_cast<int64_t>(off) * p.width / r.w));
    }
    const bool plain = tr == 255 && tg == 255 && tb == 255 && ta == 255;
    for (int32_t y = d.y; y < d.y + d.h; ++y) {
        const int32_t off = y - r.y;
        const int32_t sy = border > 0
            ? SliceSample(off, r.h, p.height, by, dby)
            : std::min(p.height - 1, static_cast<int32_t>(static_cast<int64_t>(off) * p.height / r.h));
        const uint32_t* src = p.pixels.data() + static_cast<size_t>(sy) * p.width;
        uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
        if (plain) {
            // Untinted, the picture's own pixels: no channel to scale.
            for (int32_t x = 0; x < d.w; ++x) BlendPacked(row[d.x + x], src[cols[static_cast<size_t>(x)]]);
            continue;
        }
        for (int32_t x = 0; x < d.w; ++x) {
            const uint32_t s = src[cols[static_cast<size_t>(x)]];
            const uint32_t a = ((s >> 24) * ta + 127) / 255;
            if (a == 0) continue;
            Blend(row[d.x + x], ((s & 0xff) * tr + 127) / 255, ((s >> 8 & 0xff) * tg + 127) / 255,
                  ((s >> 16 & 0xff) * tb + 127) / 255, a);
        }
    }
}

namespace {
// Narrows [lo, hi] to where k * x + m >= 0; false when nothing is left.
bool KeepNonNegative(double k, double m, double& lo, double& hi) {
    if (std::fabs(k) < 1e-12) return m >= 0.0;
    const double at = -m / k;
    if (k > 0.0) lo = std::max(lo, at);
    else hi = std::min(hi, at);
    return lo <= hi;
}
}  // namespace

Picture Canvas::LayOnQuad(const Picture& p, const PixelPoint (&q)[4], const Color& tint, const PixelRect& within,
                          PixelRect& at) {
    at = {};
    if (p.width <= 0 || p.height <= 0 || p.pixels.size() < static_cast<size_t>(p.width) * static_cast<size_t>(p.height))
        return {};
    // The projective map of the unit square onto the shape, (u, v) -> (x, y), then its inverse.
    const double x0 = q[0].x, y0 = q[0].y, x1 = q[1].x, y1 = q[1].y, x2 = q[2].x, y2 = q[2].y, x3 = q[3].x, y3 = q[3].y;
    const double dx1 = x1 - x2, dx2 = x3 - x2, dx3 = x0 - x1 + x2 - x3;
    const double dy1 = y1 - y2, dy2 = y3 - y2, dy3 = y0 - y1 + y2 - y3;
    const double den = dx1 * dy2 - dx2 * dy1;
    if (std::fabs(den) < 1e-9) return {};
    const double g = (dx3 * dy2 - dx2 * dy3) / den, h = (dx1 * dy3 - dx3 * dy1) / den;
    const double a = x1 - x0 + g * x1, b = x3 - x0 + h * x3, c = x0;
    const double d = y1 - y0 + g * y1, e = y3 - y0 + h * y3, f = y0;
    // The adjugate of [[a b c] [d e f] [g h 1]] maps (x, y, 1) back to (u, v, w) up to scale.
    const double A = e - f * h, B = c * h - b, C = b * f - c * e;
    const double D = f * g - d, E = a - c * g, F = c * d - a * f;
    const double G = d * h - e * g, H = b * g - a * h, I = a * e - b * d;
    if (std::fabs(I) < 1e-12 && std::fabs(G) < 1e-12 && std::fabs(H) < 1e-12) return {};
    ScreenBounds box;
    for (const PixelPoint& pt : q) box.Add(pt.x, pt.y);
    const PixelRect r{static_cast<int32_t>(std::floor(box.x0)), static_cast<int32_t>(std::floor(box.y0)),
                      static_cast<int32_t>(std::ceil(box.x1)) - static_cast<int32_t>(std::floor(box.x0)),
                      static_cast<int32_t>(std::ceil(box.y1)) - static_cast<int32_t>(std::floor(box.y0))};
    const PixelRect dst = r.Intersect(within);
    if (dst.empty()) return {};
    Picture out{dst.w, dst.h, std::vector<uint32_t>(static_cast<size_t>(dst.w) * static_cast<size_t>(dst.h), 0u)};
    at = dst;
    // w keeps one sign inside the shape (no point of it lies at infinity): that of its middle.
    const double mx = (x0 + x1 + x2 + x3) * 0.25, my = (y0 + y1 + y2 + y3) * 0.25;
    const double sw = G * mx + H * my + I < 0.0 ? -1.0 : 1.0;
    const uint32_t tr = Channel(tint.r), tg = Channel(tint.g), tb = Channel(tint.b), ta = Channel(tint.a);
    const bool plain = tr == 255 && tg == 255 && tb == 255 && ta == 255;
    const double pw = p.width, ph = p.height;
    for (int32_t y = dst.y; y < dst.y + dst.h; ++y) {
        const double py = y + 0.5;
        // u, v and w along the row are k * x + m; each of 0 <= u < 1, 0 <= v < 1 and w > 0,
        // times w's sign, is one such line kept at or above zero: their common span is the
        // row's part of the shape, found once so that no pixel outside it is visited.
        const double mu = B * py + C, mv = E * py + F, mw = H * py + I;
        double lo = dst.x + 0.5, hi = dst.x + dst.w - 0.5;
        if (!KeepNonNegative(sw * G, sw * mw, lo, hi) || !KeepNonNegative(sw * A, sw * mu, lo, hi) ||
            !KeepNonNegative(sw * (G - A), sw * (mw - mu), lo, hi) || !KeepNonNegative(sw * D, sw * mv, lo, hi) ||
            !KeepNonNegative(sw * (G - D), sw * (mw - mv), lo, hi))
            continue;
        // One pixel of slack each side: the exact test below decides the edge pixels.
        const int32_t xa = std::max(dst.x, static_cast<int32_t>(std::floor(lo - 0.5)) - 1);
        const int32_t xb = std::min(dst.x + dst.w - 1, static_cast<int32_t>(std::ceil(hi - 0.5)) + 1);
        uint32_t* row = out.pixels.data() + static_cast<size_t>(y - dst.y) * dst.w;
        for (int32_t x = xa; x <= xb; ++x) {
            const double px = x + 0.5;
            const double w = G * px + mw;
            if (std::fabs(w) < 1e-12) continue;
            const double inv = 1.0 / w;
            const double u = (A * px + mu) * inv, v = (D * px + mv) * inv;
            if (u < 0.0 || v < 0.0 || u >= 1.0 || v >= 1.0) continue;
            const auto sx = std::min(p.width - 1, static_cast<int32_t>(u * pw));
            const auto sy = std::min(p.height - 1, static_cast<int32_t>(v * ph));
            const uint32_t s = p.pixels[static_cast<size_t>(sy) * p.width + sx];
            row[x - dst.x] = plain ? s
                                   : ((s & 0xff) * tr + 127) / 255 | ((s >> 8 & 0xff) * tg + 127) / 255 << 8 |
                    ((s >> 16 & 0xff) * tb + 127) / 255 << 16 | ((s >> 24) * ta + 127) / 255 << 24;
        }
    }
    return out;
}

void Canvas::DrawPictureOnQuad(const Picture& p, const PixelPoint (&q)[4], const Color& tint, const PixelRect& clip) {
    PixelRect at;
    const Picture laid = LayOnQuad(p, q, tint, clip.Intersect(bounds()), at);
    if (!at.empty()) DrawPicture(laid, at, 0, Color::White(), clip);
}

uint32_t Canvas::Pixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

Color Canvas::PixelColor(int32_t x, int32_t y) const {
    const uint32_t p = Pixel(x, y);
    return {static_cast<float>(p & 0xff) / 255.0f, static_cast<float>(p >> 8 & 0xff) / 255.0f,
            static_cast<float>(p >> 16 & 0xff) / 255.0f, static_cast<float>(p >> 24 & 0xff) / 255.0f};
}

std::vector<uint8_t> Canvas::RgbaBytes() const {
    std::vector<uint8_t> out(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const uint32_t p = pixels_[i];
        out[i * 4] = static_cast<uint8_t>(p);
        out[i * 4 + 1] = static_cast<uint8_t>(p >> 8);
        out[i * 4 + 2] = static_cast<uint8_t>(p >> 16);
        out[i * 4 + 3] = static_cast<uint8_t>(p >> 24);
    }
    return out;
}

}  // namespace engine
