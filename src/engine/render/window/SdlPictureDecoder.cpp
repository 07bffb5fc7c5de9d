/*
 * Turns SVG or PNG bytes into a tightly packed picture by way of two SDL surfaces, each freed
 * before the function returns.
 */
#include "engine/render/window/SdlPictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

std::optional<Picture> SdlPictureDecoder::Decode(const std::string& bytes, const std::string& format, int32_t width,
                                                 int32_t height) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    // Stays null for a format other than these two, which ends in an empty result.
    SDL_Surface* loaded = nullptr;
    if (format == "svg") loaded = IMG_LoadSizedSVG_RW(rw, width, height);
    else if (format == "png") loaded = IMG_LoadPNG_RW(rw);
    // The loaders leave the stream open, so it is closed here whether or not they succeeded.
    SDL_RWclose(rw);
    if (!loaded) return std::nullopt;
    // Bytes R, G, B, A in memory order, as the canvas packs them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Picture p;
    p.width = rgba->w;
    p.height = rgba->h;
    p.pixels.resize(static_cast<size_t>(p.width) * static_cast<size_t>(p.height));
    SDL_LockSurface(rgba);
    // Row by row, since a surface's pitch may exceed width * 4: 3 pixels take 12 bytes, even if
    // the pitch is 16.
    for (int32_t y = 0; y < p.height; ++y)
        std::memcpy(p.pixels.data() + static_cast<size_t>(y) * p.width,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(p.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (p.width <= 0 || p.height <= 0) return std::nullopt;
    return p;
}

}  // namespace engine
