/*
 * Lays out a label's text and caches the result. Process strips the codes, splits the text at
 * newlines, wraps each paragraph, applies the overflow method, and stores the lines, printed size
 * and final font size. Setters mostly just mark the layout dirty, and the getters run Process when
 * it is dirty or the smallest readable font size has changed. The two resize methods are laid out
 * as soon as the text is set, because they change the widget's own size.
 */
#include "engine/ui/UILabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Length of the code at the start of `s` (which begins with '['), or 0.
std::size_t CodeLength(std::string_view s) {
    // The result counts both brackets: "[333333]" gives 8. Without a closing bracket there is no
    // code.
    const std::size_t close = s.find(']');
    if (close == std::string_view::npos) return 0;
    const std::string_view in = s.substr(1, close - 1);
    auto hex = [](std::string_view h) {
        return std::all_of(h.begin(), h.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    };
    static const std::string_view styles[] = {"b",  "i",  "u",  "s",    "sub",  "sup", "c",    "/b",
                                              "/i", "/u", "/s", "/sub", "/sup", "/c",  "/url", "-"};
    for (auto st : styles)
        if (in == st) return close + 1;
    // A colour is 6 or 8 hex digits; other lengths are printed as ordinary text.
    if ((in.size() == 6 || in.size() == 8) && hex(in)) return close + 1;
    if (in.size() > 4 && in.substr(0, 4) == "url=") return close + 1;
    return 0;
}

// The next code point of UTF-8 text; bad bytes read as themselves.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // A sequence cut off by the end of the text is read as a single byte. The index moves by at
    // least one either way, so loops over the text always end.
    if (i + extra >= s.size() + (extra ? 0 : 1)) extra = 0;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += 1 + extra;
    return cp;
}

// Spacing goes between glyphs, not after the last: three narrow glyphs at size 16 with spacing 2
// take 24 + 4 = 28.
float LineWidth(std::string_view line, int32_t size, int32_t spacing) {
    float w = 0.0f;
    int n = 0;
    for (std::size_t i = 0; i < line.size();) {
        w += UILabel::GlyphWidth(NextCodePoint(line, i), size);
        ++n;
    }
    if (n > 1) w += static_cast<float>(spacing * (n - 1));
    return w;
}

// Breaks a paragraph into lines no wider than `maxWidth`, at a blank where it can.
void Wrap(std::string_view para, float maxWidth, int32_t size, int32_t spacing, std::vector<std::string>& out) {
    // No positive width means no wrapping; Process passes 0 for ResizeFreely.
    if (maxWidth <= 0.0f) {
        out.emplace_back(para);
        return;
    }
    std::string line;
    std::size_t lastBlank = std::string::npos;
    for (std::size_t i = 0; i < para.size();) {
        const std::size_t start = i;
        NextCodePoint(para, i);
        const std::string_view glyph = para.substr(start, i - start);
        std::string next = line + std::string(glyph);
        // A line takes its first glyph even when that alone is too wide, so no empty line is
        // pushed ahead of it.
        if (!line.empty() && LineWidth(next, size, spacing) > maxWidth) {
            // Breaks at the last blank and carries the rest over. At size 16 and width 40, "ab
            // cdef" overflows at "e" (48), so "ab" is pushed and "cde" starts the next line. With
            // no blank to use, the line is cut before the glyph; a blank that overflows is
            // dropped.
            if (glyph != " " && lastBlank != std::string::npos) {
                out.push_back(line.substr(0, lastBlank));
                line = line.substr(lastBlank + 1) + std::string(glyph);
            } else {
                out.push_back(line);
                line = glyph == " " ? std::string() : std::string(glyph);
            }
            // The index belonged to the line just pushed, and the part carried over holds no
            // blank.
            lastBlank = std::string::npos;
            continue;
        }
        if (glyph == " ") lastBlank = line.size();
        line = std::move(next);
    }
    // Pushed even when empty, so an empty paragraph still takes up a line.
    out.push_back(line);
}
}  // namespace

float UILabel::GlyphWidth(char32_t c, int32_t size) {
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
        (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
        (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x1F300;
    return static_cast<float>(size) * (wide ? 1.0f : 0.5f);
}

// Works on bytes, which is sound for UTF-8 because "[" never occurs inside a longer sequence.
// "[b]Hi[/b] [x]" gives "Hi [x]", as "[x]" is no code.
std::string UILabel::StripSymbols(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '[') {
            const std::size_t n = CodeLength(text.substr(i));
            if (n) {
                i += n;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

void UILabel::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    dirty_ = true;
    // Other code reads the width and height directly from the widget, so these methods cannot wait
    // for a getter to lay the text out.
    if (overflowMethod == Overflow::ResizeFreely || overflowMethod == Overflow::ResizeHeight) Process();
}

std::string UILabel::printedText() const { return supportEncoding ? StripSymbols(text_) : text_; }

void UILabel::SetWidth(int32_t w) {
    UIWidget::SetWidth(w);
    dirty_ = true;
}

void UILabel::SetHeight(int32_t h) {
    UIWidget::SetHeight(h);
    dirty_ = true;
}

int32_t UILabel::smallestFontSize() const {
    const GameObject* go = gameObject();
    const UIRoot* root = go ? go->GetComponentInParent<UIRoot>() : nullptr;
    if (!root) return 1;
    // Rounds up so the text does not fall below the minimum: an adjustment of 1.5 gives 16.5, so
    // 17. The small subtraction keeps float error from pushing an exact 22 up to 23. Without a
    // root the floor is 1.
    return std::max(
        1,
        static_cast<int32_t>(std::ceil(static_cast<float>(kMinPrintedPixels) * root->pixelSizeAdjustment() - 0.001f)));
}

void UILabel::Process() const {
    dirty_ = false;
    // Kept so the getters can notice a change of the root's scale, which marks nothing dirty.
    floor_ = smallestFontSize();
    const std::string plain = printedText();
    const bool wrapWidth = overflowMethod != Overflow::ResizeFreely;
    auto layout = [&](int32_t size) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (true) {
            // Text ending in a newline gets a last empty line, which counts towards the height.
            const std::size_t nl = plain.find('\n', start);
            const std::string_view para =
                std::string_view(plain).substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            Wrap(para, wrapWidth ? static_cast<float>(width_) : 0.0f, size, spacingX, lines);
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
        if (maxLineCount > 0 && static_cast<int32_t>(lines.size()) > maxLineCount)
            lines.resize(static_cast<std::size_t>(maxLineCount));
        return lines;
    };
    auto heightOf = [&](std::size_t n, int32_t size) {
        return n == 0 ? 0.0f
                      : static_cast<float>(n) * static_cast<float>(size) +
                static_cast<float>(spacingY) * static_cast<float>(n - 1);
    };
    // A font size set below the floor is raised to it before anything is measured.
    int32_t size = std::max(fontSize, floor_);
    std::vector<std::string> lines = layout(size);
    if (overflowMethod == Overflow::ShrinkContent) {
        // Shrinks one unit at a time and wraps again at each size, since smaller glyphs break at
        // other places. Three fixed lines at size 20 in a height of 50 go 60, 57, 54, 51, 48 and
        // stop at 16. At the floor the text is kept even if it does not fit.
        auto fits = [&](const std::vector<std::string>& ls, int32_t sz) {
            if (heightOf(ls.size(), sz) > static_cast<float>(height_)) return false;
            for (auto& l : ls)
                if (LineWidth(l, sz, spacingX) > static_cast<float>(width_)) return false;
            return true;
        };
        while (size > floor_ && !fits(lines, size)) lines = layout(--size);
    } else if (overflowMethod == Overflow::ClampContent) {
        while (!lines.empty() && heightOf(lines.size(), size) > static_cast<float>(height_)) lines.pop_back();
    }
    float w = 0.0f;
    for (auto& l : lines) w = std::max(w, LineWidth(l, size, spacingX));
    printed_ = Vector2(w, heightOf(lines.size(), size));
    lines_ = std::move(lines);
    finalSize_ = size;
    // The fields are written directly because SetWidth and SetHeight would mark the layout dirty
    // again, and each getter would then repeat it. Sizes are rounded up so the text fits, and are
    // at least 2.
    auto* self = const_cast<UILabel*>(this);
    if (overflowMethod == Overflow::ResizeFreely) {
        self->width_ = std::max(2, static_cast<int32_t>(std::ceil(printed_.x)));
        self->height_ = std::max(2, static_cast<int32_t>(std::ceil(printed_.y)));
    } else if (overflowMethod == Overflow::ResizeHeight) {
        self->height_ = std::max(2, static_cast<int32_t>(std::ceil(printed_.y)));
    }
}

const std::vector<std::string>& UILabel::printedLines() const {
    if (dirty_ || floor_ != smallestFontSize()) Process();
    return lines_;
}

Vector2 UILabel::printedSize() const {
    if (dirty_ || floor_ != smallestFontSize()) Process();
    return printed_;
}

int32_t UILabel::finalFontSize() const {
    if (dirty_ || floor_ != smallestFontSize()) Process();
    return finalSize_;
}

void UILabel::ReadProps(const PropertyBag& p) {
    UIWidget::ReadProps(p);
    fontSize = p.GetInt("fontSize", fontSize);
    spacingX = p.GetInt("spacingX", spacingX);
    spacingY = p.GetInt("spacingY", spacingY);
    overflowMethod =
        static_cast<Overflow>(p.GetEnum("overflow", {"ShrinkContent", "ClampContent", "ResizeFreely", "ResizeHeight"},
                                        static_cast<int32_t>(overflowMethod)));
    alignment = static_cast<Alignment>(
        p.GetEnum("alignment", {"Automatic", "Left", "Center", "Right", "Justified"}, static_cast<int32_t>(alignment)));
    supportEncoding = p.GetBool("supportEncoding", supportEncoding);
    maxLineCount = p.GetInt("maxLineCount", maxLineCount);
    font = p.GetAsset("font");
    // Set here because SetText returns early for unchanged text, while the font size, spacing or
    // overflow may have changed. The final Process then lays the text out with the new settings.
    dirty_ = true;
    SetText(p.GetString("text", text_));
    Process();
}

}  // namespace engine
