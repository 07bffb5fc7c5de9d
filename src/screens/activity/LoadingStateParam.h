#pragma once
#include "gui/GameStateParam.h"

#include <string>

// A scene change: the scene to load and the state waiting on the stack.
class LoadingStateParam : public GameStateParam {
public:
    LoadingStateParam() = default;
    LoadingStateParam(std::string scene, int next, bool autoClose)
        : AutoCloseUI(autoClose), sceneName(std::move(scene)), nextState(next) {}

    bool AutoCloseUI = false;
    std::string sceneName;
    int nextState = 0;
};
