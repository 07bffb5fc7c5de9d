/*
 * Builds a text mask in two passes: the advances are measured first to size the mask, then a solid
 * block is filled in for each glyph that is not a space, tab or ideographic space. Undecodable or
 * empty text, or a size of zero or less, gives an empty mask.
 */
#include "engine/render/GlyphSource.h"

#include "engine/core/Utf8.h"
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

namespace engine {

CoverageMask BlockGlyphSource::Render(std::string_view utf8, int32_t pixelSize) {
    CoverageMask m;
    std::u32string text;
    if (!Utf8Decode(utf8, text) || text.empty() || pixelSize <= 0) return m;
    std::vector<int32_t> advances;
    for (char32_t c : text)
        advances.push_back(std::max(1, static_cast<int32_t>(std::lround(UILabel::GlyphWidth(c, pixelSize)))));
    for (int32_t a : advances) m.width += a;
    m.height = pixelSize;
    m.alpha.assign(static_cast<size_t>(m.width) * m.height, 0);
    // A glyph's block: a gap of a tenth of the size around it, the x-height's band.
    const int32_t gap = std::max(1, pixelSize / 10);
    // At size 20 the gap is 2, so rows 5 to 17 are filled, and a glyph advancing 10 fills its
    // columns 1 to 8.
    const int32_t top = pixelSize / 4, bottom = pixelSize - gap;
    int32_t x = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U' ' && text[i] != U'\t' && text[i] != U'\u3000')
            for (int32_t y = top; y < bottom; ++y)
                for (int32_t px = x + gap / 2; px < x + advances[i] - (gap + 1) / 2; ++px)
                    m.alpha[static_cast<size_t>(y) * m.width + px] = 255;
        x += advances[i];
    }
    return m;
}

}  // namespace engine
