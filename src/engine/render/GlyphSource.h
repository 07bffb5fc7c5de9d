#pragma once
// Turns a run of text into a coverage mask at a pixel size. The window's font
// source draws real glyphs; BlockGlyphSource stands in where no font is found.
#include "engine/render/Canvas.h"

#include <string_view>

namespace engine {

class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // One line of UTF-8 text, `pixelSize` pixels tall; an empty mask for an empty run.
    virtual CoverageMask Render(std::string_view utf8, int32_t pixelSize) = 0;
};

// Each glyph a solid block of its advance (half the size for a narrow glyph,
// the whole size for a wide one, as UILabel measures), spaces left blank.
class BlockGlyphSource : public GlyphSource {
public:
    CoverageMask Render(std::string_view utf8, int32_t pixelSize) override;
};

}  // namespace engine
