#pragma once
// A text widget. The text may carry colour codes ("[333333]" ... "[-]") and
// style codes ("[b]", "[i]", "[u]", "[s]", "[sub]", "[sup]", "[url=..]",
// closed by "[/..]"), which are not printed. The printed size comes from
// simple metrics: a narrow glyph is half the font size wide, a wide one (CJK
// and other full-width text) the whole size, a line the font size tall.
#include "engine/ui/UIWidget.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UILabel : public UIWidget {
public:
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Alignment { Automatic, Left, Center, Right, Justified };

    int32_t fontSize = 16;
    int32_t spacingX = 0;
    int32_t spacingY = 0;
    Overflow overflowMethod = Overflow::ShrinkContent;
    Alignment alignment = Alignment::Automatic;
    bool supportEncoding = true;
    int32_t maxLineCount = 0;  // 0: no limit
    std::string font;  // the font's asset key

    const std::string& text() const { return text_; }
    void SetText(std::string t);

    // The text without its codes (as printed, before wrapping).
    std::string printedText() const;
    // The lines as printed in the widget's width, after wrapping and clamping.
    const std::vector<std::string>& printedLines() const;
    Vector2 printedSize() const;
    // The font size after shrinking to fit, never under the smallest size a screen prints.
    int32_t finalFontSize() const;
    // Text is never printed under this many screen pixels: on a small window, where the
    // whole layout is scaled down, labels keep a readable size instead of scaling with it.
    static constexpr int32_t kMinPrintedPixels = 11;
    // The smallest font size, in the label's root units, that prints kMinPrintedPixels high.
    int32_t smallestFontSize() const;

    // Removes the colour and style codes; a "[" that starts no code stays.
    static std::string StripSymbols(std::string_view text);
    // The advance of one code point at a font size.
    static float GlyphWidth(char32_t c, int32_t size);

    void SetWidth(int32_t w) override;
    void SetHeight(int32_t h) override;
    void ReadProps(const PropertyBag& p) override;

private:
    void Process() const;
    std::string text_;
    mutable bool dirty_ = true;
    mutable std::vector<std::string> lines_;
    mutable Vector2 printed_{0.0f};
    mutable int32_t finalSize_ = 16;
    mutable int32_t floor_ = 1;  // smallestFontSize() when the text was last laid out
};

}  // namespace engine
