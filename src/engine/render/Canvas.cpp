#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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
    const uint32_t s = Channel(c.r) | Channel(c.g) << 8 | Channel(c.b) << 16 | Channel(c.a) << 24;
    for (int32_t y = d.y; y < d.y + d.h; ++y) BlendRun(pixels_.data() + static_cast<size_t>(y) * width_ + d.x, d.w, s);
}

void Canvas::BlendRun(uint32_t* dst, int32_t n, uint32_t s) {
    const uint32_t a = s >> 24;
    if (a == 0 || n <= 0) return;
    if (a == 255) {
        std::fill(dst, dst + n, s);
        return;
    }
    const uint32_t rbA = (s & 0x00ff00ffu) * a + 0x007f007fu, gA = (s >> 8 & 0xffu) * a + 0x7fu, inv = 255 - a;
    for (int32_t i = 0; i < n; ++i) dst[i] = Over(dst[i], rbA, gA, inv);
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
    const uint32_t s = Channel(c.r) | Channel(c.g) << 8 | Channel(c.b) << 16 | Channel(c.a) << 24;
    if (s >> 24 == 0) return;
    const float cx = static_cast<float>(r.x) + static_cast<float>(r.w) * 0.5f;
    const float cy = static_cast<float>(r.y) + static_cast<float>(r.h) * 0.5f;
    const float rx = static_cast<float>(r.w) * 0.5f, ry = static_cast<float>(r.h) * 0.5f;
    for (int32_t y = d.y; y < d.y + d.h; ++y) {
        const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
        uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
        for (int32_t x = d.x; x < d.x + d.w; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            if (dx * dx + dy * dy <= 1.0f) BlendPacked(row[x], s);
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

namespace {
#if defined(__x86_64__)
int32_t BlendRowAvx2(uint32_t* row, const uint32_t* src, const int32_t* from, int32_t n, const uint32_t (&tint)[4],
                     bool& covered);
#endif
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
    const bool plain = tr == 255 && tg == 255 && tb == 255 && ta == 255;
    // Stretched, a picture pixel covers a run of the row: each run is tinted and blended as one colour.
    runs_.clear();
    for (int32_t x = 0; x < d.w; ++x) {
        const int32_t off = d.x + x - r.x;
        const int32_t col = border > 0
            ? SliceSample(off, r.w, p.width, bx, dbx)
            : std::min(p.width - 1, static_cast<int32_t>(static_cast<int64_t>(off) * p.width / r.w));
        if (runs_.empty() || runs_.back().first != col) runs_.emplace_back(col, 0);
        ++runs_.back().second;
    }
    auto tinted = [&](uint32_t s) {
        return ((s & 0xff) * tr + 127) / 255 | ((s >> 8 & 0xff) * tg + 127) / 255 << 8 |
            ((s >> 16 & 0xff) * tb + 127) / 255 << 16 | ((s >> 24) * ta + 127) / 255 << 24;
    };
    auto sampleRow = [&](int32_t y) {
        const int32_t off = y - r.y;
        return border > 0 ? SliceSample(off, r.h, p.height, by, dby)
                          : std::min(p.height - 1, static_cast<int32_t>(static_cast<int64_t>(off) * p.height / r.h));
    };
#if defined(__x86_64__)
    // Drawn about the size it was decoded at (an icon, a button), a picture pixel is a run of one
    // or two: eight pixels a step then, with the same operations. Long runs (a stretched panel)
    // are filled a run at a time below.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && d.w >= 16 && static_cast<size_t>(d.w) < 4 * runs_.size()) {
        std::vector<int32_t> cols, at(static_cast<size_t>(d.w));
        cols.reserve(static_cast<size_t>(d.w));
        for (const auto& [col, n] : runs_) cols.insert(cols.end(), static_cast<size_t>(n), col);
        const uint32_t channels[4] = {tr, tg, tb, ta};
        for (int32_t y = d.y; y < d.y + d.h; ++y) {
            const int32_t base = sampleRow(y) * p.width;
            for (size_t i = 0; i < at.size(); ++i) at[i] = base + cols[i];
            uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_ + d.x;
            bool covered = true;
            for (int32_t i = BlendRowAvx2(row, p.pixels.data(), at.data(), d.w, channels, covered); i < d.w; ++i) {
                const uint32_t s = p.pixels[static_cast<size_t>(at[static_cast<size_t>(i)])];
                BlendPacked(row[i], plain ? s : tinted(s));
            }
        }
        return;
    }
#endif
    for (int32_t y = d.y; y < d.y + d.h; ++y) {
        const uint32_t* src = p.pixels.data() + static_cast<size_t>(sampleRow(y)) * p.width;
        uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_ + d.x;
        for (const auto& [col, n] : runs_) {
            if (n == 1) BlendPacked(*row, plain ? src[col] : tinted(src[col]));
            else BlendRun(row, n, plain ? src[col] : tinted(src[col]));
            row += n;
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

namespace {
// One row of the shape's inverse map: w, u times w and v times w are G, A and D times the
// pixel's x plus mw, mu and mv; the picture is pw x ph, the last column and row given.
struct RowMap {
    double G, A, D, mw, mu, mv, pw, ph;
    int32_t lastX, lastY, width;
};

// The picture pixel (row-major index, or -1 outside the shape) of pixels i..n-1 of a row from xa on.
void RowIndicesFrom(const RowMap& k, int32_t xa, int32_t i, int32_t n, int32_t* at) {
    for (; i < n; ++i) {
        const double px = (xa + i) + 0.5;
        const double w = k.G * px + k.mw;
        const double inv = 1.0 / w;
        const double u = (k.A * px + k.mu) * inv, v = (k.D * px + k.mv) * inv;
        const bool inside = std::fabs(w) >= 1e-12 && u >= 0.0 && v >= 0.0 && u < 1.0 && v < 1.0;
        const int32_t sx = std::min(k.lastX, static_cast<int32_t>((inside ? u : 0.0) * k.pw));
        const int32_t sy = std::min(k.lastY, static_cast<int32_t>((inside ? v : 0.0) * k.ph));
        at[i] = inside ? sy * k.width + sx : -1;
    }
}

#if defined(__x86_64__)
// Several pixels a step, with the very operations of the one-pixel step above, so the same
// pixels come out: the truncated sample is capped in doubles (the same as capping the truncated
// integer, the sample being at least 0), and the index is exact in a double.
int32_t RowIndicesSse2(const RowMap& k, int32_t xa, int32_t n, int32_t* at) {
    const __m128d G = _mm_set1_pd(k.G), A = _mm_set1_pd(k.A), D = _mm_set1_pd(k.D);
    const __m128d mw = _mm_set1_pd(k.mw), mu = _mm_set1_pd(k.mu), mv = _mm_set1_pd(k.mv);
    const __m128d one = _mm_set1_pd(1.0), zero = _mm_setzero_pd(), tiny = _mm_set1_pd(1e-12), none = _mm_set1_pd(-1.0);
    const __m128d noSign = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
    const __m128d pw = _mm_set1_pd(k.pw), ph = _mm_set1_pd(k.ph), lastX = _mm_set1_pd(k.lastX),
                  lastY = _mm_set1_pd(k.lastY), width = _mm_set1_pd(k.width), step = _mm_set1_pd(2.0);
    __m128d px = _mm_set_pd(xa + 1.5, xa + 0.5);
    int32_t i = 0;
    for (; i + 1 < n; i += 2, px = _mm_add_pd(px, step)) {
        const __m128d w = _mm_add_pd(_mm_mul_pd(G, px), mw);
        const __m128d inv = _mm_div_pd(one, w);
        const __m128d u = _mm_mul_pd(_mm_add_pd(_mm_mul_pd(A, px), mu), inv);
        const __m128d v = _mm_mul_pd(_mm_add_pd(_mm_mul_pd(D, px), mv), inv);
        __m128d inside = _mm_cmpge_pd(_mm_and_pd(w, noSign), tiny);
        inside = _mm_and_pd(inside, _mm_and_pd(_mm_cmpge_pd(u, zero), _mm_cmpge_pd(v, zero)));
        inside = _mm_and_pd(inside, _mm_and_pd(_mm_cmplt_pd(u, one), _mm_cmplt_pd(v, one)));
        const __m128d sx = _mm_cvtepi32_pd(_mm_cvttpd_epi32(_mm_min_pd(_mm_mul_pd(_mm_and_pd(inside, u), pw), lastX)));
        const __m128d sy = _mm_cvtepi32_pd(_mm_cvttpd_epi32(_mm_min_pd(_mm_mul_pd(_mm_and_pd(inside, v), ph), lastY)));
        const __m128d index = _mm_add_pd(_mm_mul_pd(sy, width), sx);
        const __m128d chosen = _mm_or_pd(_mm_and_pd(inside, index), _mm_andnot_pd(inside, none));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(at + i), _mm_cvttpd_epi32(chosen));
    }
    return i;
}

__attribute__((target("avx2"))) int32_t RowIndicesAvx2(const RowMap& k, int32_t xa, int32_t n, int32_t* at) {
    const __m256d G = _mm256_set1_pd(k.G), A = _mm256_set1_pd(k.A), D = _mm256_set1_pd(k.D);
    const __m256d mw = _mm256_set1_pd(k.mw), mu = _mm256_set1_pd(k.mu), mv = _mm256_set1_pd(k.mv);
    const __m256d one = _mm256_set1_pd(1.0), zero = _mm256_setzero_pd(), tiny = _mm256_set1_pd(1e-12),
                  none = _mm256_set1_pd(-1.0);
    const __m256d noSign = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffffLL));
    const __m256d pw = _mm256_set1_pd(k.pw), ph = _mm256_set1_pd(k.ph), lastX = _mm256_set1_pd(k.lastX),
                  lastY = _mm256_set1_pd(k.lastY), width = _mm256_set1_pd(k.width), step = _mm256_set1_pd(4.0);
    __m256d px = _mm256_set_pd(xa + 3.5, xa + 2.5, xa + 1.5, xa + 0.5);
    int32_t i = 0;
    for (; i + 3 < n; i += 4, px = _mm256_add_pd(px, step)) {
        const __m256d w = _mm256_add_pd(_mm256_mul_pd(G, px), mw);
        const __m256d inv = _mm256_div_pd(one, w);
        const __m256d u = _mm256_mul_pd(_mm256_add_pd(_mm256_mul_pd(A, px), mu), inv);
        const __m256d v = _mm256_mul_pd(_mm256_add_pd(_mm256_mul_pd(D, px), mv), inv);
        __m256d inside = _mm256_cmp_pd(_mm256_and_pd(w, noSign), tiny, _CMP_GE_OQ);
        inside = _mm256_and_pd(inside,
                               _mm256_and_pd(_mm256_cmp_pd(u, zero, _CMP_GE_OQ), _mm256_cmp_pd(v, zero, _CMP_GE_OQ)));
        inside =
            _mm256_and_pd(inside, _mm256_and_pd(_mm256_cmp_pd(u, one, _CMP_LT_OQ), _mm256_cmp_pd(v, one, _CMP_LT_OQ)));
        const __m256d sx =
            _mm256_cvtepi32_pd(_mm256_cvttpd_epi32(_mm256_min_pd(_mm256_mul_pd(_mm256_and_pd(inside, u), pw), lastX)));
        const __m256d sy =
            _mm256_cvtepi32_pd(_mm256_cvttpd_epi32(_mm256_min_pd(_mm256_mul_pd(_mm256_and_pd(inside, v), ph), lastY)));
        const __m256d index = _mm256_add_pd(_mm256_mul_pd(sy, width), sx);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at + i),
                         _mm256_cvttpd_epi32(_mm256_blendv_pd(none, index, inside)));
    }
    return i;
}
#endif

void RowIndices(const RowMap& k, int32_t xa, int32_t n, int32_t* at) {
    int32_t i = 0;
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    i = avx2 ? RowIndicesAvx2(k, xa, n, at) : RowIndicesSse2(k, xa, n, at);
#endif
    RowIndicesFrom(k, xa, i, n, at);
}
}  // namespace

namespace {
// The picture's pixels on the shape, row by row: `row(y, x0, n, at, again)` for each row of the
// part of the shape's box within `within`, with the picture pixel (an index, or -1 for none) of
// each of the n canvas pixels from x0 on; `again` when the row just above was given the very
// same pixels (a magnified picture repeats its rows). False (and no row) when the shape shows nothing.
template <class Row>
bool QuadRows(const Picture& p, const PixelPoint (&q)[4], const PixelRect& within, PixelRect& dst, Row&& row) {
    dst = {};
    if (p.width <= 0 || p.height <= 0 || p.pixels.size() < static_cast<size_t>(p.width) * static_cast<size_t>(p.height))
        return false;
    // The projective map of the unit square onto the shape, (u, v) -> (x, y), then its inverse.
    const double x0 = q[0].x, y0 = q[0].y, x1 = q[1].x, y1 = q[1].y, x2 = q[2].x, y2 = q[2].y, x3 = q[3].x, y3 = q[3].y;
    const double dx1 = x1 - x2, dx2 = x3 - x2, dx3 = x0 - x1 + x2 - x3;
    const double dy1 = y1 - y2, dy2 = y3 - y2, dy3 = y0 - y1 + y2 - y3;
    const double den = dx1 * dy2 - dx2 * dy1;
    if (std::fabs(den) < 1e-9) return false;
    const double g = (dx3 * dy2 - dx2 * dy3) / den, h = (dx1 * dy3 - dx3 * dy1) / den;
    const double a = x1 - x0 + g * x1, b = x3 - x0 + h * x3, c = x0;
    const double d = y1 - y0 + g * y1, e = y3 - y0 + h * y3, f = y0;
    // The adjugate of [[a b c] [d e f] [g h 1]] maps (x, y, 1) back to (u, v, w) up to scale.
    const double A = e - f * h, B = c * h - b, C = b * f - c * e;
    const double D = f * g - d, E = a - c * g, F = c * d - a * f;
    const double G = d * h - e * g, H = b * g - a * h, I = a * e - b * d;
    if (std::fabs(I) < 1e-12 && std::fabs(G) < 1e-12 && std::fabs(H) < 1e-12) return false;
    ScreenBounds box;
    for (const PixelPoint& pt : q) box.Add(pt.x, pt.y);
    const PixelRect r{static_cast<int32_t>(std::floor(box.x0)), static_cast<int32_t>(std::floor(box.y0)),
                      static_cast<int32_t>(std::ceil(box.x1)) - static_cast<int32_t>(std::floor(box.x0)),
                      static_cast<int32_t>(std::ceil(box.y1)) - static_cast<int32_t>(std::floor(box.y0))};
    dst = r.Intersect(within);
    if (dst.empty()) {
        dst = {};
        return false;
    }
    // w keeps one sign inside the shape (no point of it lies at infinity): that of its middle.
    const double mx = (x0 + x1 + x2 + x3) * 0.25, my = (y0 + y1 + y2 + y3) * 0.25;
    const double sw = G * mx + H * my + I < 0.0 ? -1.0 : 1.0;
    const double pw = p.width, ph = p.height;
    const int32_t lastX = p.width - 1, lastY = p.height - 1;
    std::vector<int32_t> at(static_cast<size_t>(dst.w)), last(static_cast<size_t>(dst.w));
    int32_t lastRow = dst.y - 2, lastXa = 0, lastN = 0;
    // A shape whose sides lie along the canvas's rows and columns (the ground seen straight from
    // above) maps columns and rows apart: u is the same on every row and v on every column, and w
    // is the same everywhere. The columns' samples are then found once, with the very operations of
    // the general step (so the same pixels come out), and each row only adds its own.
    const bool separable = G == 0.0 && H == 0.0 && B == 0.0 && D == 0.0;
    std::vector<int32_t> columns;
    if (separable) {
        columns.resize(static_cast<size_t>(dst.w));
        // v held at 0: each column's index is its picture column, or -1 outside the shape.
        RowIndices(RowMap{G, A, 0.0, I, C, 0.0, pw, ph, lastX, lastY, p.width}, dst.x, dst.w, columns.data());
    }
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
        if (xb < xa) continue;
        const int32_t n = xb - xa + 1;
        if (separable) {
            const double v = mv * (1.0 / mw);
            const bool inside = std::fabs(mw) >= 1e-12 && v >= 0.0 && v < 1.0;
            const int32_t base = std::min(lastY, static_cast<int32_t>((inside ? v : 0.0) * ph)) * p.width;
            const int32_t* col = columns.data() + (xa - dst.x);
            for (int32_t i = 0; i < n; ++i) at[static_cast<size_t>(i)] = inside && col[i] >= 0 ? base + col[i] : -1;
        } else {
            const RowMap k{G, A, D, mw, mu, mv, pw, ph, lastX, lastY, p.width};
            RowIndices(k, xa, n, at.data());
        }
        const bool again =
            y == lastRow + 1 && xa == lastXa && n == lastN && std::equal(at.begin(), at.begin() + n, last.begin());
        if (!again) {
            std::copy(at.begin(), at.begin() + n, last.begin());
            lastXa = xa;
            lastN = n;
        }
        lastRow = y;
        row(y, xa, n, at.data(), again);
    }
    return true;
}

// A picture pixel times the tint, channel by channel, from a table per channel.
struct Tint {
    bool plain = true;
    uint32_t r[256], g[256], b[256], a[256];
    explicit Tint(const Color& tint) {
        const uint32_t tr = Channel(tint.r), tg = Channel(tint.g), tb = Channel(tint.b), ta = Channel(tint.a);
        plain = tr == 255 && tg == 255 && tb == 255 && ta == 255;
        if (plain) return;
        for (uint32_t c = 0; c < 256; ++c) {
            r[c] = (c * tr + 127) / 255;
            g[c] = (c * tg + 127) / 255 << 8;
            b[c] = (c * tb + 127) / 255 << 16;
            a[c] = (c * ta + 127) / 255 << 24;
        }
    }
    uint32_t operator()(uint32_t s) const {
        return plain ? s : r[s & 0xff] | g[s >> 8 & 0xff] | b[s >> 16 & 0xff] | a[s >> 24];
    }
};
}  // namespace

Picture Canvas::LayOnQuad(const Picture& p, const PixelPoint (&q)[4], const Color& tint, const PixelRect& within,
                          PixelRect& at) {
    Picture out;
    const Tint times(tint);
    const uint32_t* src = p.pixels.data();
    QuadRows(p, q, within, at, [&](int32_t y, int32_t x0, int32_t n, const int32_t* from, bool again) {
        if (out.pixels.empty())
            out = {at.w, at.h, std::vector<uint32_t>(static_cast<size_t>(at.w) * static_cast<size_t>(at.h), 0u)};
        uint32_t* row = out.pixels.data() + static_cast<size_t>(y - at.y) * at.w + (x0 - at.x);
        // The row above holds the same pixels over the same span, and nothing else was written there.
        if (again) {
            std::copy(row - at.w, row - at.w + n, row);
            return;
        }
        for (int32_t i = 0; i < n; ++i)
            if (from[i] >= 0) row[i] = times(src[from[i]]);
    });
    if (out.pixels.empty() && !at.empty())
        out = {at.w, at.h, std::vector<uint32_t>(static_cast<size_t>(at.w) * static_cast<size_t>(at.h), 0u)};
    return out;
}

namespace {
#if defined(__x86_64__)
// x / 255 rounded down in each lane, exact below 65535, as Over computes it.
__attribute__((target("avx2"))) inline __m256i By255(__m256i x) {
    return _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(x, _mm256_set1_epi32(1)), _mm256_srli_epi32(x, 8)), 8);
}
// A channel times a tint channel, both 0..255, rounded to the nearest, as Tint's tables hold it.
__attribute__((target("avx2"))) inline __m256i Times255(__m256i c, __m256i t) {
    return By255(_mm256_add_epi32(_mm256_mullo_epi32(c, t), _mm256_set1_epi32(127)));
}

// Eight pixels a step of the one-pixel blend in DrawPictureOnQuad (and DrawPicture's), with the same integer
// operations, so the same pixels come out: the picture pixels src[from[i]] (none where the
// index is below 0) times the tint, over row[i]. Returns how many pixels it did, a multiple of
// eight; `covered` turns false unless each of them was drawn over by an opaque pixel.
__attribute__((target("avx2"))) int32_t BlendRowAvx2(uint32_t* row, const uint32_t* src, const int32_t* from, int32_t n,
                                                     const uint32_t (&tint)[4], bool& covered) {
    const bool plain = tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;
    const __m256i zero = _mm256_setzero_si256(), none = _mm256_set1_epi32(-1), byte = _mm256_set1_epi32(0xff);
    const __m256i half = _mm256_set1_epi32(127), full = _mm256_set1_epi32(255);
    const __m256i rbMask = _mm256_set1_epi32(0x00ff00ff), rbHalf = _mm256_set1_epi32(0x007f007f),
                  rbOne = _mm256_set1_epi32(0x00010001), opaque = _mm256_set1_epi32(static_cast<int32_t>(0xff000000u));
    const __m256i step = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i tr = _mm256_set1_epi32(static_cast<int32_t>(tint[0])),
                  tg = _mm256_set1_epi32(static_cast<int32_t>(tint[1])),
                  tb = _mm256_set1_epi32(static_cast<int32_t>(tint[2])),
                  ta = _mm256_set1_epi32(static_cast<int32_t>(tint[3]));
    bool all = true;
    int32_t i = 0;
    for (; i + 7 < n; i += 8) {
        const __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        const __m256i valid = _mm256_cmpgt_epi32(index, none);
        // Eight neighbours of one picture row (a picture drawn at its own size) are read at once.
        const bool together = from[i] >= 0 &&
            _mm256_movemask_epi8(_mm256_cmpeq_epi32(index, _mm256_add_epi32(_mm256_set1_epi32(from[i]), step))) == -1;
        __m256i sp = together ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + from[i]))
                              : _mm256_mask_i32gather_epi32(zero, reinterpret_cast<const int*>(src), index, valid, 4);
        if (!plain) {
            const __m256i r = Times255(_mm256_and_si256(sp, byte), tr);
            const __m256i g = Times255(_mm256_and_si256(_mm256_srli_epi32(sp, 8), byte), tg);
            const __m256i b = Times255(_mm256_and_si256(_mm256_srli_epi32(sp, 16), byte), tb);
            const __m256i a = Times255(_mm256_srli_epi32(sp, 24), ta);
            sp = _mm256_or_si256(_mm256_or_si256(r, _mm256_slli_epi32(g, 8)),
                                 _mm256_or_si256(_mm256_slli_epi32(b, 16), _mm256_slli_epi32(a, 24)));
        }
        const __m256i a = _mm256_srli_epi32(sp, 24), inv = _mm256_sub_epi32(full, a);
        // Wholly clear (the margin round an icon): nothing changes. Wholly opaque: the picture's pixels.
        const __m256i isOpaque = _mm256_cmpeq_epi32(a, full);
        const int32_t opaqueLanes = _mm256_movemask_epi8(_mm256_and_si256(valid, isOpaque));
        if (_mm256_testz_si256(_mm256_and_si256(sp, valid), opaque)) {
            all = false;
            continue;
        }
        if (opaqueLanes == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), sp);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i));
        __m256i rb = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(_mm256_and_si256(sp, rbMask), a), rbHalf),
                                      _mm256_mullo_epi32(_mm256_and_si256(d, rbMask), inv));
        __m256i g = _mm256_add_epi32(
            _mm256_add_epi32(_mm256_mullo_epi32(_mm256_and_si256(_mm256_srli_epi32(sp, 8), byte), a), half),
            _mm256_mullo_epi32(_mm256_and_si256(_mm256_srli_epi32(d, 8), byte), inv));
        rb = _mm256_and_si256(
            _mm256_srli_epi32(
                _mm256_add_epi32(_mm256_add_epi32(rb, rbOne), _mm256_and_si256(_mm256_srli_epi32(rb, 8), rbMask)), 8),
            rbMask);
        g = By255(g);
        const __m256i mixed = _mm256_or_si256(_mm256_or_si256(rb, _mm256_slli_epi32(g, 8)), opaque);
        // Clear or no pixel: the canvas as it was; opaque: the picture's pixel itself.
        const __m256i keep = _mm256_or_si256(_mm256_cmpeq_epi32(a, zero), _mm256_xor_si256(valid, none));
        __m256i out = _mm256_blendv_epi8(mixed, sp, isOpaque);
        out = _mm256_blendv_epi8(out, d, keep);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), out);
        all = false;
    }
    covered = covered && all;
    return i;
}
#endif
}  // namespace

void Canvas::DrawPictureOnQuad(const Picture& p, const PixelPoint (&q)[4], const Color& tint, const PixelRect& clip) {
    // Blended as it is laid: the same pixels as laying it first and drawing that.
    const Tint times(tint);
    const uint32_t channels[4] = {Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
    const uint32_t* src = p.pixels.data();
    PixelRect at;
    // Whether the last row drawn was covered whole by opaque pixels: what was under it is gone,
    // so a row drawn from the same pixels comes out as that row, copied.
    bool lastCovered = false;
    QuadRows(p, q, clip.Intersect(bounds()), at,
             [&](int32_t y, int32_t x0, int32_t n, const int32_t* from, bool again) {
                 uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_ + x0;
                 if (again && lastCovered) {
                     std::copy(row - width_, row - width_ + n, row);
                     return;
                 }
                 bool covered = true;
                 int32_t i = 0;
#if defined(__x86_64__)
                 static const bool avx2 = __builtin_cpu_supports("avx2");
                 if (avx2) i = BlendRowAvx2(row, src, from, n, channels, covered);
#endif
                 for (; i < n; ++i) {
                     if (from[i] < 0) {
                         covered = false;
                         continue;
                     }
                     const uint32_t s = times(src[from[i]]);
                     covered = covered && s >> 24 == 255;
                     BlendPacked(row[i], s);
                 }
                 lastCovered = covered;
             });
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
