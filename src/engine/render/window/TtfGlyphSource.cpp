#include "engine/render/window/TtfGlyphSource.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

struct TtfGlyphSource::Font {
    TTF_Font* font = nullptr;
    ~Font() {
        if (font) TTF_CloseFont(font);
    }
};

std::vector<std::string> TtfGlyphSource::DefaultFontFiles() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
            "/usr/share/fonts/truetype/tlwg/Garuda.ttf"};
}

TtfGlyphSource::TtfGlyphSource(std::vector<std::string> fontFiles) {
    // Counted: each source that initialised quits once.
    if (TTF_Init() != 0) {
        Log::Warning("no TrueType text: {}", TTF_GetError());
        return;
    }
    initialised_ = true;
    for (auto& f : fontFiles) {
        std::error_code ec;
        if (std::filesystem::exists(f, ec)) files_.push_back(std::move(f));
        else Log::Warning("font not found: {}", f);
    }
    bytes_.resize(files_.size());
}

TtfGlyphSource::~TtfGlyphSource() {
    fonts_.clear();
    if (initialised_) TTF_Quit();
}

TtfGlyphSource::Font* TtfGlyphSource::FontAt(size_t file, int32_t size) {
    auto key = std::make_pair(file, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    auto f = std::make_unique<Font>();
    // Each size is a face of its own, which keeps the glyphs it drew; all of a file's faces
    // read its bytes, loaded once, so a new size costs no reading of the file.
    std::string& bytes = bytes_[file];
    if (bytes.empty()) {
        std::ifstream in(files_[file], std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    SDL_RWops* rw = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    f->font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!f->font) Log::Warning("cannot open the font {}: {}", files_[file], TTF_GetError());
    return fonts_.emplace(key, std::move(f)).first->second.get();
}

void TtfGlyphSource::WarmUp(int32_t fromSize, int32_t toSize) {
    if (files_.empty()) return;
    // Printable ASCII: the first font's letters, digits and signs, which most texts are made of.
    std::string ascii;
    for (char c = ' '; c < '~'; ++c) ascii += c;
    ascii += '~';
    for (int32_t size = fromSize; size <= toSize; ++size) {
        Font* f = FontAt(0, size);
        if (f->font) SDL_FreeSurface(TTF_RenderUTF8_Blended(f->font, ascii.c_str(), SDL_Color{255, 255, 255, 255}));
    }
}

CoverageMask TtfGlyphSource::Render(std::string_view utf8, int32_t pixelSize) {
    CoverageMask out;
    std::u32string text;
    if (files_.empty() || pixelSize <= 0 || !Utf8Decode(utf8, text) || text.empty()) return out;
    pixelSize = std::min(pixelSize, 400);
    // Pieces of the run by the first font that has each code point.
    struct Piece {
        size_t font;
        std::string text;
    };
    std::vector<Piece> pieces;
    for (char32_t c : text) {
        size_t chosen = 0;
        for (size_t i = 0; i < files_.size(); ++i) {
            Font* f = FontAt(i, pixelSize);
            if (f->font && TTF_GlyphIsProvided32(f->font, static_cast<Uint32>(c))) {
                chosen = i;
                break;
            }
        }
        if (pieces.empty() || pieces.back().font != chosen) pieces.push_back({chosen, {}});
        pieces.back().text += Utf8Encode(c);
    }
    std::vector<SDL_Surface*> surfaces;
    for (const Piece& p : pieces) {
        Font* f = FontAt(p.font, pixelSize);
        SDL_Surface* s =
            f->font ? TTF_RenderUTF8_Blended(f->font, p.text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        surfaces.push_back(s);
        if (!s) continue;
        out.width += s->w;
        out.height = std::max(out.height, s->h);
    }
    out.alpha.assign(static_cast<size_t>(out.width) * out.height, 0);
    int32_t x = 0;
    for (SDL_Surface* s : surfaces) {
        if (!s) continue;
        // Blended output is 32-bit ARGB; its alpha is the coverage.
        SDL_LockSurface(s);
        const int32_t top = (out.height - s->h) / 2;
        for (int32_t y = 0; y < s->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            for (int32_t px = 0; px < s->w; ++px)
                out.alpha[static_cast<size_t>(y + top) * out.width + x + px] = static_cast<uint8_t>(row[px] >> 24);
        }
        SDL_UnlockSurface(s);
        x += s->w;
        SDL_FreeSurface(s);
    }
    return out;
}

}  // namespace engine
