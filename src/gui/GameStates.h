#pragma once
// What gui, the scene and the screens ask of the game states and of the application that
// runs them: the running state, a switch to another, the world map's city, a battle's
// pause, the application's input focus, debug text and quit. The states sit above every
// one of these layers, so they speak to them through this listener, which the application
// installs at start; with none installed no state runs and every question has its empty answer.
#include "gui/GameStateParam.h"

#include "engine/core/InstalledListener.h"

#include <cstdint>
#include <memory>
#include <string>

class GameStates : public engine::InstalledListener<GameStates> {
public:
    virtual ~GameStates() = default;

    // The running state's id (GameStateID), 0 for none.
    virtual int ActiveStateId() { return 0; }
    // The state that ran before the current one, 0 for none.
    virtual int OldActiveState() { return 0; }
    // The last state that ran before the current one other than the loading state, 0 for none.
    virtual int OldNoneLoadActiveState() { return 0; }
    // True while a state's entry runs.
    virtual bool DuringEnter() { return false; }
    virtual void SwitchTo(int next, std::shared_ptr<GameStateParam> param) {}

    // The world map state's city: chosen on the map, or its marker to show its level again.
    virtual void MapCitySelected(int32_t city) {}
    virtual void MapMarkerLevelChanged(int32_t city) {}

    // A running battle held or let go by a dialog: outright, or only where it paused itself.
    virtual void PauseBattle(bool pause) {}
    virtual void TryPauseBattle() {}
    virtual void TryResumeBattle() {}
    virtual bool PlayingBattlePlayBack() { return false; }

    // The airport state's offline income, waiting to be shown when its main screen opens.
    virtual bool OfflineBenefitsPending() { return false; }
    virtual void SetOfflineBenefitsPending(bool pending) {}

    // The application's mouse focus (the scene's input), its debug overlay and its end.
    virtual void SetMouseFocus(bool on) {}
    virtual void SetDebugText(const std::string& text) {}
    virtual void RequestQuit() {}
};
