#pragma once
// An event around a flight: a choice (settle with one diamond or leave it to
// the crew, the crew chosen by itself after a countdown) or its result with
// one acknowledge button. The dialog closes at once, without a tween.
#include "gui/GameDialogWrapper.h"

#include <cstdint>
#include <memory>

class priceInfo;
struct PBFlight;
namespace engine {
class UILabel;
}  // namespace engine

class flightEventWrapper : public GameDialogWrapper {
public:
    flightEventWrapper();

    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Update() override;

    // The choice form.
    void Initialized(const PBFlight* flight, int32_t category, int32_t resultType, Callback onDiamond, Callback onCrew);
    // The result form.
    void Initialized(const PBFlight* flight, int32_t category, int32_t resultType, Callback onResult);

    void OnDiamond() { Answer(proccessDiamond); }
    void OnCrew() { Answer(proccessCrew); }
    void OnResult() { Answer(processResult); }

    engine::UILabel* lb_Caption = nullptr;
    engine::UILabel* lb_Message = nullptr;
    engine::UILabel* lb_byMana = nullptr;
    engine::UILabel* lb_byCrew = nullptr;
    engine::UILabel* lb_acknowledge = nullptr;
    Callback proccessDiamond, proccessCrew, processResult;
    engine::GameObject* twoButtonGroup = nullptr;
    engine::GameObject* oneButtonGroup = nullptr;
    priceInfo* price_mana = nullptr;
    engine::UILabel* lb_timeLeft = nullptr;
    int32_t category = 0;
    bool bResult = false;
    int32_t resultType = 0;
    bool bInitialized = false;
    bool bCountingDown = false;
    float countDownDuration = 10.0f;
    float countDownTime = 10.0f;
    const PBFlight* flight = nullptr;

private:
    void Begin(const PBFlight* f, int32_t cat, int32_t result);
    void FillTexts();
    // Closes at once and runs the answer's callback, once.
    void Answer(Callback& cb);
};
