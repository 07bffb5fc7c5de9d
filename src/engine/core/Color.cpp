/*
 * Turns hex text into colours and back. Parsing drops one leading '#', reads two digits per
 * channel and refuses the whole text on any bad digit; printing clamps each channel to 0..1 and
 * rounds it to a byte.
 */
#include "engine/core/Color.h"

#include <cmath>
#include <fmt/format.h>

namespace engine {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
int Channel(float v) {
    const float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<int>(std::lround(c * 255.0f));
}
}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha keeps this 1 when six digits are given.
    float ch[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color(ch[0], ch[1], ch[2], ch[3]);
}

std::string Color::ToHex() const {
    // Alpha is compared after rounding, so 0.999 (254.7, rounded to 255) also prints the short
    // form.
    if (Channel(a) == 255) return fmt::format("{:02X}{:02X}{:02X}", Channel(r), Channel(g), Channel(b));
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", Channel(r), Channel(g), Channel(b), Channel(a));
}

}  // namespace engine
