/*
 * Times a banner and removes it. Update adds up the shown time, starts the fade once the duration
 * is exceeded, and the "OnHideTAFinish" operation then ends the banner.
 */
#include "gui/CompleteToastView.h"

#include "gui/UIUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UILabel.h"

CompleteToastView::CompleteToastView() {
    ExposeOperation("OnHideTAFinish", [this](const engine::Variant&) { OnHideTAFinish(); });
}

void CompleteToastView::ReadProps(const engine::PropertyBag& p) { duration = p.GetFloat("duration", duration); }

void CompleteToastView::Awake() {
    engine::GameObject* msg = gameObject()->Find("msg");
    MessageLabel = msg ? msg->GetComponent<engine::UILabel>() : nullptr;
    hideTA = gameObject()->GetComponent<engine::TweenAlpha>();
}

void CompleteToastView::ShowMessage(const std::string& message) {
    if (MessageLabel) MessageLabel->SetText(message);
}

void CompleteToastView::Update() {
    // Without this flag, later frames would restart the fade.
    if (bHiding) return;
    timeShown += engine::Time::deltaTime;
    if (timeShown <= duration) return;
    bHiding = true;
    // With no tween there is no fade end to wait for, so the banner finishes at once.
    if (!hideTA) {
        OnHideTAFinish();
        return;
    }
    hideTA->SetEnabled(true);
    hideTA->ResetToBeginning();
    hideTA->PlayForward();
}

void CompleteToastView::OnHideTAFinish() {
    // The service is told before the object is given up for destruction.
    UIUtil::OnCompeleteToastHide();
    engine::Object::Destroy(gameObject());
}
