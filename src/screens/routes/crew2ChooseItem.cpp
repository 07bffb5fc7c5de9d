/*
 * Shows one entry of the crew chooser and keeps the choice single. Initialize fills it from an
 * employee, or as the "none" entry when given null. A click deselects the sibling entries, selects
 * this one and sends the employee's id as a message.
 */
#include "screens/routes/crew2ChooseItem.h"

#include "assets/StringResMgr.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "model/PBRoute.h"
#include "model/PBViewEmployee.h"
#include "model/UserLookup.h"
#include "gui/ViewParts.h"

crew2ChooseItem::crew2ChooseItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void crew2ChooseItem::Initialize(std::shared_ptr<PBViewEmployee> ve) {
    data = std::move(ve);
    const StringResMgr& s = StringResMgr::Current();
    if (!data) {
        viewparts::SetLabel(gameObject(), "lb_name", s.GetMutiText("none"));
        for (const char* n : {"lb_route", "lb_level", "sp_icon", "sp_mood"}) viewparts::Show(gameObject(), n, false);
        return;
    }
    viewparts::SetLabel(gameObject(), "lb_name", data->Name());
    viewparts::SetLabel(gameObject(), "lb_level", std::to_string(data->level));
    auto user = UserLookup::Current();
    auto route = data->routeId > 0 && user ? user->GetRoute(data->routeId) : nullptr;
    // An employee with no route shows "noJob"; one whose route id cannot be resolved gets an empty
    // label instead.
    viewparts::SetLabel(gameObject(), "lb_route",
                        data->routeId <= 0 ? s.GetMutiText("noJob") : (route ? route->Name() : std::string()));
    OnDeselected();
}

void crew2ChooseItem::OnSelected() {
    bSelected = true;
    viewparts::Show(gameObject(), "sp_selected", true);
}

void crew2ChooseItem::OnDeselected() {
    bSelected = false;
    viewparts::Show(gameObject(), "sp_selected", false);
}

void crew2ChooseItem::OnClick() {
    // Only direct children of the same parent are searched, so the entries of one chooser must
    // share a parent for the selection to stay single.
    if (engine::GameObject* parent = gameObject()->parent())
        for (int32_t i = 0; i < parent->childCount(); ++i)
            if (auto* sib = parent->GetChild(i)->GetComponent<crew2ChooseItem>(); sib && sib != this)
                sib->OnDeselected();
    OnSelected();
    auto msg = std::make_shared<QuickParamMsg>("ClickCrew2ChooseMsg");
    // -1 stands for the empty entry, telling the receiver that nobody was chosen.
    msg->_int = data ? data->characterId : -1;
    MsgSender::Send(std::move(msg));
}
