/*
 * Runs a pair-match round from laying out the plates to paying the reward. CreateGame fills
 * plateInfos, and FixedUpdate turns one entry per step into a plate while the status is preparing.
 * Taps come from Update through TapAt to ClickOnPlate, which starts the clock and either matches
 * two plates or moves the selection. The round ends through OnGameFinish, by time or by the last
 * pair, and ShowResult afterwards pays out what CheckResult counted. gameStatus ties these steps
 * together, and most of them test or change it.
 */
#include "screens/map/pairMatchMgr.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/SoundControl.h"
#include "assets/StringResMgr.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "save/SaveLoadMgr.h"
#include "screens/map/PairMatchGameFrame.h"
#include "screens/map/pairMatchPlate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"

#include <cmath>
#include <limits>

namespace {
float Draw(float lo, float hi) { return engine::Random::Shared().Range(lo, hi); }
}  // namespace

pairMatchMgr::pairMatchMgr() = default;

void pairMatchMgr::Awake() {
    instance = this;
    seenReleases = engine::UICamera::releaseCount;
}

void pairMatchMgr::OnDestroy() {
    // A newer manager may have taken the place already, and its entry must stay.
    if (instance == this) instance = nullptr;
}

void pairMatchMgr::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("cam")) cam = p.Get<engine::Camera>("cam");
    if (p.Has("plateTemplate")) plateTemplate = engine::TemplateLibrary::Load(p.GetString("plateTemplate", ""));
    if (p.Has("platesTrans")) platesTrans = p.GetObject("platesTrans");
    playground_width = p.GetFloat("playground_width", playground_width);
    playground_height = p.GetFloat("playground_height", playground_height);
}

void pairMatchMgr::CreateGame() {
    pairCount = 15;
    gameType = PairMatchGameFrame::Instance ? PairMatchGameFrame::Instance->gameType : 0;
    gameStatus = preparing;
    matchedPair = 0;
    selectedPlate = nullptr;
    // This only drops the handles; ClearPlates is what destroys the plates, so it has to run
    // before this if old ones still lie there.
    allPlates.clear();
    plateInfos.clear();
    CreatePlates();
}

void pairMatchMgr::CreatePlates() {
    if (pairCount <= 0 || !plateTemplate) return;
    const int32_t third = pairCount / 3;
    const int32_t layers[3] = {third, third, pairCount - 2 * third};
    // For 15 pairs the layers are 5, 5 and 5 and start at ids 0, 5 and 10, so the ids run from 0
    // to 14 without a repeat. With 16 pairs the last layer takes 6 and ends at 15.
    const int32_t firstId[3] = {0, layers[0], 2 * layers[1]};
    for (int i = 0; i < 3; ++i)
        for (int32_t j = 0; j < layers[i]; ++j)
            for (int k = 0; k < 2; ++k) {
                plateInfo info;
                info.pos =
                    engine::Vector3(Draw(-playground_width, playground_width), 0.2f + 0.1f * static_cast<float>(i),
                                    Draw(-playground_height, playground_height));
                info.id = j + firstId[i];
                // One plate of each pair is marked, so that the pair sends its picture only once.
                info.bMain = k == 0;
                plateInfos.push_back(info);
            }
    // One pass pushes plates that lie on top of each other apart, or back toward the centre near the edge.
    for (size_t a = 0; a < plateInfos.size(); ++a)
        for (size_t b = 0; b < plateInfos.size(); ++b) {
            if (a == b) continue;
            plateInfo& A = plateInfos[a];
            plateInfo& B = plateInfos[b];
            const float dx = B.pos.x - A.pos.x, dz = B.pos.z - A.pos.z;
            // Height is left out, so plates of different layers are also pushed apart when one
            // lies above the other.
            if (std::sqrt(dx * dx + dz * dz) >= 0.25f) continue;
            // The margin of 1.0 is wider than the largest push of 0.8, so a plate moved outward
            // stays inside the playground. With the default size this branch covers x within 1.0
            // and z within 0.5 of the centre.
            if (std::fabs(B.pos.x) < playground_width - 1.0f && std::fabs(B.pos.z) < playground_height - 1.0f) {
                B.pos.x += Draw(0.5f, 0.8f);
                B.pos.z += Draw(0.5f, 0.8f);
            } else {
                // Near the edge each coordinate moves toward zero: x at 1.8 with a draw of 0.6
                // becomes 1.2. A small one can cross over, as 0.3 becomes -0.3.
                for (float* v : {&B.pos.x, &B.pos.z}) {
                    const float d = Draw(0.5f, 0.8f);
                    if (*v > 0.0f) *v -= d;
                    else if (*v < 0.0f) *v += d;
                }
            }
        }
}

void pairMatchMgr::FixedUpdate() {
    if (gameStatus == preparing && !plateInfos.empty()) {
        const plateInfo info = plateInfos.front();
        // The entry leaves the queue before the plate is made, so a failed Instantiate skips that
        // plate and the queue still runs empty, which StartGame waits for.
        plateInfos.erase(plateInfos.begin());
        engine::GameObject* go = plateTemplate ? plateTemplate->Instantiate(platesTrans.Get()) : nullptr;
        if (!go) return;
        go->transform()->SetLocalPosition(info.pos);
        go->SetActive(true);
        if (auto* plate = go->GetComponent<pairMatchPlate>()) {
            plate->Initialize(info.id);
            plate->bMain = info.bMain;
            allPlates.emplace_back(plate);
        }
    } else if (gameStatus == playing) {
        gameTime -= engine::Time::fixedDeltaTime;
        // OnGameFinish changes the status, so this branch does not run again on the next step.
        if (gameTime <= 0.0f) OnGameFinish(true);
    }
}

void pairMatchMgr::Update() {
    if (engine::UICamera::releaseCount == seenReleases) return;
    seenReleases = engine::UICamera::releaseCount;
    // Widgets take their touches; the airport's own colliders under the playground do not count.
    engine::GameObject* hit = engine::UICamera::Raycast(engine::UICamera::lastEventPosition);
    // Only a hit under a UIRoot counts as a widget; any other hit still lets the tap through to
    // the plates.
    if (!hit || !hit->GetComponentInParent<engine::UIRoot>()) TapAt(engine::UICamera::lastEventPosition);
}

void pairMatchMgr::TapAt(engine::Vector2 screen) {
    engine::Camera* c = cam.Get();
    if (!c || !c->isActiveAndEnabled()) return;
    pairMatchPlate* best = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& hit : engine::Physics::RaycastAll(c->ScreenPointToRay(engine::Vector3(screen, 0.0f)))) {
        auto* plate = hit.collider ? hit.collider->gameObject()->GetComponent<pairMatchPlate>() : nullptr;
        // The nearest plate is picked by distance, so the order of the hits does not matter, and
        // colliders without a plate are passed over.
        if (plate && hit.distance < nearest) {
            best = plate;
            nearest = hit.distance;
        }
    }
    if (best) ClickOnPlate(best);
}

void pairMatchMgr::ClickOnPlate(pairMatchPlate* plate) {
    // The selected plate is turned away because it would otherwise match its own patternId.
    if (!plate || gameStatus > ending || plate == selectedPlate.Get()) return;
    StartGame();
    pairMatchPlate* selected = selectedPlate.Get();
    if (selected && selected->patternId == plate->patternId) {
        // The pair leaves allPlates at once, since both plates destroy themselves after their move
        // and ClearPlates should not deal with them.
        std::erase_if(allPlates,
                      [&](const engine::Handle<pairMatchPlate>& h) { return h.Get() == selected || h.Get() == plate; });
        const engine::Vector3 mid = (selected->transform()->position() + plate->transform()->position()) * 0.5f;
        selected->GoMatch(mid);
        // The first plate had its OnSelect when it was tapped; the second gets it here, so both
        // are frozen and outlined before they move.
        plate->OnSelect();
        plate->GoMatch(mid);
        selectedPlate = nullptr;
        OnMatch();
        return;
    }
    // After a mismatch the new plate stays selected, so the next tap is already compared with it.
    if (selected) selected->OnDeselect();
    selectedPlate = plate;
    plate->OnSelect();
}

void pairMatchMgr::StartGame() {
    if (gameStatus != preparing) return;
    // Entries still in the queue mean that plates are still being added, so the clock does not
    // start yet.
    if (!plateInfos.empty()) {
        UIUtil::ShowToast(StringResMgr::Current().GetMutiText("hintCreatingPattearns"));
        return;
    }
    score = 0;
    gameStatus = playing;
    matchedPair = 0;
    gameTime = maxGameTime;
    if (PairMatchGameFrame::Instance) PairMatchGameFrame::Instance->OnGameStart();
    // The play is used when the clock starts, not when the plates are created, and the save
    // follows at once.
    if (auto user = CurrentUserDataSys()) user->UseTrainBookGame(gameType);
    SaveLoadMgr::SaveUserData(0);
}

void pairMatchMgr::OnMatch() {
    ++matchedPair;
    if (PairMatchGameFrame::Instance) PairMatchGameFrame::Instance->OnPairDone();
    if (matchedPair == pairCount) OnGameFinish(false);
}

void pairMatchMgr::OnGameFinish(bool bTimeUp) {
    if (bTimeUp) SoundControl::PlayEffect("snd_error");
    gameStatus = ending;
    // The count has to be ready before the frame hears that the game is done.
    CheckResult();
    if (PairMatchGameFrame::Instance) PairMatchGameFrame::Instance->OnGameDone();
}

void pairMatchMgr::CheckResult() {
    // Whole division drops the rest: 4 pairs give 0, 14 give 2 and all 15 give 3.
    goalCount = matchedPair / kPairsPerBook;
    SoundControl::PlayEffect(goalCount == 0 ? "snd_error" : (goalCount == 3 ? "snd_win" : "snd_goal_completed"));
}

void pairMatchMgr::ShowResult() {
    if (goalCount == 0) {
        UIUtil::ShowNPCDialog(
            1103, 0,
            [] {
                // The instance is looked up again because the manager may be gone by the time the
                // dialog closes.
                if (pairMatchMgr::instance) pairMatchMgr::instance->OnNPCDialogDone();
            },
            0, true);
        return;
    }
    UIUtil::ShowUnlockNotification(gameType == 1 ? 4 : 5, goalCount);
    if (auto user = CurrentUserDataSys()) user->AddTrainBook(goalCount, gameType == 2 ? 2 : 1);
    SaveLoadMgr::SaveUserData(0);
    gameStatus = done;
}

void pairMatchMgr::OnNPCDialogDone() {
    MsgSender::Send(std::make_shared<QuickParamMsg>("ClosePairMatchGameMsg"));
    gameStatus = done;
}

void pairMatchMgr::ClearPlates() {
    for (auto& h : allPlates)
        if (auto* p = h.Get()) engine::Object::Destroy(p->gameObject());
    allPlates.clear();
}

void pairMatchMgr::OnGetZeroTrainbook() {
    Game* g = App::Game();
    ::NewbieGuideMgr* guides = g ? g->NewbieGuideMgr() : nullptr;
    // The gift is made only between the two guides, after 52006 is done and before 52007 is.
    if (!guides || guides->IsGuideDone(52007) || !guides->IsGuideDone(52006)) return;
    if (auto user = CurrentUserDataSys()) {
        user->AddTrainBook(2, 1);
        user->AddTrainBook(2, 2);
    }
    guides->ActiveGuides(52007);
}
