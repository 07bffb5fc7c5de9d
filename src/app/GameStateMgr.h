#pragma once
// The game-state machine: registered states by id, one active state and a
// waiting stack of (state id, parameter) pairs entered after a scene load.
#include "app/GameState.h"
#include "gui/GameStateParam.h"

#include <map>
#include <memory>
#include <vector>

class GameStateMgr {
public:
    GameStateMgr() = default;
    ~GameStateMgr();

    void Register(std::unique_ptr<GameState> state);
    void UnRegister(int id);
    GameState* GetState(int id) const;
    // Leaves the active state and enters `next`; returns where the entry first waits.
    void SwitchTo(int next, std::shared_ptr<GameStateParam> param);
    void PushWaitingState(int id, std::shared_ptr<GameStateParam> param);
    void PopWaitingState();
    void RemoveWaitingState(int id);
    void ClearWaitingState();
    void Update();
    void OnGUI();
    void Start() {}
    void ShutDown();

    GameState* ActiveState() const { return activeState; }
    // 0 before the first switch.
    int ActiveStateId() const { return activeState ? activeState->ID() : 0; }
    int OldActiveState() const { return oldActiveStateID; }
    int OldNoneLoadActiveState() const { return oldNoneLoadingStateID; }
    bool IsBattleState() const;
    bool IsBuildState() const;
    size_t WaitingCount() const { return waitStateStack.size(); }
    // The ids of the states whose entries began, in order (for reports and tests).
    const std::vector<int>& StatesEntered() const { return statesEntered; }

    // True from the moment a switch calls a state's entry until that entry completes.
    // The machine's own: a test's machine starts with it clear whatever another left.
    bool DuringEnter = false;

private:
    GameState* activeState = nullptr;
    int oldActiveStateID = 0;
    int oldNoneLoadingStateID = 0;
    std::map<int, std::unique_ptr<GameState>> stDic;
    std::vector<std::shared_ptr<GameStateParam>> waitStateParamStack;
    std::vector<int> waitStateStack;
    std::vector<int> statesEntered;
};
