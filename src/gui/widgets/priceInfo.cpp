/*
 * Shows a price, places its icon by the length of the number and colours the number by what the
 * player can pay. SetText stores the amount and currency, then lays out, tests and makes this
 * label the current one. A later price notice runs the test again on that label alone, using the
 * stored values.
 */
#include "gui/widgets/priceInfo.h"

#include "model/ChangeNotices.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <cmath>

void priceInfo::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("sp_icon")) sp_icon = p.Get<engine::UISprite>("sp_icon");
    if (p.Has("lb_count")) lb_count = p.Get<engine::UILabel>("lb_count");
    type = p.GetInt("type", type);
}

void priceInfo::Awake() {
    // Templates may leave the references out: the children carry the usual names.
    if (!sp_icon)
        if (auto* o = gameObject()->Find("sp_icon")) sp_icon = o->GetComponent<engine::UISprite>();
    if (!lb_count)
        if (auto* o = gameObject()->Find("lb_count")) lb_count = o->GetComponent<engine::UILabel>();
    if (lb_count) {
        // The label's own position is the base for the icon, so it is read once, before any
        // layout.
        const auto p = lb_count->transform()->localPosition();
        initX = p.x;
        initY = p.y;
        // Only an empty text is taken from the label, so a price set earlier survives.
        if (text.empty()) text = lb_count->text();
    }
}

void priceInfo::Start() {
    started_ = true;
    RefreshLocation();
}

void priceInfo::OnEnable() {
    // The first layout belongs to Start; later enables write the text again and repeat it.
    if (!started_) return;
    if (lb_count) lb_count->SetText(text);
    RefreshLocation();
}

void priceInfo::SetTextAside(int32_t c, int32_t t, bool red) {
    // SetText makes this label the current one, so the earlier one is remembered first and put
    // back afterwards.
    engine::Handle<priceInfo> keep = currentPriceInfo;
    SetText(c, t, red);
    currentPriceInfo = keep;
}

void priceInfo::SetText(int32_t c, int32_t t, bool red) {
    // The colour is captured once, before the first test. Reading it on each call could take the
    // red of an unpaid price for the normal colour.
    if (!oldColorGot && lb_count) {
        oldColor = lb_count->color;
        oldColorGot = true;
    }
    if (sp_icon) sp_icon->spriteName = t != 0 ? "diamond" : "money";
    text = std::to_string(c);
    if (lb_count) lb_count->SetText(text);
    bRedIfNotEnough = red;
    type = t;
    count = c;
    RefreshLocation();
    CheckEnough();
    currentPriceInfo = this;
}

void priceInfo::OnChange(const ChangeNotice& n) {
    if (n.what != Change::Price) return;
    if (priceInfo* p = Current()) p->CheckEnough();
}

bool priceInfo::CheckEnough() {
    // True also means that no test was made: red is switched off, the currency is unknown or there
    // is no player.
    if (!bRedIfNotEnough || (type != 0 && type != 1)) return true;
    auto user = UserLookup::Current();
    if (!user || !user->viewUser) return true;
    const bool enough = type == 1 ? user->viewUser->mana >= count : user->Company().Cash() >= count;
    if (lb_count) lb_count->color = enough ? oldColor : engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
    return enough;
}

void priceInfo::DisableText() {
    if (sp_icon) sp_icon->SetEnabled(false);
    if (lb_count) lb_count->SetEnabled(false);
}

void priceInfo::RefreshLocation() {
    if (!sp_icon || !lb_count) return;
    const int n = static_cast<int>(text.size());
    if (n < 3) return;
    const int f = lb_count->fontSize;
    const int w = sp_icon->width();
    // Integer arithmetic: "1200" with font size 20 and icon width 30 gives 4 - 40 - 15 + 5 = -46
    // from initX. Texts under three characters leave the icon where it is.
    const float x = initX + static_cast<float>(n - n * f / 2 - w / 2 + 5);
    sp_icon->transform()->SetLocalPosition({std::floor(x), initY, 0.0f});
}
