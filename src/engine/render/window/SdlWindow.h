#pragma once
// The desktop window: an SDL2 window whose picture is a canvas, and its
// events turned into the window input's mouse calls, resizes and quit.
#include "engine/render/Canvas.h"
#include "engine/render/WindowInput.h"

#include <cstdint>
#include <functional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlWindow {
public:
    ~SdlWindow();
    // A resizable window of about this size, scaled down to fit the screen's usable area.
    bool Open(const std::string& title, int32_t width, int32_t height, std::string& error);
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    // Handles the waiting events; false once the player closed the window.
    bool Pump(WindowInput& input);
    // Called with the new size after the window was resized.
    std::function<void(int32_t, int32_t)> onResize;
    // Called when Escape is pressed.
    std::function<void()> onBack;
    // Shows the canvas, stretched to the window when their sizes differ.
    void Present(const Canvas& canvas);

private:
    // Without a renderer: the canvas converted onto the window's own pixels.
    void PresentOnSurface(const Canvas& canvas);
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int32_t width_ = 0, height_ = 0;
    int32_t textureW_ = 0, textureH_ = 0;
};

}  // namespace engine
