/*
 * Fills one icon entry in three ways: from a notice type, from a mail reward or from a level
 * unlock. The first two take the icon from one table keyed by type, and the third sets a name
 * found by id and leaves the icon alone. Widgets the template lacks are skipped.
 */
#include "screens/activity/UnlockItem.h"

#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "design/RouteConfig.h"
#include "model/Reward.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <string>

namespace {
struct Kind {
    int32_t type;
    const char* icon;
    const char* nameKey;  // empty: no name
};
// A type missing here is not an error: the entry then keeps the template's icon.
constexpr Kind kKinds[] = {
    {2, "moneyPack", ""},
    {3, "diamondPack", ""},
    {4, "trainbook1", "trainbook1"},
    {5, "trainbook2", "trainbook2"},
    {6, "steminaDrink", "stenimaDrink"},
    {7, "dice", ""},
    {8, "remote", "remoteDice"},
    {9, "skipAD", "skipTicket"},
    {10, "savetimecard", "saveTimeCard"},
    {98, "vip", "iapItem_9"},
    {99, "noAd", "iapItem_7"},
};
// The result points into the constant table, so it stays valid; null means the type has no row.
const Kind* Find(int32_t type) {
    for (const Kind& k : kKinds)
        if (k.type == type) return &k;
    return nullptr;
}
}  // namespace

void UnlockItem::ReadProps(const engine::PropertyBag& p) {
    lb_name = p.Get<engine::UILabel>("lb_name");
    sp_icon = p.Get<engine::UISprite>("sp_icon");
    lb_count = p.Get<engine::UILabel>("lb_count");
    sp_category = p.Get<engine::UISprite>("sp_category");
    lb_category = p.Get<engine::UILabel>("lb_category");
    sp_bg = p.Get<engine::UISprite>("sp_bg");
}

void UnlockItem::Init(int32_t type, const std::string& name, int32_t count) {
    // This name lasts only for a type without a row. Type 1 keeps it, type 8 replaces it with the
    // text for "remoteDice", and type 7 ends up blank because its key is empty.
    if (engine::UILabel* l = lb_name.Get()) l->SetText(name);
    if (engine::UILabel* c = lb_count.Get()) c->SetText(std::string("X").append(std::to_string(count)));
    const Kind* k = Find(type);
    if (!k) return;
    if (engine::UISprite* s = sp_icon.Get()) s->spriteName = k->icon;
    if (engine::UILabel* l = lb_name.Get())
        l->SetText(*k->nameKey ? StringResMgr::Current().GetMutiText(k->nameKey) : std::string());
    // Types 98 and 99 show no count, so the label set above is hidden.
    if ((type == 98 || type == 99) && lb_count) lb_count->gameObject()->SetActive(false);
}

void UnlockItem::InitRewardItem(const Reward& reward) {
    if (engine::UILabel* c = lb_count.Get()) c->SetText(std::string("X").append(std::to_string(reward.rewardCount)));
    const int32_t t = reward.rewardType;
    // Types 0 and 1 drop out because they have no row; 9 has one and must be excluded by number.
    // The name label is left untouched here, unlike in Init.
    const Kind* k = Find(t);
    // Types 0, 1 and 9 of a reward keep the template's icon.
    if (!k || t == 9) return;
    if (engine::UISprite* s = sp_icon.Get()) s->spriteName = k->icon;
    if ((t == 98 || t == 99) && lb_count) lb_count->gameObject()->SetActive(false);
}

void UnlockItem::InitLevelUnlock(int32_t id, int32_t kind) {
    unlockId = id;
    unlockKind = kind;
    const auto& design = GameDesignHolder::Current();
    std::string name;
    // Any kind other than 1 or 2 is looked up as an object level. Kind 1 with id 3 reads the text
    // "unlockFunc3". An id without a config gives an empty name, which still overwrites the
    // template's text.
    if (kind == 1) {
        name = StringResMgr::Current().GetMutiText("unlockFunc" + std::to_string(id));
    } else if (kind == 2) {
        if (auto r = design.GetRouteConfig(id)) name = r->Name();
    } else if (auto o = design.GetObjectLevelConfigById(id)) {
        name = o->Name();
    }
    if (engine::UILabel* l = lb_name.Get()) l->SetText(name);
    if (engine::UILabel* c = lb_count.Get()) c->SetText("");
}
