/*
 * Shows one pair-match round: a hint before the start, the clock and score during play, and a
 * final score that counts up at the end. PairMatchGameFrame calls the operations by name, while
 * the figures are read from pairMatchMgr when they are needed. OnGameDone leads to ShowFinalScore,
 * at once or after the time-up notice, and that schedules PendingShowResult, which hands over to
 * the manager. Update runs the clock or the count, depending on the game's status.
 */
#include "screens/map/PairMatchGameWrapper.h"

#include "screens/map/ReplayTween.h"
#include "engine/ui/TweenScale.h"

#include "assets/StringResMgr.h"
#include "gui/UIUtil.h"
#include "gui/ViewRefs.h"
#include "model/ModelContext.h"
#include "screens/map/PairMatchGameFrame.h"
#include "screens/map/pairMatchMgr.h"
#include "screens/map/pairPatternItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

namespace {
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
std::string Score(int32_t n) { return ModelContext::Format(Text("gotScore"), {std::to_string(n)}); }
pairMatchMgr* Mgr() { return pairMatchMgr::instance; }
// Negative time is shown as zero and fractions are cut off: 12.9 gives 12 seconds, -0.3 gives 0.
std::string TimeText(float seconds) { return UIUtil::GetTimeStringV2(static_cast<int32_t>(std::max(0.0f, seconds))); }
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kPairMatchGameWrapperOperations[] = {
    "Init",           "OnGameStart",       "OnPairDone", "OnGameDone", "OnPairPatternVFXFlyComplete",
    "ShowFinalScore", "PendingShowResult",
};
}  // namespace
const ViewNames PairMatchGameWrapper::kNames{kPairMatchGameWrapperOperations, {}};

PairMatchGameWrapper::PairMatchGameWrapper() {
    ExposeOperation("Init", [this](const engine::Variant&) { Init(); });
    ExposeOperation("OnGameStart", [this](const engine::Variant&) { OnGameStart(); });
    ExposeOperation("OnPairDone", [this](const engine::Variant&) { OnPairDone(); });
    ExposeOperation("OnGameDone", [this](const engine::Variant&) { OnGameDone(); });
    ExposeOperation("OnPairPatternVFXFlyComplete",
                    [this](const engine::Variant& v) { OnPairPatternVFXFlyComplete(v.AsInt()); });
    // This name and the next are also the ones the class passes to Invoke, so a rename has to be
    // made in both places.
    ExposeOperation("ShowFinalScore", [this](const engine::Variant&) { ShowFinalScore(); });
    ExposeOperation("PendingShowResult", [this](const engine::Variant&) { PendingShowResult(); });
}

void PairMatchGameWrapper::ReadProps(const engine::PropertyBag& p) {
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
    // Each property key is paired with the handle it fills, and a missing key leaves its handle as
    // it was. The first entry spells out std::pair because the braced entries after it take their
    // type from it.
    for (auto [key, h] : {std::pair{"topGroup", &topGroup},
                          {"wdg_patternsGotGroup", &wdg_patternsGotGroup},
                          {"timeUpGroup", &timeUpGroup},
                          {"scoreGroup", &scoreGroup}})
        if (p.Has(key)) *h = p.GetObject(key);
    for (auto [key, h] : {std::pair{"lb_time", &lb_time},
                          {"lb_score", &lb_score},
                          {"lb_hint", &lb_hint},
                          {"lb_finalScore", &lb_finalScore}})
        if (p.Has(key)) *h = p.Get<engine::UILabel>(key);
    if (p.Has("ts_score")) ts_score = p.Get<engine::TweenScale>("ts_score");
    if (p.Has("ts_timeup")) ts_timeup = p.Get<engine::TweenScale>("ts_timeup");
    // Without this template OnPairPatternVFXFlyComplete adds no pictures, and the rest of the view
    // works as before.
    if (p.Has("pairPatternItem")) itemTemplate = engine::TemplateLibrary::Load(p.GetString("pairPatternItem", ""));
}

// Puts the view into its waiting state, with the hint visible and the score and clock hidden but
// already filled in. The clock text needs the manager's new game, so the frame creates that before
// calling here.
void PairMatchGameWrapper::Init() {
    LocalizeLabels(lb_localizations);
    if (auto* l = lb_score.Get()) {
        l->SetText(Score(0));
        l->gameObject()->SetActive(false);
    }
    if (auto* l = lb_time.Get()) {
        l->gameObject()->SetActive(false);
        l->SetText(TimeText(Mgr() ? Mgr()->TimeLeft() : 0.0f));
    }
    if (auto* l = lb_hint.Get()) l->gameObject()->SetActive(true);
    bShowFinalScore = false;
}

void PairMatchGameWrapper::OnGameStart() {
    if (auto* l = lb_score.Get()) l->gameObject()->SetActive(true);
    if (auto* l = lb_time.Get()) l->gameObject()->SetActive(true);
    if (auto* l = lb_hint.Get()) l->gameObject()->SetActive(false);
    // With an empty list the first picture of the round gets index 0 and has no earlier ones to
    // move.
    allItems.clear();
}

void PairMatchGameWrapper::OnPairDone() {
    // The score is read as a total from the manager and not added up here, so calling this again
    // cannot count a pair twice.
    if (auto* l = lb_score.Get()) l->SetText(Score(Mgr() ? Mgr()->MatchedPairCount() : 0));
    ReplayTween(ts_score.Get());
}

void PairMatchGameWrapper::OnGameDone() {
    // Brings the score label up to date once more before the ending starts.
    OnPairDone();
    // With no time left the notice stays for kTimeUpSeconds before the final score appears. A
    // round that ends with time to spare, or without a manager, goes straight to the score.
    if (Mgr() && Mgr()->TimeLeft() <= 0.0f) {
        if (auto* l = lb_time.Get()) l->SetText(Text("timeOut"));
        if (auto* g = timeUpGroup.Get()) g->SetActive(true);
        ReplayTween(ts_timeup.Get());
        Invoke("ShowFinalScore", kTimeUpSeconds);
    } else {
        ShowFinalScore();
    }
}

// Adds a collected picture at the row's origin and moves the earlier ones left by kItemSpacing.
// After three pictures they stand at x = -20, -10 and 0, the newest at 0.
void PairMatchGameWrapper::OnPairPatternVFXFlyComplete(int32_t Id) {
    engine::GameObject* row = wdg_patternsGotGroup.Get();
    engine::GameObject* go = itemTemplate && row ? itemTemplate->Instantiate(row) : nullptr;
    auto* item = go ? go->GetComponent<pairPatternItem>() : nullptr;
    if (!item) return;
    go->transform()->SetLocalPosition(engine::Vector3(0.0f));
    go->transform()->SetLocalScale(engine::Vector3(1.0f));
    // The index is the list's size before this picture is added, so it counts from 0.
    item->Init(Id, static_cast<int32_t>(allItems.size()), Mgr() ? Mgr()->gameType : 0);
    for (auto& h : allItems)
        if (auto* earlier = h.Get()) {
            engine::Vector3 p = earlier->transform()->localPosition();
            p.x -= kItemSpacing;
            earlier->transform()->SetLocalPosition(p);
        }
    // Added only after the loop, otherwise the new picture would be shifted along with the earlier
    // ones.
    allItems.emplace_back(item);
}

void PairMatchGameWrapper::ShowFinalScore() {
    if (auto* g = scoreGroup.Get()) g->SetActive(true);
    if (auto* l = lb_finalScore.Get()) l->SetText(Score(0));
    lastShowScore = 0.0f;
    bShowFinalScore = true;
    // The delay runs from the start of the count. At ten pairs a second, two seconds are enough to
    // count up to 20 pairs before the result is shown.
    Invoke("PendingShowResult", kResultDelay);
}

void PairMatchGameWrapper::PendingShowResult() {
    if (Mgr()) Mgr()->ShowResult();
}

void PairMatchGameWrapper::Update() {
    pairMatchMgr* m = Mgr();
    if (!m) return;
    if (m->GameStatus() == pairMatchMgr::ending && bShowFinalScore) {
        // The count is kept as a float so that small steps add up: at 0.05 seconds a frame it
        // grows by 0.5, and the truncated label changes every second frame.
        lastShowScore += 10.0f * engine::Time::deltaTime;
        if (lastShowScore >= static_cast<float>(m->MatchedPairCount())) {
            // Set to the exact total so that a long frame cannot overshoot it. With no pairs the
            // count ends on its first frame at 0.
            lastShowScore = static_cast<float>(m->MatchedPairCount());
            bShowFinalScore = false;
        }
        if (auto* l = lb_finalScore.Get()) l->SetText(Score(static_cast<int32_t>(lastShowScore)));
    } else if (m->GameStatus() == pairMatchMgr::playing) {
        if (auto* l = lb_time.Get()) l->SetText(Text("timeLeft") + TimeText(m->TimeLeft()));
    }
}
