/*
 * Runs the newbie guides, one at a time, and moves the current one from step to step. InitNBG
 * builds the step lists; ActiveGuides starts a guide or leaves its id waiting while another runs.
 * NextStep is the way forward: the checks of a tapped name lead to it, and after the last step it
 * calls FinishWholeGuides, which records the finish, saves and starts the waiting guide. Update
 * drives the active step and ends a guide whose target stays out of reach. ActiveIndex goes to -1
 * when a guide ends, which makes NextStep begin the next one at step 0.
 */
#include "gui/guide/NewbieGuideMgr.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GameStates.h"
#include "app/Logger.h"
#include "assets/StringResMgr.h"
#include "design/GuideDetailConf.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "gui/guide/NPCDialogFrame.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewUser.h"
#include "gui/GuiOnlineServices.h"
#include "save/SaveLoadMgr.h"
#include "design/GameConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

GUIFrameMgr* Frames() {
    Game* g = App::Game();
    return g ? g->GUIFrameMgr() : nullptr;
}

bool FrameActive(int id) {
    GUIFrameMgr* f = Frames();
    return f && f->IsActive(id);
}

PBViewUser* User() {
    auto user = CurrentUserDataSys();
    return user ? user->viewUser.get() : nullptr;
}

void CloseNPCDialog(bool clearCallback) {
    if (!FrameActive(GUIFrameID::NPCDialogFrame)) return;
    if (clearCallback && NPCDialogFrame::Instance) NPCDialogFrame::Instance->proccessConfirm = nullptr;
    Frames()->DeActive(GUIFrameID::NPCDialogFrame);
}

int SaveSlot() {
    Game* g = App::Game();
    return g ? g->currentSaveSlotId : 0;
}

}  // namespace

void NewbieGuideMgr::InitNBG(int32_t Gid, const std::vector<std::shared_ptr<GuideDetailConf>>& detailConfs) {
    if (NgDic.ContainsKey(Gid)) {
        Logger::LogNewbieGuide(fmt::format("Error! Try to init newbie guide with id {} which already exist", Gid));
        return;
    }
    auto steps = std::make_shared<Steps>();
    // Null rows are skipped, so the list can end up empty; it is stored all the same, and
    // ActiveGuides refuses to run it.
    for (const auto& row : detailConfs)
        if (row) steps->push_back(std::make_shared<NewbieGuideBlock>(*this, *row));
    NgDic.TryAdd(Gid, std::move(steps));
}

std::vector<int32_t> NewbieGuideMgr::GuideIds() const {
    std::vector<int32_t> ids;
    for (const auto& [gid, steps] : NgDic) ids.push_back(gid);
    return ids;
}

bool NewbieGuideMgr::IsGuideDone(int32_t gid) const {
    const auto* steps = NgDic.Find(gid);
    // Only a guide whose first row is bOnlyOnce can count as done; a repeatable one gives false
    // however often it was finished.
    if (!steps || !*steps || (*steps)->empty() || !(*steps)->front()->bOnlyOnce) return false;
    const PBViewUser* u = User();
    if (!u) return false;
    const bool* done = u->NBGStatusDic.Find(gid);
    return done && *done;
}

void NewbieGuideMgr::ActiveGuides(int32_t gid) {
    if (!bEnable) return;
    const auto* found = NgDic.Find(gid);
    if (!found || !*found || (*found)->empty()) {
        // A guide without rows cannot run: starting it would hold the guide slot forever.
        Logger::LogNewbieGuide(fmt::format("错误！试图执行一个不存在的引导项：{}", gid));
        return;
    }
    const auto steps = *found;
    if (steps->front()->bOnlyOnce && IsGuideDone(gid)) return;
    if (std::find(givenUp.begin(), givenUp.end(), gid) != givenUp.end()) return;
    // There is one waiting place, so a later request replaces an earlier one. Asking again for the
    // running guide does not restart it: ActiveIndex is kept, and NextStep goes on from there.
    if (CurrentNewbieGuideList && gid != CurrentNewbieGuideGid) NextNewbieGuideGid = gid;
    else SetCurrentGuides(gid, steps);
    if (FrameActive(GUIFrameID::MainUIFrame)) UIUtil::RefreshResbarBuyBtn();
    CloseNPCDialog(false);
}

void NewbieGuideMgr::SetCurrentGuides(int32_t gid, const std::shared_ptr<Steps>& steps) {
    CurrentNewbieGuideGid = gid;
    CurrentNewbieGuideList = steps;
    IsCurrentNewbieGuideDone = false;
    Force = true;
    NextStep();
}

void NewbieGuideMgr::NextStep() {
    if (IsCurrentNewbieGuideDone || !CurrentNewbieGuideList || CurrentNewbieGuideList->empty()) return;
    // The first step starts in any game state; a later move needs the active step's state to be
    // the current one.
    if (ActiveIndex == -1) {
        ActivateGuide(0);
        return;
    }
    const int state = GameStates::Get().ActiveStateId();
    if (!ActiveNewbieGuide || ActiveNewbieGuide->StateId != state) return;
    if (ActiveIndex + 1 >= static_cast<int>(CurrentNewbieGuideList->size())) FinishWholeGuides(CurrentNewbieGuideGid);
    else ActivateGuide(ActiveIndex + 1);
}

void NewbieGuideMgr::ActivateGuide(int activeIndex) {
    if (ActiveNewbieGuide) {
        // The member is cleared before Exit, so that code reached from Exit finds no active step;
        // the local pointer keeps the block alive meanwhile.
        auto old = ActiveNewbieGuide;
        ActiveNewbieGuide.reset();
        old->Exit();
    }
    if (!CurrentNewbieGuideList || activeIndex < 0 || activeIndex >= static_cast<int>(CurrentNewbieGuideList->size()))
        return;
    ActiveIndex = activeIndex;
    unreachableFor = 0.0f;
    ActiveNewbieGuide = (*CurrentNewbieGuideList)[static_cast<std::size_t>(activeIndex)];
    // Held in a local because Start can pass the step or abort the guide, which changes
    // ActiveNewbieGuide during the call.
    const auto step = ActiveNewbieGuide;
    Logger::LogNewbieGuide(fmt::format("active guide {}, {}", activeIndex, step->str_Comment));
    step->Start();
}

void NewbieGuideMgr::AbortCurrentGuide(const std::string& why) {
    engine::Log::Error("{}", why);
    EndCurrentGuide();
}

// Ends the guide without recording it as finished or saving, unlike FinishWholeGuides.
void NewbieGuideMgr::EndCurrentGuide() {
    const int32_t gid = CurrentNewbieGuideGid;
    if (ActiveNewbieGuide) {
        auto old = ActiveNewbieGuide;
        ActiveNewbieGuide.reset();
        old->Exit();
    }
    ActiveIndex = -1;
    CurrentNewbieGuideList.reset();
    CurrentNewbieGuideGid = 0;
    IsCurrentNewbieGuideDone = true;
    if (FrameActive(GUIFrameID::MainUIFrame)) UIUtil::RefreshResbarBuyBtn();
    // The waiting id is cleared only after ActiveGuides returns. If the next guide aborts in its
    // own first Start, the nested call finds gid equal to the waiting id and does not start it
    // again without end.
    if (NextNewbieGuideGid != 0 && NextNewbieGuideGid != gid) {
        const int32_t next = NextNewbieGuideGid;
        ActiveGuides(next);
        NextNewbieGuideGid = 0;
    }
}

void NewbieGuideMgr::FinishWholeGuides(int32_t gid) {
    const PBViewUser* u = User();
    if (auto user = CurrentUserDataSys(); user && u) user->FinishGuide(gid);
    if (gid == 52046) {
        // This guide saves once before the money is added and again after it, at the common save
        // below.
        SaveLoadMgr::SaveUserData(SaveSlot());
        if (auto user = CurrentUserDataSys()) user->TryAddMoney(5000, GameConfig::CoinWay::cw_newbieGuideHelp);
        std::string text = StringResMgr::Current().GetMutiText("sys_hint_getMoney");
        // A translated text with a bad placeholder makes fmt throw; the text is then shown
        // unformatted.
        try {
            text = fmt::format(fmt::runtime(text), 5000);
        } catch (const fmt::format_error&) {}
        UIUtil::ShowCommonDialog(text, nullptr);
    }
    SaveLoadMgr::SaveUserData(SaveSlot());
    if (bGuideFromUIHelp) {
        bGuideFromUIHelp = false;
        // Goes back to the user's own setting. If that is off, ActiveGuides below refuses the
        // waiting guide and its id is dropped.
        if (u) bEnable = u->bGuideEnabled;
    }
    GuiOnlineServices& online = GuiOnlineServices::Get();
    online.AnalyticsUserSetOnce("NBG", gid);
    online.AnalyticsTrack("guide_complete", "id", gid);
    if (gid == 52008) online.AttributionEvent("guid_end", "1");

    if (ActiveNewbieGuide) {
        auto old = ActiveNewbieGuide;
        ActiveNewbieGuide.reset();
        old->Exit();
    }
    IsCurrentNewbieGuideDone = true;
    ActiveIndex = -1;
    Logger::LogNewbieGuide(fmt::format("@guideProgress{}", gid));
    if (FrameActive(GUIFrameID::MainUIFrame)) UIUtil::RefreshResbarBuyBtn();
    CurrentNewbieGuideList.reset();
    CurrentNewbieGuideGid = 0;
    if (NextNewbieGuideGid != 0) {
        const int32_t next = NextNewbieGuideGid;
        ActiveGuides(next);
        NextNewbieGuideGid = 0;
    }
}

// The name has to equal the target or the drag destination; CheckNewbieGuide, with a small b,
// accepts a part of it. True means the name matched, though NextStep may still stay put in another
// game state.
bool NewbieGuideMgr::CheckNewBieGuide(const std::string& name) {
    if (!IsDoingGuide()) return false;
    const auto step = ActiveNewbieGuide;
    if (step->HasTarget() && step->mArrow.mNameTarget == name) {
        NextStep();
        return true;
    }
    if (step->PassType == NewbieGuidePassType::NBG_PassType_DragIntoObj_Exclusive && step->dragTargetName == name) {
        NextStep();
        return true;
    }
    return false;
}

bool NewbieGuideMgr::CheckNewbieGuide(const std::string& name, int pType) {
    Game* g = App::Game();
    NewbieGuideMgr* m = g ? g->NewbieGuideMgr() : nullptr;
    if (!m || !m->IsDoingGuide()) return false;
    const auto step = m->ActiveNewbieGuide;
    const bool contains = step->mArrow.mNameTarget.find(name) != std::string::npos;
    bool pass = false;
    if (pType != 0) {
        // Once the type agrees, a RestoreGame step or one without a target passes under any name;
        // others need the name within their target, as "tab3" in "mf_tab3".
        if (step->PassType == pType)
            pass = pType == NewbieGuidePassType::NBG_PassType_RestoreGame || !step->HasTarget() || contains;
    } else {
        pass = contains ||
            (step->PassType == NewbieGuidePassType::NBG_PassType_DragIntoObj_Exclusive &&
             step->dragTargetName.find(name) != std::string::npos);
    }
    if (pass) m->NextStep();
    return pass;
}

// With no guide current, picks the first one that fits this frame and tab; with one running, only
// tells whether its active step belongs there.
bool NewbieGuideMgr::Check2ActivateGuide(int frameId, int tabId) {
    if (frameId <= 0) return false;
    auto user = CurrentUserDataSys();
    const int level = user ? user->GetPlayerLevel4FunctionalityOpen() : 0;
    if (CurrentNewbieGuideGid == 0) {
        for (const auto& [gid, steps] : NgDic) {
            if (!steps || steps->empty()) continue;
            const NewbieGuideBlock& first = *steps->front();
            if (!first.active4UI || first.frameID != frameId || first.tabID != tabId) continue;
            // A cafeLevel of 0 fits any level; otherwise it must be equal: 3 starts at level 3 and
            // not at 4.
            if (first.cafeLevel != 0 && first.cafeLevel != level) continue;
            if (IsGuideDone(gid)) continue;
            ActiveGuides(gid);
            return true;
        }
        return false;
    }
    if (!CurrentNewbieGuideList || CurrentNewbieGuideList->empty() || !ActiveNewbieGuide) return false;
    return CurrentNewbieGuideList->front()->active4UI && ActiveNewbieGuide->frameID == frameId &&
        ActiveNewbieGuide->tabID == tabId;
}

void NewbieGuideMgr::Update() {
    if (!bEnable || IsCurrentNewbieGuideDone) return;
    if (auto step = ActiveNewbieGuide) step->Update();
    // Comes after the step's Update, so a lock set there already counts.
    WatchReach();
}

void NewbieGuideMgr::WatchReach() {
    const auto step = ActiveNewbieGuide;
    std::string why;
    if (!IsDoingGuide() || step->Reachable(why)) {
        // One reachable moment resets the count, so only an unbroken wait ends the guide.
        unreachableFor = 0.0f;
        return;
    }
    unreachableFor += engine::Time::unscaledDeltaTime;
    if (unreachableFor < kUnreachableSeconds) return;
    const int32_t gid = CurrentNewbieGuideGid;
    engine::Log::Warning(
        "guide {} step {} ({}): the player could not reach its target for {:.0f} s ({}); "
        "the chapter ends",
        gid, ActiveIndex + 1, step->mArrow.mNameTarget, kUnreachableSeconds, why);
    // Listed before the guide ends, because EndCurrentGuide can start another at once; gid was
    // copied since that call also clears it.
    givenUp.push_back(gid);
    EndCurrentGuide();
}

bool NewbieGuideMgr::IsDongGuideOfExclusiveClick() const {
    return IsDoingGuide() && ActiveNewbieGuide->PassType == NewbieGuidePassType::NBG_PassType_ClickAnywhere_Exclusive;
}

bool NewbieGuideMgr::IsDongGuideOfExclusiveDrag() const {
    return IsDoingGuide() && ActiveNewbieGuide->PassType == NewbieGuidePassType::NBG_PassType_DragIntoObj_Exclusive;
}

void NewbieGuideMgr::TryStartStep() {
    if (CurrentNewbieGuideList) NextStep();
}

void NewbieGuideMgr::FinishCurrentGuide() {
    if (!ActiveNewbieGuide) return;
    auto old = ActiveNewbieGuide;
    ActiveNewbieGuide.reset();
    old->Exit();
}

void NewbieGuideMgr::HideCurrentGuides() {
    CurrentNewbieGuideList.reset();
    // Steps back by one so that, once ActiveGuides has set the list again, NextStep returns to the
    // hidden step: hidden at index 3, it holds 2 and moves on to 3. Index 0 is left as it is.
    if (ActiveIndex > 0) --ActiveIndex;
}

void NewbieGuideMgr::SetTextAndModel(NewbieGuideBlock& ng, const GuideDetailConf& conf) {
    ng.StoryGid = conf.scenarioId;
}

void NewbieGuideMgr::EnableColliders() {
    if (ActiveNewbieGuide) ActiveNewbieGuide->EnableInstanceScene();
}

void NewbieGuideMgr::EnableFrameColliders(int frameId, bool enable) {
    if (!Force) return;
    GUIFrameMgr* f = Frames();
    GUIFrame* frame = f ? f->GetFrame(frameId) : nullptr;
    engine::GameObject* root = frame ? frame->Root() : nullptr;
    if (!root) return;
    std::vector<engine::BoxCollider*> colliders;
    root->GetComponentsInChildren<engine::BoxCollider>(colliders, true);
    // The colliders and buttons found all get the same value, with no record of what they had
    // before, unlike a step's own lock.
    for (auto* c : colliders) c->SetEnabled(enable);
    std::vector<engine::UIButton*> buttons;
    root->GetComponentsInChildren<engine::UIButton>(buttons, true);
    for (auto* b : buttons) b->SetIsEnabled(enable);
}
