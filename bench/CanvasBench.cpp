// The window's drawing primitives at the window's size (720 x 1280): what a frame
// over the airport spends its pixels on. A dialog's dim backdrop (a small
// picture stretched over the whole window, faded), a window frame (a sliced
// picture), a floor picture seen through the camera (the shape larger than the
// window, as the terminal's floor is), the same floor laid and then drawn as a
// ground picture is, and a see-through zone over it.
#include <benchmark/benchmark.h>

#include "engine/render/Canvas.h"

#include <cstdint>

namespace {
using engine::Canvas;
using engine::Color;
using engine::Picture;
using engine::PixelPoint;
using engine::PixelRect;

constexpr int32_t kW = 720, kH = 1280;

// A picture of the given size with a smooth pattern; `alpha` 255 for opaque, else see-through.
Picture Pattern(int32_t w, int32_t h, uint32_t alpha) {
    Picture p{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * static_cast<size_t>(h))};
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            p.pixels[static_cast<size_t>(y) * w + x] = static_cast<uint32_t>(x * 255 / w) |
                static_cast<uint32_t>(y * 255 / h) << 8 | static_cast<uint32_t>((x + y) & 0xff) << 16 | alpha << 24;
    return p;
}

// The floor as the airport's camera shows it: a perspective shape wider than the window.
constexpr PixelPoint kFloor[4] = {{-420.0f, 260.0f}, {1140.0f, 260.0f}, {900.0f, 1010.0f}, {-180.0f, 1010.0f}};

void BM_CanvasDimBackdrop(benchmark::State& state) {
    Canvas c(kW, kH);
    c.Clear(Color(0.3f, 0.5f, 0.4f, 1.0f));
    const Picture mask = Pattern(16, 16, 255);
    for (auto _ : state) c.DrawPicture(mask, c.bounds(), 4, Color(1.0f, 1.0f, 1.0f, 0.6f), c.bounds());
    state.counters["px_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kW * kH, benchmark::Counter::kIsRate);
}

void BM_CanvasWindowFrame(benchmark::State& state) {
    Canvas c(kW, kH);
    c.Clear(Color(0.3f, 0.5f, 0.4f, 1.0f));
    Picture frame = Pattern(128, 128, 200);
    for (auto _ : state) c.DrawPicture(frame, {40, 200, 640, 800}, 40, Color::White(), c.bounds());
}

void BM_CanvasFloorOnQuad(benchmark::State& state) {
    Canvas c(kW, kH);
    const Picture floor = Pattern(2113, 925, 255);
    const float light = state.range(0) ? 0.8f : 1.0f;
    for (auto _ : state) c.DrawPictureOnQuad(floor, kFloor, Color(light, light, light, 1.0f), c.bounds());
}

void BM_CanvasFloorLaidThenDrawn(benchmark::State& state) {
    Canvas c(kW, kH);
    const Picture floor = Pattern(2113, 925, 255);
    for (auto _ : state) {
        PixelRect at;
        const Picture laid = Canvas::LayOnQuad(floor, kFloor, Color::White(), c.bounds(), at);
        c.DrawPicture(laid, at, 0, Color::White(), c.bounds());
        benchmark::DoNotOptimize(laid.pixels.data());
    }
}

void BM_CanvasSeeThroughZone(benchmark::State& state) {
    Canvas c(kW, kH);
    c.Clear(Color(0.3f, 0.5f, 0.4f, 1.0f));
    const Picture zone = Pattern(720, 260, 110);
    for (auto _ : state) c.DrawPicture(zone, {0, 400, 720, 260}, 0, Color::White(), c.bounds());
}

BENCHMARK(BM_CanvasDimBackdrop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasWindowFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasFloorOnQuad)->ArgName("dimmed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasFloorLaidThenDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasSeeThroughZone)->Unit(benchmark::kMillisecond);

}  // namespace
