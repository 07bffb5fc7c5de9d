#pragma once
// Base of the game states. Enter is awaitable; the others do nothing by default.
#include "gui/GameStateParam.h"

#include "engine/core/Task.h"

#include <memory>

class GameStateMgr;

class GameState {
public:
    explicit GameState(int id) : id(id) {}
    virtual ~GameState() = default;

    virtual engine::Task<void> Enter(std::shared_ptr<GameStateParam> param);
    virtual void Exit() {}
    virtual void OnGUI() {}
    virtual void Release() {}
    virtual void Update() {}

    int ID() const { return id; }
    GameStateMgr* Mgr() const { return mgr; }
    void SetMgr(GameStateMgr* m) { mgr = m; }

protected:
    int id;
    GameStateMgr* mgr = nullptr;
};
