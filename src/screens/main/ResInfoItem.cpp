/*
 * Writes the current user's cash and mana into two italic labels. Awake finds the labels, Start
 * fills both, and Update rewrites the cash label when the total differs from lastCash, the last
 * amount written.
 */
#include "screens/main/ResInfoItem.h"

#include "gui/UIUtil.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

#include <string>

namespace {
std::string Italic(const std::string& s) { return "[i]" + s + "[-]"; }
}  // namespace

void ResInfoItem::Awake() {
    engine::GameObject* c = gameObject()->FindInChildren("cashLabel");
    cashLabel = c ? c->GetComponent<engine::UILabel>() : nullptr;
    engine::GameObject* r = gameObject()->FindInChildren("repLabel");
    repLabel = r ? r->GetComponent<engine::UILabel>() : nullptr;
}

void ResInfoItem::Start() {
    auto ds_user = UserLookup::Current();
    // Without a user lastCash stays 0, so Update fills the cash label as soon as a user with other
    // than 0 cash is there.
    if (!ds_user || !ds_user->viewUser) return;
    lastCash = ds_user->Company().Cash();
    if (cashLabel) cashLabel->SetText(Italic(UIUtil::GetCashString(lastCash)));
    if (repLabel) repLabel->SetText(Italic(std::to_string(ds_user->viewUser->mana)));
}

void ResInfoItem::Update() {
    auto ds_user = UserLookup::Current();
    if (!cashLabel || !ds_user || !ds_user->viewUser) return;
    const int64_t cash = ds_user->Company().Cash();
    // Spares formatting and setting the text in frames without a change.
    if (cash == lastCash) return;
    cashLabel->SetText(Italic(UIUtil::GetCashString(cash)));
    lastCash = cash;
}
