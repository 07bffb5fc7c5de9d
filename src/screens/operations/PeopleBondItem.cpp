/*
 * Draws two people side by side and a hint on how their bond stands. Awake finds the widgets, so
 * it must run before Initialize, which stores the two ids and calls Refresh. Refresh has FillSide
 * draw each half and uses the two employee records it returns to pick the hint.
 */
#include "screens/operations/PeopleBondItem.h"

#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "model/ModelContext.h"
#include "model/PBRoute.h"
#include "model/PBViewEmployee.h"
#include "model/UserLookup.h"
#include "screens/operations/ViewFind.h"

namespace {
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
engine::Color ToColor(const GameConfig::RGBA& c) { return {c.r, c.g, c.b, c.a}; }
// Builds a colour tag for label text from channels between 0 and 1, cutting off fractions: {1,
// 0.5, 0} gives 255, 127, 0 and so [ff7f00]. Channels in that range need 9 of the 16 bytes,
// counting the terminator.
std::string ColorCode(const GameConfig::RGBA& c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "[%02x%02x%02x]", static_cast<int>(c.r * 255.0f), static_cast<int>(c.g * 255.0f),
                  static_cast<int>(c.b * 255.0f));
    return buf;
}

// Borrowed pointers for a single FillSide call. Refresh fills it by position, and the four labels
// share one type, so swapping two of them would still compile and put text in the wrong place.
struct Side {
    engine::UISprite *avatar, *bg;
    engine::UILabel *nameAvatar, *status, *name, *effect;
    const std::vector<engine::Handle<engine::UISprite>>* stars;
    const char* effectKey;
};

// One side of the bond; the employee, or null when the person is not employed.
std::shared_ptr<PBViewEmployee> FillSide(const Side& s, int32_t id) {
    auto cfg = GameDesignHolder::Current().GetPeopleConfig(id);
    // An id without a config also gives null, so Refresh treats that person as missing; the
    // widgets of this side are left as they were.
    if (!cfg) return nullptr;
    ViewFind::SetSprite(s.avatar, cfg->SpriteName());
    if (s.bg) {
        s.bg->color = ToColor(cfg->QualityColor());
        s.bg->SetEnabled(true);
    }
    const std::string coloured = ColorCode(cfg->QualityColor()) + cfg->Name() + "[-]";
    ViewFind::SetText(s.nameAvatar, coloured);
    ViewFind::SetText(s.name, coloured);
    auto user = UserLookup::Current();
    auto e = user ? user->GetEmployeeByPeopleId(id) : nullptr;
    // Star i is on while i is below the level: level 3 lights stars 0, 1 and 2. Without an
    // employee record all are turned off.
    for (size_t i = 0; i < s.stars->size(); ++i)
        if (auto* st = (*s.stars)[i].Get()) st->SetEnabled(e && static_cast<int32_t>(i) < e->level);
    if (e) {
        // user can be used without a test here, because e is only non-null when user was. A route
        // id that finds no route reads as idle, just like an id of 0 or less.
        auto route = e->routeId > 0 ? user->GetRoute(e->routeId) : nullptr;
        ViewFind::SetText(s.status, route ? route->Name() : Text("idle"));
    } else {
        ViewFind::SetText(s.status, Text("coupleUI_4"));
    }
    // The effect comes from the config alone, so it is shown for people who are not employed too.
    ViewFind::SetText(s.effect, ModelContext::Format(Text(s.effectKey), {std::to_string(cfg->coupleEffectParam)}));
    return e;
}
}  // namespace

void PeopleBondItem::Awake() {
    auto* go = gameObject();
    using ViewFind::Get;
    sp_curPilot = Get<engine::UISprite>(go, "pilot/sp_avatar");
    sp_curPilotBg = Get<engine::UISprite>(go, "pilot");
    lb_pilotNameAvatar = Get<engine::UILabel>(go, "pilot/lb_nameAvatar");
    lb_pilotStatus = Get<engine::UILabel>(go, "pilot/lb_status");
    lb_pilotName = Get<engine::UILabel>(go, "pilot/lb_name");
    sp_curHostress = Get<engine::UISprite>(go, "hostress/sp_avatar");
    sp_curHostressBg = Get<engine::UISprite>(go, "hostress");
    lb_hostressNameAvatar = Get<engine::UILabel>(go, "hostress/lb_nameAvatar");
    lb_hostressStatus = Get<engine::UILabel>(go, "hostress/lb_status");
    lb_hostressName = Get<engine::UILabel>(go, "hostress/lb_name");
    sp_hint = Get<engine::UISprite>(go, "hint");
    lb_hint = Get<engine::UILabel>(go, "hint/lb_hint");
    lb_effect1 = Get<engine::UILabel>(go, "lb_effect1");
    lb_effect2 = Get<engine::UILabel>(go, "lb_effect2");
    for (int i = 0; i < 6; ++i) {
        curPilotStars.emplace_back(Get<engine::UISprite>(go, "pilot/stars/star" + std::to_string(i)));
        curHostressStars.emplace_back(Get<engine::UISprite>(go, "hostress/stars/star" + std::to_string(i)));
    }
}

void PeopleBondItem::Initialize(int32_t id1, int32_t id2) {
    peopleId1 = id1;
    peopleId2 = id2;
    Refresh();
}

// Both sides are filled before any decision, so each half is drawn even when the other person is
// missing.
void PeopleBondItem::Refresh() {
    auto pilot = FillSide({sp_curPilot.Get(), sp_curPilotBg.Get(), lb_pilotNameAvatar.Get(), lb_pilotStatus.Get(),
                           lb_pilotName.Get(), lb_effect1.Get(), &curPilotStars, "couple_detailEffect1"},
                          peopleId1);
    auto hostess =
        FillSide({sp_curHostress.Get(), sp_curHostressBg.Get(), lb_hostressNameAvatar.Get(), lb_hostressStatus.Get(),
                  lb_hostressName.Get(), lb_effect2.Get(), &curHostressStars, "couple_detailEffect2"},
                 peopleId2);
    if (pilot && hostess) {
        // The test for a positive id matters: two idle employees with routeId 0 have equal ids,
        // yet share no route and must get the other hint.
        if (pilot->routeId > 0 && pilot->routeId == hostess->routeId) {
            ViewFind::SetText(lb_hint.Get(), Text("coupleUI_5"));
            if (auto* s = sp_hint.Get()) s->color = ToColor(GameConfig::itemQualityColor3);
            for (auto* l : {lb_effect1.Get(), lb_effect2.Get()})
                if (l) l->color = ToColor(GameConfig::itemQualityColor4);
        } else {
            ViewFind::SetText(lb_hint.Get(), Text("coupleUI_6"));
        }
        return;
    }
    // The hostess is named when both are missing.
    const int32_t missing = !hostess ? peopleId2 : peopleId1;
    // The config may be absent for this id, in which case the hint ends with a blank name.
    auto cfg = GameDesignHolder::Current().GetPeopleConfig(missing);
    ViewFind::SetText(lb_hint.Get(), Text("coupleUI_3") + " " + (cfg ? cfg->Name() : std::string()));
}
