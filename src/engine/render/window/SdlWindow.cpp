#include "engine/render/window/SdlWindow.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!SDL_WasInit(SDL_INIT_EVERYTHING)) SDL_Quit();
}

bool SdlWindow::Open(const std::string& title, int32_t width, int32_t height, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return false;
    }
    // Without a display (the offscreen and dummy drivers) the screen's size is made up:
    // the window keeps the size asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool headless = driver == "offscreen" || driver == "dummy";
    SDL_Rect usable;
    if (!headless && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Keep the aspect; leave room for the window's frame.
        const float fit = std::min({1.0f, static_cast<float>(usable.w) * 0.95f / static_cast<float>(width),
                                    static_cast<float>(usable.h) * 0.92f / static_cast<float>(height)});
        width = std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(width) * fit)));
        height = std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(height) * fit)));
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_GetWindowSize(window_, &width_, &height_);
    // The picture is drawn on the CPU; without a display it goes straight onto the window's own
    // pixels (one conversion, no texture to fill first), as it does where no renderer opens.
    if (!headless) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ || SDL_GetWindowSurface(window_)) return true;
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
}

bool SdlWindow::Pump(WindowInput& input) {
    input.SetWindowHeight(height_);
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) input.MouseDown(e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION: input.MouseMove(e.motion.x, e.motion.y); break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) input.MouseUp(e.button.x, e.button.y);
                break;
            case SDL_MOUSEWHEEL: {
                int32_t x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                input.Wheel(x, y, static_cast<float>(e.wheel.y));
                break;
            }
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE && e.key.repeat == 0 && onBack) onBack();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    width_ = std::max(1, e.window.data1);
                    height_ = std::max(1, e.window.data2);
                    input.SetWindowHeight(height_);
                    if (onResize) onResize(width_, height_);
                }
                break;
            default: break;
        }
    }
    return open;
}

void SdlWindow::Present(const Canvas& canvas) {
    if (!renderer_) {
        PresentOnSurface(canvas);
        return;
    }
    if (!texture_ || textureW_ != canvas.width() || textureH_ != canvas.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        // The canvas keeps bytes R, G, B, A in memory order.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, canvas.width(),
                                     canvas.height());
        textureW_ = canvas.width();
        textureH_ = canvas.height();
        if (!texture_) {
            Log::Warning("cannot make the window's picture: {}", SDL_GetError());
            return;
        }
        // The canvas is opaque: copied over what the window held, not blended.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(texture_, nullptr, canvas.pixels().data(), canvas.width() * 4);
    // A picture that covers the whole window leaves nothing to clear first.
    int32_t outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0 || outW != canvas.width() || outH != canvas.height())
        SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlWindow::PresentOnSurface(const Canvas& canvas) {
    SDL_Surface* window = SDL_GetWindowSurface(window_);
    if (!window) return;
    // The canvas's own pixels, not copied: bytes R, G, B, A in memory order.
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(canvas.pixels().data()), canvas.width(),
                                           canvas.height(), 32, canvas.width() * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!picture) {
        Log::Warning("cannot show the window's picture: {}", SDL_GetError());
        return;
    }
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    if (picture->w == window->w && picture->h == window->h) {
        SDL_BlitSurface(picture, nullptr, window, nullptr);
    } else {
        SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
        SDL_BlitScaled(picture, nullptr, window, nullptr);
    }
    SDL_FreeSurface(picture);
    SDL_UpdateWindowSurface(window_);
}

}  // namespace engine
