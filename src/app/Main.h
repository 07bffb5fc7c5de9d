#pragma once
// The persistent scene component of the first scene: creates the App and
// forwards the engine's start, frame, late, focus and pause notices to it.
#include "engine/core/Component.h"

#include <string>

class Main : public engine::Component {
public:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    // The fixed-rate physics step does nothing.
    void FixedUpdate() override {}
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    // Unregisters the data systems, closes the screens and goes back to the login state.
    void OnConfirmRelogin();

    // Set in the scene: start-up also starts the engine's online services.
    bool usingOnlineServices = false;
    int networkStatus = 0;

    // Set when the player confirmed an exception dialog, or the late step failed:
    // the driver ends the application.
    static bool QuitRequested() { return quitRequested; }
    static void ClearQuitRequest() { quitRequested = false; }
    // Asks the driver to end the application (the player declined to go on).
    static void RequestQuit() { quitRequested = true; }

    // "<prefix><message> <stack>": the text of the exception dialogs.
    static std::string ExceptionText(const char* prefix, const std::string& message);

    // Set when focus came back while the clock was paused outside the airport and the world
    // map (a scene loading, the login): nothing there asks the server time that ends the pause,
    // so it is asked once the airport or the world map is entered.
    static inline bool bServerTimeOwed = false;

private:
    void AskServerTimeInPlayStates();
    void AskOwedServerTime();
    static inline bool quitRequested = false;
};
