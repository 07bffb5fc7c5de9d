#pragma once
// Glyphs from TrueType fonts through SDL2_ttf: a Latin font first, then a CJK
// and a Thai font for the code points the ones before lack, so every language
// of the settings list shows.
#include "engine/render/GlyphSource.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TtfGlyphSource : public GlyphSource {
public:
    // Font files tried in order; the ones that open are used.
    explicit TtfGlyphSource(std::vector<std::string> fontFiles);
    ~TtfGlyphSource() override;
    // The system's fonts (the Latin, the Chinese and the Thai one the setup installs).
    static std::vector<std::string> DefaultFontFiles();
    // True when at least one font opened.
    bool ok() const { return !files_.empty(); }

    CoverageMask Render(std::string_view utf8, int32_t pixelSize) override;
    // Opens the first font at each size of the range and draws its printable ASCII once, so
    // that the first frame showing a text at one of these sizes finds its glyphs drawn.
    void WarmUp(int32_t fromSize, int32_t toSize);

private:
    struct Font;
    Font* FontAt(size_t file, int32_t size);
    bool initialised_ = false;
    std::vector<std::string> files_;
    // Each file's bytes, read at its first use; the faces read them, so they outlive the faces.
    std::vector<std::string> bytes_;
    std::map<std::pair<size_t, int32_t>, std::unique_ptr<Font>> fonts_;
};

}  // namespace engine
