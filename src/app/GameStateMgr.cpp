/*
 * Keeps the registered states and moves between them. SwitchTo leaves the old state, makes the new
 * one active and starts its entry as an unowned task; until that ends, DuringEnter holds back
 * Update. Waiting states and their parameters sit in two parallel stacks that must change
 * together.
 */
#include "app/GameStateMgr.h"

#include "app/BattleState.h"
#include "app/BuildState.h"
#include "app/GameStateID.h"
#include "save/SaveLoadMgr.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace {
// Runs one entry to its end, unowned. An entry that fails still releases the
// hold on the frame loop, so the game does not freeze behind it.
engine::Task<void> RunEntry(GameStateMgr* mgr, GameState* state, std::shared_ptr<GameStateParam> param) {
    try {
        co_await state->Enter(std::move(param));
    } catch (const std::exception& e) {
        // Logged and not passed on, as nobody awaits this task.
        engine::Log::Error("state {} entry failed: {}", state->ID(), e.what());
    } catch (...) { engine::Log::Error("state {} entry failed", state->ID()); }
    mgr->DuringEnter = false;
}
}  // namespace

GameStateMgr::~GameStateMgr() = default;

void GameStateMgr::Register(std::unique_ptr<GameState> state) {
    if (!state) return;
    int id = state->ID();
    if (stDic.count(id)) {
        // The first state registered keeps the id; the newcomer is destroyed on return.
        engine::Log::Info("St Duplicate:{}", id);
        return;
    }
    state->SetMgr(this);
    stDic.emplace(id, std::move(state));
}

void GameStateMgr::UnRegister(int id) {
    auto it = stDic.find(id);
    if (it == stDic.end()) return;
    // activeState does not own its state, so it must be cleared before the erase destroys the
    // object.
    if (activeState == it->second.get()) activeState = nullptr;
    it->second->SetMgr(nullptr);
    stDic.erase(it);
}

GameState* GameStateMgr::GetState(int id) const {
    auto it = stDic.find(id);
    return it == stDic.end() ? nullptr : it->second.get();
}

void GameStateMgr::SwitchTo(int next, std::shared_ptr<GameStateParam> param) {
    GameState* target = GetState(next);
    if (!target) {
        engine::Log::Info("invalid next st: {}", next);
        return;
    }
    // A state change writes the saves still waiting before anything else happens.
    SaveLoadMgr::WritePendingSaves();
    if (activeState) {
        oldActiveStateID = activeState->ID();
        // Going 5 to 2 (ST_LOADING) to 7 sets both ids to 5, then only oldActiveStateID to 2, so
        // the state before loading is still known.
        if (oldActiveStateID != GameStateID::ST_LOADING) oldNoneLoadingStateID = oldActiveStateID;
        activeState->Exit();
    }
    activeState = target;
    // Set before the entry starts, since an entry that never waits clears it before SwitchTo
    // returns.
    DuringEnter = true;
    statesEntered.push_back(next);
    RunEntry(this, target, std::move(param));
}

void GameStateMgr::PushWaitingState(int id, std::shared_ptr<GameStateParam> param) {
    if (!GetState(id)) {
        engine::Log::Info("invalid st id: {}", id);
        return;
    }
    waitStateStack.push_back(id);
    waitStateParamStack.push_back(std::move(param));
}

void GameStateMgr::PopWaitingState() {
    if (waitStateStack.empty()) return;
    int id = waitStateStack.back();
    auto param = std::move(waitStateParamStack.back());
    // Both stacks are popped before the switch, so an entry that pushes or pops works on the
    // remaining pairs.
    waitStateStack.pop_back();
    waitStateParamStack.pop_back();
    SwitchTo(id, std::move(param));
}

void GameStateMgr::RemoveWaitingState(int id) {
    if (std::find(waitStateStack.begin(), waitStateStack.end(), id) == waitStateStack.end()) return;
    waitStateStack.pop_back();
    waitStateParamStack.pop_back();
}

void GameStateMgr::ClearWaitingState() {
    waitStateStack.clear();
    waitStateParamStack.clear();
}

void GameStateMgr::Update() {
    if (activeState && !DuringEnter) activeState->Update();
}

void GameStateMgr::OnGUI() {
    // Unlike Update, this also runs during an entry.
    if (activeState) activeState->OnGUI();
}

void GameStateMgr::ShutDown() {
    if (activeState) {
        // Exit comes before the states are released and destroyed.
        activeState->Exit();
        activeState = nullptr;
    }
    ClearWaitingState();
    for (auto& [id, st] : stDic) st->Release();
    stDic.clear();
}

// With no active state the cast gives null, so the answer is false.
bool GameStateMgr::IsBattleState() const { return dynamic_cast<BattleState*>(activeState) != nullptr; }
bool GameStateMgr::IsBuildState() const { return dynamic_cast<BuildState*>(activeState) != nullptr; }
