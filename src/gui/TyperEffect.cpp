#include "gui/TyperEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"

namespace {

std::u16string ToUtf16(const std::string& s) {
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        uint32_t cp = b;
        int extra = 0;
        if (b >= 0xF0) { cp = b & 0x07; extra = 3; }
        else if (b >= 0xE0) { cp = b & 0x0F; extra = 2; }
        else if (b >= 0xC0) { cp = b & 0x1F; extra = 1; }
        ++i;
        for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view u) {
    std::string out;
    for (std::size_t i = 0; i < u.size(); ++i) {
        uint32_t cp = u[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (u[i + 1] - 0xDC00);
            ++i;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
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
    Reset();
    content = text;
    units = ToUtf16(text);
    _finishiCallback = std::move(finishCallback);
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
    if (engine::UILabel* l = effectLabel.Get()) l->SetText(ToUtf8(std::u16string_view(units).substr(0, static_cast<std::size_t>(n))));
}

bool TyperEffect::JumpToEnd() {
    EnsureLabel();
    engine::UILabel* l = effectLabel.Get();
    const auto len = static_cast<int32_t>(units.size());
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
            ++textOffset;
            ShowPrefix(textOffset);
        } else if (engine::UILabel* l = effectLabel.Get()) {
            l->SetText(content);
        }
        return;
    }
    if (IsDone() && _finishiCallback) _finishiCallback();
}
