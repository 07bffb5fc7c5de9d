/*
 * Draws a price on two children looked up by name at each call and tells whether the current user
 * can pay it. SetText stores the amount and currency, shows both children and ends in CheckEnough,
 * which picks the label's colour. The stored values remain, so CheckEnough can be called alone
 * after a balance changes.
 */
#include "screens/main/priceInfo.h"

#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <string>

namespace {
engine::UILabel* Count(engine::GameObject* go) {
    engine::GameObject* c = go ? go->Find("lb_count") : nullptr;
    return c ? c->GetComponent<engine::UILabel>() : nullptr;
}
engine::GameObject* Icon(engine::GameObject* go) { return go ? go->Find("icon") : nullptr; }
}  // namespace

// Keeps the label's own colour for CheckEnough to restore; until this runs, or without a label,
// that colour is white.
void priceInfo::Awake() {
    if (auto* l = Count(gameObject())) labelColor = l->color;
}

void priceInfo::SetText(int64_t c, int32_t t, bool red) {
    count = c;
    type = t;
    bRedIfNotEnough = red;
    if (engine::GameObject* icon = Icon(gameObject())) {
        icon->SetActive(true);
        if (auto* s = icon->GetComponent<engine::UISprite>()) s->spriteName = t == 0 ? "money" : "diamond";
    }
    if (auto* l = Count(gameObject())) {
        l->gameObject()->SetActive(true);
        l->SetText(std::to_string(c));
    }
    CheckEnough();
}

bool priceInfo::CheckEnough() {
    auto user = CurrentUserDataSys();
    // Stays true without user data. With 500 cash and a type 0 price of 600, 500 >= 600 is false,
    // and the label turns red only if that was asked for.
    bool enough = true;
    if (user && user->viewUser)
        enough = type == 0 ? user->Company().Cash() >= count : (type == 1 ? user->viewUser->mana >= count : true);
    if (auto* l = Count(gameObject())) l->color = bRedIfNotEnough && !enough ? engine::Color(1.0f, 0.0f, 0.0f, 1.0f) : labelColor;
    return enough;
}

void priceInfo::DisableText() {
    if (engine::GameObject* icon = Icon(gameObject())) icon->SetActive(false);
    if (auto* l = Count(gameObject())) l->gameObject()->SetActive(false);
}
