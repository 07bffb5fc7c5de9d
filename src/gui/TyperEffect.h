#pragma once
// Types a label's text out like a typewriter: one character every CharDelay
// seconds of real time (so it keeps typing while the guide has paused the game
// clock), four times as long after punctuation, colour codes shown whole.
// Offsets count UTF-16 code units, as the label toolkit measures text.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string>

namespace engine {
class UILabel;
}

class TyperEffect : public engine::Component {
public:
    TyperEffect();
    void ReadProps(const engine::PropertyBag& p) override;
    void Update() override;

    void ShowText(const std::string& text, std::function<void()> finishCallback);
    void Reset();
    // Shows the whole text at once; false when there is no label or it is already whole.
    bool JumpToEnd();
    // The label shows the whole text and the end delay has passed. Its first
    // call after a reset starts that delay.
    bool IsDone();
    void ForceStopCoroutine() { StopAllRoutines(); }
    void EnsureLabel();

    const std::function<void()>& finishCallback() const { return _finishiCallback; }
    float TotalDraftTime() const { return totalDraftTime; }
    int32_t TextOffset() const { return textOffset; }
    const std::string& Content() const { return content; }

    float CharDelay = 0.03f;
    float DelayForEndCallback = 0.2f;
    std::string content;
    engine::Handle<engine::UILabel> effectLabel;
    std::function<void()> _finishiCallback;
    float nextChar = 0.0f;
    int32_t textOffset = 0;
    bool bDelay = false;
    bool bTextJustFinished = false;

private:
    engine::Routine EndDelay();
    void ShowPrefix(int32_t units);

    std::u16string units;  // content in UTF-16
    float totalDraftTime = 0.0f;
};
