/*
 * Plays a scenario as chat bubbles, one step per SpeedUpDialog call. Init looks up the scenario
 * named by the frame's scenarioId, resets the state and takes the first step itself, so the chat
 * does not open empty. Each later call places a bubble at nextStartY and moves that position on,
 * until the step past the last line marks the talk as complete.
 */
#include "gui/guide/ScenarioWrapper.h"

#include "app/App.h"
#include "app/Game.h"
#include "design/GameDesignHolder.h"
#include "gui/guide/ScenarioConfig.h"
#include "gui/guide/ScenarioFrame.h"
#include "gui/guide/ScenarioItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UIWidget.h"

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kScenarioWrapperOperations[] = {
    "Init",
    "SpeedUpDialog",
};
}  // namespace
const ViewNames ScenarioWrapper::kNames{kScenarioWrapperOperations, {}};

ScenarioWrapper::ScenarioWrapper() {
    ExposeOperation("Init", [this](const engine::Variant&) { Init(); });
    ExposeOperation("SpeedUpDialog", [this](const engine::Variant&) { SpeedUpDialog(); });
}

void ScenarioWrapper::ReadProps(const engine::PropertyBag& p) {
    itemPrefab = p.GetString("itemPrefab", itemPrefab);
    if (p.Has("itemGroup")) itemGroup = p.Get<engine::UIWidget>("itemGroup");
    if (p.Has("closeBtn")) closeBtn = p.GetObject("closeBtn");
}

void ScenarioWrapper::Init() {
    // Lines are counted from 1, which is why the end test below is stepId > Count().
    stepId = 1;
    Game* g = App::Game();
    const int id = ScenarioFrame::Instance ? ScenarioFrame::Instance->scenarioId : 0;
    scCfg = g && g->GDHolder() ? g->GDHolder()->ScenarioConfMgr.QueryConfig(id) : nullptr;
    // With no lines to show the talk is over at once: the close button lets the player leave.
    bCompletedDialog = !scCfg;
    if (engine::GameObject* c = closeBtn.Get()) c->SetActive(bCompletedDialog);
    // A group 800 high starts its first bubble at y = -400.
    nextStartY = itemGroup ? -0.5f * static_cast<float>(itemGroup->height()) : 0.0f;
    if (scCfg) SpeedUpDialog();
}

void ScenarioWrapper::SpeedUpDialog() {
    if (bCompletedDialog || !scCfg) return;
    if (const ScenarioLineConfig* line = scCfg->GetLine(stepId); line && itemGroup) {
        engine::GameObject* bubble = engine::TemplateLibrary::Instantiate(itemPrefab, itemGroup->gameObject());
        if (ScenarioItem* item = bubble ? bubble->GetComponent<ScenarioItem>() : nullptr) {
            item->Init(line->DialogID(), line->RoleID, line->LeftSide > 0);
            bubble->transform()->SetLocalPosition(engine::Vector3(0.0f, nextStartY, 0.0f));
            bubble->transform()->SetLocalScale(engine::Vector3(1.0f));
            // Height is only right after Init, which grows the background it measures.
            nextStartY += static_cast<float>(item->Height());
        }
    }
    // The step advances even when no bubble was made, so a missing line or template cannot keep
    // the talk from ending.
    ++stepId;
    // With 3 lines, showing the third raises stepId to 4, so the close button appears together
    // with that line and needs no further tap.
    if (stepId > scCfg->Count()) {
        bCompletedDialog = true;
        if (engine::GameObject* c = closeBtn.Get()) c->SetActive(true);
    }
}
