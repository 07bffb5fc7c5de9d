#pragma once
class GameStateMgr;

// Creates and registers the eight states, in their fixed order.
class GameStateFactory {
public:
    static void Build(GameStateMgr& mgr);
};
