/*
 * Fills the staff detail view from the employee held in StaffDetailFrame::Instance->ve. Awake
 * finds the widgets by path and saves the normal price colours, and the refresh methods then write
 * the employee's data into those widgets. Refresh redraws the whole card, while the narrower
 * operations redraw the part that an action changed. They are exposed by name in the constructor
 * and look up the employee and the user anew on each call, so the view keeps no copy of the model.
 * The employee must therefore be set in the frame before Refresh runs.
 */
#include "screens/operations/StaffDetailWrapper.h"

#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/PeopleConfig.h"
#include "gui/UIUtil.h"
#include "gui/ViewRefs.h"
#include "gui/clickShowHint.h"
#include "model/ModelContext.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewEmployee.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "scene/LevelInfo.h"
#include "screens/operations/SkillItem.h"
#include "screens/operations/StaffDetailFrame.h"
#include "screens/operations/ViewFind.h"
#include "screens/operations/recruitResult.h"

#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <string>

namespace {
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
// A negative delay keeps the delay already set on the tween. The tween is reset before it plays,
// so one that has already finished runs again from its start.
void Restart(engine::UITweener* t, float delay = -1.0f) {
    if (!t) return;
    if (delay >= 0.0f) t->delay = delay;
    t->ResetToBeginning();
    t->PlayForward();
}
// Type 1 employees train with the second kind of book and the others with the first. BooksOwned
// branches on the same test, and the two must stay in step or the icon would not match the count
// beside it.
const char* BookIcon(const PBViewEmployee& ve) { return ve.type == 1 ? "trainbook2" : "trainbook1"; }
int32_t BooksOwned(const PBViewCompany& c, const PBViewEmployee& ve) {
    return ve.type == 1 ? c.trainBook2Count : c.trainBook1Count;
}
void SetColor(engine::UILabel* l, const engine::Color& c) {
    if (l) l->color = c;
}
// A missing label yields white, so Awake has a colour to store whether or not the label was found.
engine::Color ColorOf(const engine::Handle<engine::UILabel>& h) {
    auto* l = h.Get();
    return l ? l->color : engine::Color::White();
}
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
// Each name here has a matching ExposeOperation call in the constructor; a new operation needs
// both entries.
constexpr std::string_view kStaffDetailWrapperOperations[] = {
    "Refresh",   "RefreshStars", "RefreshMood", "RefreshTrainBook", "RefreshJobChange",
    "OnClickBg", "ShowBuyBook",  "HideBuyBook", "ShowLinkDetail",
};
// Paths are relative to the view's own object and match the ones Awake looks up. The numbered
// stars and skill slots are not listed, because Awake builds their paths from an index.
constexpr std::string_view kStaffDetailWrapperWidgets[] = {
    "avatar",
    "lb_name",
    "sp_type",
    "sp_quality",
    "sp_quality/lb_quality",
    "lb_paramType",
    "lb_param",
    "lb_salary",
    "lb_maxMood",
    "routeGroup",
    "noRouteGroup",
    "routeGroup/lb_route",
    "routeGroup/lb_team",
    "routeGroup/lb_dutyStatus",
    "commonBtnGroup",
    "selectModeBtnGroup",
    "commonBtnGroup/btn_train/price",
    "commonBtnGroup/btn_train/price/lb_price",
    "commonBtnGroup/btn_train/price/sp_book",
    "commonBtnGroup/btn_train/lb_max",
    "commonBtnGroup/btn_salary/price",
    "commonBtnGroup/btn_salary/price/lb_price",
    "commonBtnGroup/btn_salary/lb_max",
    "commonBtnGroup/btn_bonus/price",
    "commonBtnGroup/btn_bonus/price/lb_price",
    "moodGroup/lb_mood",
    "moodGroup/sp_mood",
    "moodGroup/lb_moodName",
    "moodGroup/moodBar/fg",
    "moodGroup/lb_moodValue",
    "moodGroup/moodBar/hint/lb_hint",
    "lb_jobChange",
    "skills",
    "TopArea/consumables/sp_trainBook",
    "TopArea/consumables/lb_trainBookCount",
    "TopArea/consumables/lb_drinkCount",
    "BuyTrainBookGroup",
    "BuyTrainBookGroup/sp_book",
    "BuyTrainBookGroup/lb_bookCount",
    "BuyTrainBookGroup/lb_mana",
    "bondGroup",
    "bondGroup/lb_link",
    "bondGroup/sp_linkPeople",
    "bondGroup/sp_linkPeopleBg",
    "bondGroup/linkDetail",
    "bondGroup/linkDetail/lb_detail1",
    "bondGroup/linkDetail/lb_detail2",
};
}  // namespace
const ViewNames StaffDetailWrapper::kNames{kStaffDetailWrapperOperations, kStaffDetailWrapperWidgets};

// The operations take no parameter, so each lambda drops its Variant argument. The lambdas capture
// this and must not be called after the component is gone.
StaffDetailWrapper::StaffDetailWrapper() {
    ExposeOperation("Refresh", [this](const engine::Variant&) { Refresh(); });
    ExposeOperation("RefreshStars", [this](const engine::Variant&) { RefreshStars(); });
    ExposeOperation("RefreshMood", [this](const engine::Variant&) { RefreshMood(); });
    ExposeOperation("RefreshTrainBook", [this](const engine::Variant&) { RefreshTrainBook(); });
    ExposeOperation("RefreshJobChange", [this](const engine::Variant&) { RefreshJobChange(); });
    ExposeOperation("OnClickBg", [this](const engine::Variant&) { OnClickBg(); });
    ExposeOperation("ShowBuyBook", [this](const engine::Variant&) { ShowBuyBook(); });
    ExposeOperation("HideBuyBook", [this](const engine::Variant&) { HideBuyBook(); });
    ExposeOperation("ShowLinkDetail", [this](const engine::Variant&) { ShowLinkDetail(); });
}

// These two lists come from the component's properties and not from path lookups. Start uses the
// first, OnClickBg the second.
void StaffDetailWrapper::ReadProps(const engine::PropertyBag& p) {
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
    otherHints = RefList<clickShowHint>(p, "otherHints");
}

// Handles are resolved once here and read through Get() later. Code that touches a widget directly
// tests the pointer first, so a new direct use should do the same.
void StaffDetailWrapper::Awake() {
    auto* go = gameObject();
    using ViewFind::Get;
    using ViewFind::Obj;
    ts_staffDetail = go->GetComponent<engine::TweenScale>();
    sp_staffDetail_avatar = Get<engine::UISprite>(go, "avatar");
    ta_avatar = Get<engine::TweenAlpha>(go, "avatar");
    lb_staffDetail_name = Get<engine::UILabel>(go, "lb_name");
    sp_type = Get<engine::UISprite>(go, "sp_type");
    sp_quality = Get<engine::UISprite>(go, "sp_quality");
    lb_quality = Get<engine::UILabel>(go, "sp_quality/lb_quality");
    // Both lists are emptied first so that a repeated Awake does not append a second set. They are
    // filled in the same pass, so index i means the same star in both.
    sp_stars.clear();
    ts_stars.clear();
    // There is one star for each possible level, numbered from zero: star0 belongs to level 1.
    for (int i = 0; i < GameConfig::maxStaffLevel; ++i) {
        const std::string star = "stars/star" + std::to_string(i);
        sp_stars.emplace_back(Get<engine::UISprite>(go, star));
        ts_stars.emplace_back(Get<engine::TweenScale>(go, star));
    }
    lb_staffDetail_paramType = Get<engine::UILabel>(go, "lb_paramType");
    lb_staffDetail_param = Get<engine::UILabel>(go, "lb_param");
    lb_staffDetail_salary = Get<engine::UILabel>(go, "lb_salary");
    lb_maxMood = Get<engine::UILabel>(go, "lb_maxMood");

    routeGroup = Obj(go, "routeGroup");
    noRouteGroup = Obj(go, "noRouteGroup");
    lb_staffDetail_route = Get<engine::UILabel>(go, "routeGroup/lb_route");
    lb_routeTeam = Get<engine::UILabel>(go, "routeGroup/lb_team");
    lb_dutyStatus = Get<engine::UILabel>(go, "routeGroup/lb_dutyStatus");

    staffDetailBtnGroup_common = Obj(go, "commonBtnGroup");
    staffDetailBtnGroup_selectMode = Obj(go, "selectModeBtnGroup");
    btnTrainPrice = Obj(go, "commonBtnGroup/btn_train/price");
    lb_trainPrice = Get<engine::UILabel>(go, "commonBtnGroup/btn_train/price/lb_price");
    sp_staffDetail_trainBook = Get<engine::UISprite>(go, "commonBtnGroup/btn_train/price/sp_book");
    lb_trainMax = Get<engine::UILabel>(go, "commonBtnGroup/btn_train/lb_max");
    btnSalaryPrice = Obj(go, "commonBtnGroup/btn_salary/price");
    lb_salaryPrice = Get<engine::UILabel>(go, "commonBtnGroup/btn_salary/price/lb_price");
    lb_salaryMax = Get<engine::UILabel>(go, "commonBtnGroup/btn_salary/lb_max");
    btnBonusPrice = Obj(go, "commonBtnGroup/btn_bonus/price");
    lb_bonusPrice = Get<engine::UILabel>(go, "commonBtnGroup/btn_bonus/price/lb_price");

    lb_mood = Get<engine::UILabel>(go, "moodGroup/lb_mood");
    sp_mood = Get<engine::UISprite>(go, "moodGroup/sp_mood");
    lb_moodName = Get<engine::UILabel>(go, "moodGroup/lb_moodName");
    sp_moodBarFg = Get<engine::UISprite>(go, "moodGroup/moodBar/fg");
    lb_moodValue = Get<engine::UILabel>(go, "moodGroup/lb_moodValue");
    lb_moodHint = Get<engine::UILabel>(go, "moodGroup/moodBar/hint/lb_hint");
    lb_jobChange = Get<engine::UILabel>(go, "lb_jobChange");

    skillsGroup = Obj(go, "skills");
    skillItems.clear();
    // Three slots, skill0 to skill2, set the upper limit on how many skills RefreshSkills can
    // show.
    for (int i = 0; i < 3; ++i) skillItems.emplace_back(Get<SkillItem>(go, "skills/skill" + std::to_string(i)));

    sp_trainBook = Get<engine::UISprite>(go, "TopArea/consumables/sp_trainBook");
    lb_trainBookCount = Get<engine::UILabel>(go, "TopArea/consumables/lb_trainBookCount");
    lb_steminaDrinkCount = Get<engine::UILabel>(go, "TopArea/consumables/lb_drinkCount");

    BuyTrainBookGroup = Obj(go, "BuyTrainBookGroup");
    sp_trainBook2Buy = Get<engine::UISprite>(go, "BuyTrainBookGroup/sp_book");
    lb_trainBookCount2Buy = Get<engine::UILabel>(go, "BuyTrainBookGroup/lb_bookCount");
    lb_manaNeeded2BuyTrainBook = Get<engine::UILabel>(go, "BuyTrainBookGroup/lb_mana");

    bondGroup = Obj(go, "bondGroup");
    lb_link = Get<engine::UILabel>(go, "bondGroup/lb_link");
    sp_linkPeople = Get<engine::UISprite>(go, "bondGroup/sp_linkPeople");
    sp_linkPeopleBg = Get<engine::UISprite>(go, "bondGroup/sp_linkPeopleBg");
    linkDetailInfoGroup = Obj(go, "bondGroup/linkDetail");
    // This is the tween on the same object as linkDetailInfoGroup; ShowLinkDetail activates the
    // object and then plays the tween.
    ts_linkDetail = Get<engine::TweenScale>(go, "bondGroup/linkDetail");
    lb_linkDetail1 = Get<engine::UILabel>(go, "bondGroup/linkDetail/lb_detail1");
    lb_linkDetail2 = Get<engine::UILabel>(go, "bondGroup/linkDetail/lb_detail2");

    // The colours are read after the labels are found and before a refresh can paint one red. Read
    // later, red could be stored as the normal colour and the label would never change back.
    trainPriceColor_ = ColorOf(lb_trainPrice);
    bonusPriceColor_ = ColorOf(lb_bonusPrice);
    buyPriceColor_ = ColorOf(lb_manaNeeded2BuyTrainBook);
}

void StaffDetailWrapper::Start() { LocalizeLabels(lb_localizations); }

// Returns a shared pointer so the employee stays alive while the caller works, even if the frame's
// field is replaced meanwhile. It is empty when there is no frame or no employee has been set.
std::shared_ptr<PBViewEmployee> StaffDetailWrapper::Shown() const {
    return StaffDetailFrame::Instance ? StaffDetailFrame::Instance->ve : nullptr;
}

// The opening animations and the button groups are handled before the employee is checked, so they
// run even when there is nobody to show. In that case the card keeps its earlier contents.
void StaffDetailWrapper::Refresh() {
    Restart(ts_staffDetail.Get());
    Restart(ta_avatar.Get());
    ViewFind::Show(staffDetailBtnGroup_common, true);
    ViewFind::Show(staffDetailBtnGroup_selectMode, false);
    auto ve = Shown();
    auto cfg = ve ? ve->Cfg() : nullptr;
    // cfg is null when ve is null as well, so this one test covers both for the rest of the
    // method.
    if (!cfg) return;
    if (LevelInfo::instance) LevelInfo::instance->SetMeshAvatar(cfg->id);
    // The flat portrait stands under the relief mesh and shows where the mesh is not drawn.
    ViewFind::SetSprite(sp_staffDetail_avatar.Get(), cfg->SpriteName());
    ViewFind::SetText(lb_staffDetail_name.Get(), ve->Name());
    const auto qc = cfg->QualityColor();
    if (auto* q = sp_quality.Get()) q->color = engine::Color(qc.r, qc.g, qc.b, qc.a);
    ViewFind::SetText(lb_quality.Get(), cfg->Quality());
    ViewFind::SetSprite(sp_type.Get(), cfg->TypeSprite());

    // The maximum label and the price exclude each other. The raise amount is asked for only while
    // a raise is still possible.
    const bool maxSalary = ve->IsMaxSalary();
    ViewFind::Show(lb_salaryMax, maxSalary);
    ViewFind::Show(btnSalaryPrice, !maxSalary);
    if (!maxSalary) ViewFind::SetText(lb_salaryPrice.Get(), std::to_string(ve->GetAddSalaryAmount()));
    // Only the number is written here; its colour is set by RefreshBonusPrice, which
    // RefreshTrainBook calls below.
    ViewFind::SetText(lb_bonusPrice.Get(), std::to_string(GameConfig::manaCost4Bonus));
    ViewFind::SetSprite(sp_staffDetail_trainBook.Get(), BookIcon(*ve));

    // The helpers that take the employee are private steps of this method. The ones without an
    // argument are also exposed operations and fetch the employee themselves.
    RefreshBondLine(*ve);
    RefreshStars();
    RefreshMood();
    RefreshRoute(*ve);
    RefreshTrainBook();
    RefreshJobChange();
    RefreshSkills(*ve);
}

// Without a user, or with a routeId that finds no route, the employee counts as having no route
// and only noRouteGroup is shown.
void StaffDetailWrapper::RefreshRoute(const PBViewEmployee& ve) {
    auto user = UserLookup::Current();
    auto route = user ? user->GetRoute(ve.routeId) : nullptr;
    ViewFind::Show(routeGroup, route != nullptr);
    ViewFind::Show(noRouteGroup, route == nullptr);
    if (!route) return;
    ViewFind::SetText(lb_staffDetail_route.Get(), Text("route2Fly") + route->Name());
    // Type 1 is compared with the route's hostess and the other types with its pilot, which are
    // the members of team 1.
    const auto& first = ve.type == 1 ? route->hostress : route->pilot;
    // An employee who is not the first crew's member is taken to be in team 2, also when the first
    // crew's place is empty.
    const int32_t team = first && first->characterId == ve.characterId ? 1 : 2;
    // currentCrewIdx counts from zero and team from one. With currentCrewIdx 0, team 1 is on duty
    // and team 2 is not; with 1 it is the other way round.
    ViewFind::SetText(lb_dutyStatus.Get(), Text(team == route->currentCrewIdx + 1 ? "onDuty" : "notOnDuty"));
    ViewFind::SetText(lb_routeTeam.Get(), std::to_string(team) + Text("team"));
}

void StaffDetailWrapper::RefreshBondLine(const PBViewEmployee& ve) {
    auto cfg = ve.Cfg();
    if (!cfg) return;
    // A coupleId of zero or less means the employee has no partner, and the whole group is hidden.
    ViewFind::Show(bondGroup, cfg->coupleId > 0);
    auto* link = lb_link.Get();
    // This must come after the group is shown or hidden, because the label sits below bondGroup
    // and is inactive when the group is. Employees without a partner leave here.
    if (!link || !link->gameObject()->activeInHierarchy()) return;
    link->SetText(Text(ve.IsCoupled() ? "achieved" : "notAchieved"));
    recruitResult::FillLinkPeople(cfg->coupleId, sp_linkPeople.Get(), sp_linkPeopleBg.Get());
}

// All slots are switched off first, so skills of the previously shown employee do not remain when
// the new one has fewer or has no configuration.
void StaffDetailWrapper::RefreshSkills(const PBViewEmployee& ve) {
    for (auto& s : skillItems)
        if (auto* c = s.Get()) c->gameObject()->SetActive(false);
    auto cfg = ve.Cfg();
    if (!cfg) return;
    // The loop stops at the shorter list: one skill leaves two slots hidden, and a fourth skill
    // would not be shown.
    for (size_t i = 0; i < cfg->skills.size() && i < skillItems.size(); ++i)
        if (auto* c = skillItems[i].Get()) {
            c->gameObject()->SetActive(true);
            c->Initialize(cfg->skills[i], 1);
        }
}

// Besides the stars this rewrites ability, wage and maximum mood, so one call brings these figures
// up to date together.
void StaffDetailWrapper::RefreshStars() {
    auto ve = Shown();
    if (!ve) return;
    for (size_t i = 0; i < sp_stars.size(); ++i) {
        auto* s = sp_stars[i].Get();
        if (!s) continue;
        // Star i is lit when i is below the level: at level 3 the stars 0, 1 and 2 are on and the
        // rest off.
        const bool on = static_cast<int32_t>(i) < ve->level;
        s->SetEnabled(on);
        // The delay grows by 0.3 with each star, so at level 3 they start after 0.3, 0.6 and 0.9
        // and appear one after another.
        if (on && i < ts_stars.size()) Restart(ts_stars[i].Get(), 0.3f * static_cast<float>(i + 1));
    }
    ViewFind::SetText(lb_staffDetail_paramType.Get(), Text(ve->type == 1 ? "charmS" : "driveS"));
    ViewFind::SetText(lb_staffDetail_param.Get(), ve->AbilityStr1());
    ViewFind::SetText(lb_staffDetail_salary.Get(), std::to_string(ve->Salary()) + Text("perDay"));
    ViewFind::SetText(lb_maxMood.Get(), std::to_string(ve->MaxMood()));
}

void StaffDetailWrapper::RefreshMood() {
    auto ve = Shown();
    if (!ve) return;
    // The same level number selects both the mood's name and its sprite, so a new level needs a
    // sprite named mood_ plus that number.
    const int32_t level = ve->GetMoodLevel();
    ViewFind::SetText(lb_moodName.Get(), UIUtil::GetMoodString(level));
    ViewFind::SetSprite(sp_mood.Get(), "mood_" + std::to_string(level));
    auto* bar = sp_moodBarFg.Get();
    if (!bar) return;
    ViewFind::SetText(lb_moodValue.Get(), std::to_string(ve->curMood));
    // A person whose maximum mood is not positive shows an empty bar.
    const int32_t maxMood = ve->MaxMood();
    // The width is the percentage rounded up. A mood of 45 out of 120 gives (4500 + 119) / 120 =
    // 38, and 1 out of 120 gives 219 / 120 = 1, so a small positive mood still shows a sliver.
    // Zero gives 119 / 120 = 0.
    const int32_t width = maxMood > 0 ? (ve->curMood * 100 + maxMood - 1) / maxMood : 0;
    bar->SetWidth(width);
    ViewFind::SetText(lb_moodHint.Get(),
                      ModelContext::Format(Text("moodHint"), {std::to_string(ve->GetMoodRecover())}));
}

// Updates the stock counters at the top together with the train button, since both depend on the
// number of books owned.
void StaffDetailWrapper::RefreshTrainBook() {
    auto ve = Shown();
    auto user = UserLookup::Current();
    if (!ve || !user) return;
    const auto& company = user->Company();
    ViewFind::SetSprite(sp_trainBook.Get(), BookIcon(*ve));
    ViewFind::SetSprite(sp_staffDetail_trainBook.Get(), BookIcon(*ve));
    ViewFind::SetText(lb_trainBookCount.Get(), std::string("X").append(std::to_string(BooksOwned(company, *ve))));
    ViewFind::SetText(lb_steminaDrinkCount.Get(),
                      std::string("X").append(std::to_string(user->viewUser->recoverSteminaDrink)));
    const bool maxLevel = ve->IsMaxLevel();
    ViewFind::Show(lb_trainMax, maxLevel);
    ViewFind::Show(btnTrainPrice, !maxLevel);
    // The cost of the next level is requested only when there is a next level.
    if (!maxLevel) {
        const int32_t cost = ve->TrainBook4NextLevel();
        ViewFind::SetText(lb_trainPrice.Get(), std::to_string(cost));
        // The colour is set in both cases, so a red price returns to normal once enough books are
        // owned. Owning exactly the cost is enough: 5 books against a cost of 5 keep the normal
        // colour, 4 turn it red.
        SetColor(lb_trainPrice.Get(), BooksOwned(company, *ve) < cost ? kUnaffordable : trainPriceColor_);
    }
    // This stands outside the level test because the bonus depends on drinks and diamonds, not on
    // training, and must be updated at maximum level too.
    RefreshBonusPrice();
}

// The bonus uses a drink when there is one, else diamonds.
void StaffDetailWrapper::RefreshBonusPrice() {
    auto user = UserLookup::Current();
    if (!user) return;
    const auto& u = *user->viewUser;
    // One drink is enough whatever the diamond balance is. With no drinks, a balance equal to the
    // price still counts as payable.
    const bool payable = u.recoverSteminaDrink > 0 || u.mana >= GameConfig::manaCost4Bonus;
    SetColor(lb_bonusPrice.Get(), payable ? bonusPriceColor_ : kUnaffordable);
}

// The line depends on newRouteId of the pending change: -1 has a text of its own, 0 refers to the
// employee's present route, and a positive value names another route. With no pending change the
// line is hidden.
void StaffDetailWrapper::RefreshJobChange() {
    auto ve = Shown();
    auto user = UserLookup::Current();
    auto* line = lb_jobChange.Get();
    if (!ve || !user || !line) return;
    auto change = user->Company().GetCrewChange(*ve);
    if (!change) {
        line->gameObject()->SetActive(false);
        return;
    }
    std::string text;
    bool known = true;
    if (change->newRouteId == -1) {
        text = Text("jobChangeStatus_2");
    } else if (change->newRouteId >= 0) {
        // For an employee on route 7, newRouteId 0 looks up route 7 and newRouteId 9 looks up
        // route 9. If the route is not found, known becomes false and no text is built.
        auto route = user->GetRoute(change->newRouteId == 0 ? ve->routeId : change->newRouteId);
        known = route != nullptr;
        if (route)
            text = ModelContext::Format(Text(change->newRouteId == 0 ? "jobChangeStatus_1" : "jobChangeStatus_3"),
                                        {route->Name()});
    } else {
        known = false;
    }
    if (!known) {
        // A change this screen cannot name empties the line and leaves it as it was.
        line->SetText("");
        return;
    }
    line->SetText(text);
    // An earlier call without a pending change may have hidden the line, so it has to be switched
    // on again here.
    line->gameObject()->SetActive(true);
}

// Closes whatever small popups are open: the skill hints, the hints from the property list and the
// partner details.
void StaffDetailWrapper::OnClickBg() {
    for (auto& s : skillItems)
        if (auto* c = s.Get()) c->HideHint();
    for (auto& h : otherHints)
        if (auto* c = h.Get()) c->HideHint();
    ViewFind::Show(linkDetailInfoGroup, false);
}

// The amounts come from the user's notEnoughCoin fields: _coin is the number of books offered and
// _mana their price. Both must be set before this call. The panel opens even if the employee or
// user is absent, but its contents are then left alone.
void StaffDetailWrapper::ShowBuyBook() {
    auto ve = Shown();
    auto user = UserLookup::Current();
    ViewFind::Show(BuyTrainBookGroup, true);
    if (!ve || !user) return;
    ViewFind::SetSprite(sp_trainBook2Buy.Get(), BookIcon(*ve));
    ViewFind::SetText(lb_trainBookCount2Buy.Get(), std::string("X").append(std::to_string(user->notEnoughCoin_coin)));
    ViewFind::SetText(lb_manaNeeded2BuyTrainBook.Get(), std::to_string(user->notEnoughCoin_mana));
    SetColor(lb_manaNeeded2BuyTrainBook.Get(),
             user->viewUser->mana < user->notEnoughCoin_mana ? kUnaffordable : buyPriceColor_);
}

void StaffDetailWrapper::HideBuyBook() { ViewFind::Show(BuyTrainBookGroup, false); }

void StaffDetailWrapper::ShowLinkDetail() {
    auto* g = linkDetailInfoGroup.Get();
    auto ve = Shown();
    auto cfg = ve ? ve->Cfg() : nullptr;
    // A call while the details are already open does nothing, so the animation does not restart.
    // OnClickBg hides them, after which they can be opened again.
    if (!g || g->activeSelf() || !cfg) return;
    g->SetActive(true);
    Restart(ts_linkDetail.Get());
    std::string line1, line2;
    // The labels are written only if LinkDetailLines reports success; otherwise they keep their
    // earlier text.
    if (recruitResult::LinkDetailLines(*cfg, line1, line2)) {
        ViewFind::SetText(lb_linkDetail1.Get(), line1);
        ViewFind::SetText(lb_linkDetail2.Get(), line2);
    }
}
