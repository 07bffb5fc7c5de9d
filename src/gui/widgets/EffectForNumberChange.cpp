/*
 * Counts a label towards a number frame by frame. Init picks the signed speed and raises
 * bShowChange; Update then advances lastNumber, writes it as cash text, and on arrival lowers the
 * flag and calls the completion.
 */
#include "gui/widgets/EffectForNumberChange.h"

#include "gui/UIUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"

#include <cstdlib>
#include <string>

void EffectForNumberChange::Awake() { lb_text = gameObject()->GetComponent<engine::UILabel>(); }

void EffectForNumberChange::Init(int32_t _src, int32_t _dest, ProcessComplete _onComplete) {
    src = _src;
    dest = _dest;
    const int64_t d = std::llabs(static_cast<int64_t>(dest) - src);
    if (d == 0) return;
    // A change of 99 counts at 10 per second, 100 at 500 and 1000 at 5000.
    numberDeltaPerSec = d < 100 ? 10 : d < 1000 ? 500 : 5000;
    if (dest < src) numberDeltaPerSec = -numberDeltaPerSec;
    onComplete = std::move(_onComplete);
    lastNumber = 0.0f;
    bShowChange = true;
}

void EffectForNumberChange::Update() {
    if (!bShowChange) return;
    lastNumber += engine::Time::deltaTime * static_cast<float>(numberDeltaPerSec);
    const bool reached =
        numberDeltaPerSec > 0 ? lastNumber >= static_cast<float>(dest) : lastNumber <= static_cast<float>(dest);
    if (reached) {
        lastNumber = static_cast<float>(dest);
        bShowChange = false;
    }
    if (engine::UILabel* l = lb_text.Get()) l->SetText(UIUtil::GetCashString(static_cast<int>(lastNumber)));
    if (reached && onComplete) {
        // Runs a copy, since the callback may call Init and so replace onComplete while it is
        // executing.
        auto cb = onComplete;
        cb();
    }
}
