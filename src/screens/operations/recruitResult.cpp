/*
 * Fills the card that presents one person from the design lists. Refresh draws the full card: it
 * picks the button group by whether the person is already employed, restarts the entry tweens,
 * then adds stars and the couple bond. RefreshCompact shares the FillCommon step but leaves
 * buttons, stars and bond alone. Both store the person in myCfg, which the bond methods read
 * later, so a Refresh or RefreshCompact has to come before ShowLinkDetail has anything to show.
 * The static bond helpers keep no state and can be called without a card.
 */
#include "screens/operations/recruitResult.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/ViewRefs.h"
#include "model/ModelContext.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"
#include "scene/LevelInfo.h"
#include "screens/operations/SkillItem.h"
#include "screens/operations/StaffFrame.h"
#include "screens/operations/ViewFind.h"
#include "screens/routes/RouteDetailFrame.h"

#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"

#include <cstdio>

namespace {
constexpr int32_t kMaxMoodSkill = 11;
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
// Counts as closed when the app, the game or its frame manager does not exist yet.
bool FrameOpen(int id) {
    Game* g = App::Instance() ? App::Game() : nullptr;
    return g && g->GUIFrameMgr() && g->GUIFrameMgr()->IsActive(id);
}
// A negative delay keeps the one the tween already has. A new delay is set before the reset so
// that the replay starts with it.
void Restart(engine::UITweener* t, float delay = -1.0f) {
    if (!t) return;
    if (delay >= 0.0f) t->delay = delay;
    t->ResetToBeginning();
    t->PlayForward();
}
// %g drops trailing zeros, so 105.0 becomes "105" and 105.5 stays "105.5".
std::string Decimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
}  // namespace

// Quality 1 takes the second colour, 2 and 3 share the third, and any other value falls back to
// the first.
std::string recruitResult::CoupleColorCode(int32_t quality) {
    if (quality == 1) return GameConfig::peopleQualityColor2;
    if (quality == 2 || quality == 3) return GameConfig::peopleQualityColor3;
    return GameConfig::peopleQualityColor1;
}

recruitResult::recruitResult() {
    ExposeOperation("ShowLinkDetail", [this](const engine::Variant&) { ShowLinkDetail(); });
    ExposeOperation("OnClickBg", [this](const engine::Variant&) { OnClickBg(); });
}

void recruitResult::ReadProps(const engine::PropertyBag& p) {
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
}

void recruitResult::Awake() {
    auto* go = gameObject();
    using ViewFind::Get;
    ts_staffDetail = go->GetComponent<engine::TweenScale>();
    ta_avatar = Get<engine::TweenAlpha>(go, "avatar");
    lb_staffDetail_name = Get<engine::UILabel>(go, "lb_name");
    lb_staffDetail_salary = Get<engine::UILabel>(go, "lb_salary");
    lb_maxMood = Get<engine::UILabel>(go, "lb_maxMood");
    lb_quality = Get<engine::UILabel>(go, "sp_quality/lb_quality");
    lb_staffDetail_paramType = Get<engine::UILabel>(go, "lb_paramType");
    lb_staffDetail_param = Get<engine::UILabel>(go, "lb_param");
    lb_duplicated = Get<engine::UILabel>(go, "duplicatedBtnGroup/lb_duplicated");
    lb_link = Get<engine::UILabel>(go, "bondGroup/lb_link");
    lb_linkDetail1 = Get<engine::UILabel>(go, "bondGroup/linkDetail/lb_detail1");
    lb_linkDetail2 = Get<engine::UILabel>(go, "bondGroup/linkDetail/lb_detail2");
    sp_type = Get<engine::UISprite>(go, "sp_type");
    sp_quality = Get<engine::UISprite>(go, "sp_quality");
    sp_linkPeople = Get<engine::UISprite>(go, "bondGroup/sp_linkPeople");
    sp_linkPeopleBg = Get<engine::UISprite>(go, "bondGroup/sp_linkPeopleBg");
    skillsGroup = ViewFind::Obj(go, "skills");
    commonBtnGroup = ViewFind::Obj(go, "commonBtnGroup");
    duplicatedBtnGroup = ViewFind::Obj(go, "duplicatedBtnGroup");
    cancelBtnGo = ViewFind::Obj(go, "commonBtnGroup/btn_giveup");
    bondGroup = ViewFind::Obj(go, "bondGroup");
    linkDetailInfoGroup = ViewFind::Obj(go, "bondGroup/linkDetail");
    ts_linkDetail = Get<engine::TweenScale>(go, "bondGroup/linkDetail");
    sp_stars.clear();
    ts_stars.clear();
    // Both lists get an entry for each star even if a widget is not found, so index i means the
    // same star in sp_stars and ts_stars.
    for (int i = 0; i < 6; ++i) {
        const std::string p = "stars/star" + std::to_string(i);
        sp_stars.emplace_back(Get<engine::UISprite>(go, p));
        ts_stars.emplace_back(Get<engine::TweenScale>(go, p));
    }
    skillItems.clear();
    for (int i = 0; i < 3; ++i) skillItems.emplace_back(Get<SkillItem>(go, "skills/skill" + std::to_string(i)));
}

void recruitResult::Localize() {
    // The card is refilled for one person after another, but its fixed labels need translating
    // only the first time.
    if (localizationDone) return;
    localizationDone = true;
    LocalizeLabels(lb_localizations);
}

void recruitResult::FillCommon(const PeopleConfig& cfg) {
    if (LevelInfo::instance) LevelInfo::instance->SetMeshAvatar(cfg.id);
    ViewFind::SetText(lb_staffDetail_name.Get(), cfg.Name());
    ViewFind::SetText(lb_staffDetail_salary.Get(), std::to_string(cfg.baseSalary) + Text("perDay"));
    // The mood limit is the base value plus the person's skill bonus: 100 with a bonus of 5.5
    // reads "105.5".
    ViewFind::SetText(lb_maxMood.Get(),
                      Decimal(static_cast<float>(cfg.stemina) + cfg.GetSkillEffectValue(kMaxMoodSkill, 0)));
    ViewFind::SetText(lb_staffDetail_paramType.Get(), Text(cfg.type == 1 ? "charmS" : "driveS"));
    ViewFind::SetText(lb_staffDetail_param.Get(), cfg.AbilityStr1());
    // All slots are hidden first because the card is reused. After a person with three skills, one
    // with a single skill would otherwise keep the two old entries. Skills beyond the number of
    // slots are not shown.
    for (auto& s : skillItems)
        if (auto* c = s.Get()) c->gameObject()->SetActive(false);
    for (size_t i = 0; i < cfg.skills.size() && i < skillItems.size(); ++i)
        if (auto* c = skillItems[i].Get()) {
            c->gameObject()->SetActive(true);
            c->Initialize(cfg.skills[i], 1);
        }
}

// A null person leaves the card as it was. When bCheckDuplicate is false, the duplicate buttons
// keep their present state instead of being updated.
void recruitResult::Refresh(const std::shared_ptr<PeopleConfig>& peopleCfg, bool bCheckDuplicate, bool preview) {
    if (!peopleCfg) return;
    bPreviewMode = preview;
    myCfg = peopleCfg;
    Localize();
    auto user = UserLookup::Current();
    bAlready = user && user->IsEmployeeAlreadyRecruited(peopleCfg->id);
    // The hire buttons need both conditions: a real recruitment, not a preview, and a person who
    // is not employed yet.
    ViewFind::Show(commonBtnGroup, !preview && !bAlready);
    if (bCheckDuplicate) ViewFind::Show(duplicatedBtnGroup, bAlready);
    if (bAlready) {
        // The compensation text depends on how the person was recruited, which is read from the
        // screen that is open. The route detail is asked before the staff screen, and with neither
        // open the last known method stays. Method 0 names the dice, any other the training book.
        if (FrameOpen(GUIFrameID::RouteDetailFrame) && RouteDetailFrame::Instance)
            recruitMethold = RouteDetailFrame::Instance->recruitMethod;
        else if (FrameOpen(GUIFrameID::StaffFrame) && StaffFrame::Instance)
            recruitMethold = StaffFrame::Instance->recruitMethod;
        ViewFind::SetText(
            lb_duplicated.Get(),
            ModelContext::Format(Text("recruitDuplicated"), {Text(recruitMethold != 0 ? "trainBook" : "dice")}));
    }
    Restart(ts_staffDetail.Get());
    Restart(ta_avatar.Get());
    FillCommon(*peopleCfg);
    ViewFind::SetText(lb_quality.Get(), peopleCfg->Quality());
    const auto qc = peopleCfg->QualityColor();
    if (auto* q = sp_quality.Get()) q->color = engine::Color(qc.r, qc.g, qc.b, qc.a);
    ViewFind::SetSprite(sp_type.Get(), peopleCfg->TypeSprite());
    ShowStars();
    Check2ShowLink();
    // The count is inclusive: at exactly three routes the give-up button is still hidden.
    if (user && user->Company().allRoutes.Count() <= 3) ViewFind::Show(cancelBtnGo, false);
}

void recruitResult::RefreshCompact(const std::shared_ptr<PeopleConfig>& peopleCfg) {
    if (!peopleCfg) return;
    myCfg = peopleCfg;
    Localize();
    FillCommon(*peopleCfg);
    // The type is appended to the quality text here, since this path does not set the type sprite.
    ViewFind::SetText(lb_quality.Get(), peopleCfg->Quality() + peopleCfg->TypeString());
}

void recruitResult::ShowStars() {
    for (size_t i = 0; i < sp_stars.size(); ++i) {
        auto* s = sp_stars[i].Get();
        if (!s) continue;
        // Only the first star is lit, whatever the person's quality. Its tween starts with a delay
        // of 0.3 * (0 + 1) = 0.3.
        s->SetEnabled(i == 0);
        if (s->enabled() && i < ts_stars.size()) Restart(ts_stars[i].Get(), 0.3f * static_cast<float>(i + 1));
    }
}

void recruitResult::Check2ShowLink() {
    if (!myCfg) return;
    // This has to come before the visibility test below: the link label sits inside this group, so
    // a person without a couple makes it inactive and the method stops there.
    ViewFind::Show(bondGroup, myCfg->coupleId > 0);
    auto* link = lb_link.Get();
    if (!link || !link->gameObject()->activeInHierarchy()) return;
    auto user = UserLookup::Current();
    // The bond counts as achieved when the couple is already among the user's employees.
    link->SetText(Text(user && user->IsEmployeeAlreadyRecruited(myCfg->coupleId) ? "achieved" : "notAchieved"));
    FillLinkPeople(myCfg->coupleId, sp_linkPeople.Get(), sp_linkPeopleBg.Get());
}

// Either widget may be null. If the couple has no row, both keep what they showed before.
void recruitResult::FillLinkPeople(int32_t coupleId, engine::UISprite* people, engine::UISprite* bg) {
    auto couple = GameDesignHolder::Current().GetPeopleConfig(coupleId);
    if (!couple) return;
    ViewFind::SetSprite(people, couple->SpriteName());
    const auto qc = couple->QualityColor();
    if (bg) bg->color = engine::Color(qc.r, qc.g, qc.b, qc.a);
}

// The lines are written only on success, so after false the caller's strings are unchanged. The
// first line names the couple in its quality colour; the second gives the bond's effect, worded by
// the type of the person, not of the couple.
bool recruitResult::LinkDetailLines(const PeopleConfig& self, std::string& line1, std::string& line2) {
    auto couple = GameDesignHolder::Current().GetPeopleConfig(self.coupleId);
    if (!couple) return false;
    line1 = GameConfig::commonTextColorCode +
        ModelContext::Format(Text("couple_detail"), {CoupleColorCode(couple->quality), couple->Name()});
    line2 = GameConfig::commonTextColorCode +
        ModelContext::Format(Text(self.type == 1 ? "couple_detailEffect2" : "couple_detailEffect1"),
                             {std::to_string(self.coupleEffectParam)});
    return true;
}

void recruitResult::OnClickBg() {
    for (auto& s : skillItems)
        if (auto* c = s.Get()) c->HideHint();
}

void recruitResult::ShowLinkDetail() {
    auto* g = linkDetailInfoGroup.Get();
    if (!g || !myCfg) return;
    g->SetActive(!g->activeSelf());
    // This call has just closed the bubble, so there is nothing to fill. The text is rebuilt at
    // each opening and so follows the person now on the card.
    if (!g->activeSelf()) return;
    Restart(ts_linkDetail.Get());
    std::string line1, line2;
    if (LinkDetailLines(*myCfg, line1, line2)) {
        ViewFind::SetText(lb_linkDetail1.Get(), line1);
        ViewFind::SetText(lb_linkDetail2.Get(), line2);
    }
}
