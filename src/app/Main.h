#pragma once
// The persistent scene component of the first scene: creates the App and
// forwards the engine's start, frame, late, focus and pause notices to it.
#include <string>

class Main {
public:
    void Start();
    void Update();
    void LateUpdate();
    void FixedUpdate() {}
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool paused);
    // Unregisters the data systems, closes the screens and goes back to the login state.
    void OnConfirmRelogin();

    // Set in the scene: start-up also starts the engine's online services.
    bool usingOnlineServices = false;
    int networkStatus = 0;

    // Set when the player confirmed an exception dialog, or the late step failed:
    // the driver ends the application.
    static bool QuitRequested() { return quitRequested; }
    static void ClearQuitRequest() { quitRequested = false; }

    // "<prefix><message> <stack>": the text of the exception dialogs.
    static std::string ExceptionText(const char* prefix, const std::string& message);

private:
    void AskServerTimeInPlayStates();
    static inline bool quitRequested = false;
};
