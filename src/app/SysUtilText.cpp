// Text helpers of SysUtil that nothing in the game calls.
#include "app/SysUtil.h"

#include "protocol/FormSigner.h"
#include "save/SaveLoadMgr.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <regex>

namespace {
// A piece that is not wholly a number is logged and left out, so the result can be shorter than
// the list: "1,x,3" gives 1 and 3. Spaces are not skipped either, so "1, 2" gives only 1.
template <class N>
std::vector<N> SplitNumbers(std::string_view text) {
    std::vector<N> out;
    if (text.empty()) return out;
    size_t start = 0;
    // The test includes start == size, so "1," still yields its last, empty piece and a warning.
    // For the final piece the min above turns "not found" into the text's end, and start then
    // passes size and ends the loop.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view piece = text.substr(start, comma - start);
        N v{};
        auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
        // Both tests are needed: ec catches overflow and text with no digits, the pointer catches
        // trailing characters as in "12a".
        if (ec == std::errc() && p == piece.data() + piece.size()) out.push_back(v);
        else engine::Log::Warning("not a number in a list: \"{}\"", std::string(piece));
        start = comma + 1;
    }
    return out;
}

// Writes the form SplitNumbers reads; an empty list becomes empty text, which reads back as an
// empty list.
template <class N>
std::string JoinNumbers(const std::vector<N>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += ",";
        out += std::to_string(list[i]);
    }
    return out;
}

// The whole text must be the number, with no leading space or plus sign. "inf" and "nan" are
// accepted, so a caller that needs a finite value must check for it. After a false return v may
// still have changed: "1.5x" leaves 1.5.
bool ParseFloat(std::string_view text, float& v) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}
}  // namespace

std::string SysUtil::GetFourDigitsString(int32_t v) {
    // The range check also keeps 4 - s.size() below from wrapping round. 7 becomes "0007".
    if (v < 0 || v > 9999) return std::string();
    std::string s = std::to_string(v);
    return std::string(4 - s.size(), '0') + s;
}

// Trims white space at both ends, lowers the case and joins words with underscores: " My Text-1 "
// becomes "my_text_1". A line break inside the text stays.
std::string SysUtil::GetPureStr(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    std::string out(text.substr(b, e - b));
    for (char& c : out) {
        // The cast matters: tolower is undefined for a negative char, which bytes above 127 can
        // be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '\t' || c == ' ' || c == '-') c = '_';
    }
    return out;
}

std::string SysUtil::IntListToString(const std::vector<int32_t>& list) { return JoinNumbers(list); }
std::string SysUtil::LongListToString(const std::vector<int64_t>& list) { return JoinNumbers(list); }
std::vector<int32_t> SysUtil::StringToIntList(std::string_view text) { return SplitNumbers<int32_t>(text); }
std::vector<int64_t> SysUtil::StringToLongList(std::string_view text) { return SplitNumbers<int64_t>(text); }

// Text that is not a number gives 0, so the result cannot tell bad text from a real "0".
float SysUtil::ParseStringToFloat(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    float v = 0.0f;
    if (!ParseFloat(text, v)) return 0.0f;
    return negative ? -v : v;
}

// Anything but exactly three pieces gives the zero vector, while a single bad piece only zeroes
// its own axis: "1,x,3" gives (1,0,3).
engine::Vector3 SysUtil::ParseStringToVector3(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (pieces.size() != 3) return engine::Vector3{0.0f};
    return engine::Vector3{ParseStringToFloat(pieces[0]), ParseStringToFloat(pieces[1]), ParseStringToFloat(pieces[2])};
}

// Tries a whole integer first, then a float rounded to the nearest integer: "2.5" gives 2 and
// "3.5" gives 4. On false, value may hold the leading digits, as 12 after "12abc".
bool SysUtil::TryParseIntValue(std::string_view text, int32_t& value) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && p == text.data() + text.size() && !text.empty()) return true;
    float f = 0.0f;
    // 2147483520 is the largest float below 2^31, so the cast that follows cannot overflow. An
    // integer too big for int32_t, such as "3000000000", also arrives here and is refused.
    if (!ParseFloat(text, f) || !std::isfinite(f) || std::fabs(f) > 2147483520.0f) return false;
    value = static_cast<int32_t>(std::nearbyint(f));  // the default rounding mode: halves to even
    return true;
}

// Only line ends at the tail go; those inside the text stay.
std::string SysUtil::RmEnterKeyInStr(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    return std::string(text);
}

bool SysUtil::CheckEmailFormat(const std::string& text) {
    // The hyphen stands last in its classes: a class escape cannot begin a range.
    static const std::regex pattern(
        R"(^([\w.-]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)");
    return std::regex_match(text, pattern);
}

// The order counts: "abc123" matches, while "abc" and "123abc" do not. The static pattern is built
// once, on the first call.
bool SysUtil::isValidPassword(const std::string& text) {
    static const std::regex pattern("^[/a-zA-z]+[/0-9]+$");
    return std::regex_match(text, pattern);
}

std::string SysUtil::GetMD5Str(std::string_view text) { return protocol::FormSigner::GetMD5Hash(text); }

// Each of the 32 digits is drawn on its own; the result has no hyphens and no version bits.
std::string SysUtil::CreateGUID() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 32; ++i) out += kHex[engine::Random::Shared().Range(0, 16)];
    return out;
}

// Every platform other than IPhonePlayer reports as "android".
std::string SysUtil::ReportDeviceType() {
    const auto& d = engine::Device::Current();
    return std::string(d.platform == engine::RuntimePlatform::IPhonePlayer ? "ios," : "android,") + d.operatingSystem +
        "," + d.deviceModel;
}

engine::Color SysUtil::HSL2RGB(float h, float s, float l) {
    if (s <= 0.0f) {
        engine::Log::Info("HSL2RGB {} {} {}", h * 255.0f, s * 255.0f, l * 255.0f);
        return engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
    // q is the highest channel value and p the lowest. For h = 0, s = 1, l = 0.5 they are 1 and 0,
    // which gives red.
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    auto channel = [&](float t) {
        // One wrap is enough while h lies in 0 to 1, since the calls below shift it by a third at
        // most.
        if (t < 0.0f) t += 1.0f;
        if (t > 1.0f) t -= 1.0f;
        if (t < 1.0f / 6.0f) return p + (q - p) * 6.0f * t;
        if (t < 0.5f) return q;
        if (t < 2.0f / 3.0f) return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
        return p;
    };
    return engine::Color(channel(h + 1.0f / 3.0f), channel(h), channel(h - 1.0f / 3.0f), 1.0f);
}

// h is a fraction of a full turn and is cut to whole degrees. It must stay in 0 to below 1, as h =
// 1 makes sector 6 and takes the default colour.
engine::Color SysUtil::HSV2RGB(float h, float s, float v) {
    const float degrees = std::floor(h * 360.0f);
    const int sector = static_cast<int>(std::floor(degrees / 60.0f));
    const float f = degrees / 60.0f - static_cast<float>(sector);
    // For h = 0.25 and s = v = 1 the angle is 90, sector 1 and f 0.5, so p = 0, q = 0.5 and the
    // colour is (0.5, 1, 0).
    const float p = v * (1.0f - s), q = v * (1.0f - f * s), t = v * (1.0f - (1.0f - f) * s);
    switch (sector) {
        case 0: return engine::Color(v, t, p, 1.0f);
        case 1: return engine::Color(q, v, p, 1.0f);
        case 2: return engine::Color(p, v, t, 1.0f);
        case 3: return engine::Color(p, q, v, 1.0f);
        case 4: return engine::Color(t, p, v, 1.0f);
        case 5: return engine::Color(v, p, q, 1.0f);
        default: return engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
}

std::string SysUtil::Base64Code(const std::string& text) { return SaveLoadMgr::ToBase64(text); }

// Text that cannot be decoded gives an empty string.
std::string SysUtil::Base64Decode(const std::string& text) {
    std::string out;
    return SaveLoadMgr::FromBase64(text, out) ? out : std::string();
}
