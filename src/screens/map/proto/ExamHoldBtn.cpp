/*
 * Turns the button's events into a flip of the exam's pressing flag, which the exam's update
 * reads.
 */
#include "screens/map/proto/ExamHoldBtn.h"

#include "gui/UIUtil.h"
#include "screens/map/proto/ExamMiniGameMgr.h"

#include "engine/ui/PropertyBag.h"

ExamHoldBtn::ExamHoldBtn() {
    ExposeOperation("OnPress", [this](const engine::Variant& v) { OnPress(v.AsBool()); });
}

void ExamHoldBtn::ReadProps(const engine::PropertyBag& p) { type = p.GetInt("type", type); }

// Bound to both the press and the release, so each toggles.
void ExamHoldBtn::OnPress(bool) {
    ExamMiniGameMgr* m = ExamMiniGameMgr::instance;
    if (!m) return;
    // The level check applies to starting, not stopping: at level 15, a button of type 1 refuses
    // difficulty 16.
    if (!m->bPressing && type == 1 && m->CurrentQuestionDifficulty() > m->PlayerLessionLevel()) {
        UIUtil::ShowToast("This question is beyond your level.");
        return;
    }
    m->bPressing = !m->bPressing;
}
