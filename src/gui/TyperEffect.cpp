/*
 * Reveals a text on a label step by step, timed by the real-time clock. The text is kept twice, as
 * UTF-8 for the finished label and as UTF-16 units for stepping, so offsets count units and not
 * bytes. Update advances textOffset until it reaches the unit count, then polls IsDone, which adds
 * a closing delay before the finish callback may run. ShowText must come first, since it fills
 * both copies.
 */
#include "gui/TyperEffect.h"

#include "save/SaveText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"

#include <vector>

namespace {

// The save format's text codec serves here too: it converts between UTF-8 and UTF-16 units.
std::u16string ToUtf16(const std::string& s) {
    const std::string wide = SaveText::EncodeWide(s);  // flag, count, then little-endian units
    std::u16string out;
    // The units start after one flag byte and a four-byte count; the bytes 41 00 become 0x0041.
    for (std::size_t i = 5; i + 1 < wide.size(); i += 2)
        out.push_back(static_cast<char16_t>(static_cast<uint8_t>(wide[i]) | (static_cast<uint8_t>(wide[i + 1]) << 8)));
    return out;
}

std::string ToUtf8(std::u16string_view u) {
    std::vector<uint8_t> bytes;
    bytes.reserve(u.size() * 2);
    for (char16_t c : u) {
        bytes.push_back(static_cast<uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<uint8_t>(c >> 8));
    }
    // The length passed is in units, half the number of bytes.
    return SaveText::FromWide(bytes.data(), u.size());
}

bool IsPause(char16_t c) {
    for (char16_t p : std::u16string_view(u",.\n!?。，！？…"))
        if (c == p) return true;
    return false;
}

}  // namespace

TyperEffect::TyperEffect() {
    ExposeOperation("JumpToEnd", [this](const engine::Variant&) { JumpToEnd(); });
}

void TyperEffect::ReadProps(const engine::PropertyBag& p) {
    CharDelay = p.GetFloat("CharDelay", CharDelay);
    DelayForEndCallback = p.GetFloat("DelayForEndCallback", DelayForEndCallback);
    if (p.Has("effectLabel")) effectLabel = p.Get<engine::UILabel>("effectLabel");
}

void TyperEffect::EnsureLabel() {
    if (!effectLabel && gameObject()) effectLabel = gameObject()->GetComponent<engine::UILabel>();
}

void TyperEffect::ShowText(const std::string& text, std::function<void()> finishCallback) {
    EnsureLabel();
    if (engine::UILabel* l = effectLabel.Get()) {
        l->SetText(text);
        (void)l->printedSize();
    }
    // Reset empties content and units, so it has to run before they are filled.
    Reset();
    content = text;
    units = ToUtf16(text);
    _finishiCallback = std::move(finishCallback);
    // An even estimate, without the longer pauses or the skipped codes: 20 units at 0.05 s give 1
    // s.
    totalDraftTime = CharDelay * static_cast<float>(units.size());
}

void TyperEffect::Reset() {
    EnsureLabel();
    if (engine::UILabel* l = effectLabel.Get()) l->SetText("");
    nextChar = 0.0f;
    textOffset = 0;
    content.clear();
    units.clear();
    totalDraftTime = 0.0f;
    bDelay = false;
    bTextJustFinished = false;
}

void TyperEffect::ShowPrefix(int32_t n) {
    if (engine::UILabel* l = effectLabel.Get())
        l->SetText(ToUtf8(std::u16string_view(units).substr(0, static_cast<std::size_t>(n))));
}

bool TyperEffect::JumpToEnd() {
    EnsureLabel();
    engine::UILabel* l = effectLabel.Get();
    const auto len = static_cast<int32_t>(units.size());
    // False tells the caller that nothing was left to skip, or that there is no label.
    if (!l || textOffset >= len) return false;
    l->SetText(content);
    textOffset = len;
    return true;
}

engine::Routine TyperEffect::EndDelay() {
    co_yield engine::WaitForSecondsRealtime{DelayForEndCallback};
    bDelay = true;
}

bool TyperEffect::IsDone() {
    // The first call after a Reset only starts the wait and answers false; later calls answer true
    // once the wait is over and the label holds the full text.
    if (!bTextJustFinished) {
        bTextJustFinished = true;
        StopAllRoutines();
        StartRoutine(EndDelay());
        return false;
    }
    engine::UILabel* l = effectLabel.Get();
    return bDelay && l && l->text() == content;
}

void TyperEffect::Update() {
    if (content.empty()) return;
    const auto len = static_cast<int32_t>(units.size());
    const float now = engine::Time::realtimeSinceStartup;
    if (textOffset < len) {
        if (now < nextChar) return;
        const char16_t c = units[static_cast<std::size_t>(textOffset)];
        // The delay follows the character shown in this step, so a comma at a CharDelay of 0.05 s
        // holds back the next one for 0.2 s.
        const float delay = IsPause(c) ? CharDelay * 4.0f : CharDelay;
        if (c == u'[') {
            // A colour code is revealed whole. A code cut short by the end of the
            // text stops at the end instead of reading past it.
            if (textOffset + 1 < len && units[static_cast<std::size_t>(textOffset) + 1] == u'-') textOffset += 3;
            else if (textOffset + 8 < len && units[static_cast<std::size_t>(textOffset) + 8] == u'[') textOffset += 16;
            else textOffset += 8;
            if (textOffset > len) textOffset = len;
        }
        nextChar = now + delay;
        if (textOffset < len) {
            // After a code the next character appears in the same step: for "[FF0000]Hi" the
            // offset goes from 0 to 8 and then to 9, which shows the code and the H.
            ++textOffset;
            ShowPrefix(textOffset);
        } else if (engine::UILabel* l = effectLabel.Get()) {
            l->SetText(content);
        }
        return;
    }
    if (IsDone() && _finishiCallback) _finishiCallback();
}
