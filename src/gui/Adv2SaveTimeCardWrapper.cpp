/*
 * Runs the shared dialog's widget lookup, then writes the localised card name into its own label
 * if the template has one.
 */
#include "gui/Adv2SaveTimeCardWrapper.h"

#include "assets/StringResMgr.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

void Adv2SaveTimeCardWrapper::Awake() {
    Adv2CoinWrapper::Awake();
    if (engine::GameObject* go = gameObject()->Find("bg/lb_cardName"))
        lb_cardName = go->GetComponent<engine::UILabel>();
    if (lb_cardName) lb_cardName->SetText(StringResMgr::Current().GetMutiText("saveTimeCard"));
}
