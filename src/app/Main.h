#pragma once
// The persistent scene component of the first scene: creates the App and
// forwards the engine's start, frame, late, focus and pause notices to it.
#include "engine/core/Component.h"
#include "engine/core/OwnedField.h"
#include "engine/core/Task.h"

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
    // The application ends: the analytics service's automatic end event.
    void OnDestroy() override;
    // Unregisters the data systems, closes the screens and goes back to the login state.
    void OnConfirmRelogin();

    // "mainFont", "thaiFont", "usingOnlineServices", as the scene sets them.
    void ReadProps(const engine::PropertyBag& props) override;
    // The network time-out check nothing calls: true (and the reconnect dialog, whose
    // confirmation logs in again) when a live session has had no server reply for more
    // than 24 minutes; always false while the game runs offline.
    bool CheckNetworkTimeOut();

    // Font assets set in the scene, handed to the string manager at start.
    std::string mainFont;
    std::string thaiFont;
    // Set in the scene: start-up also starts the engine's online services.
    bool usingOnlineServices = false;
    // The network reachability read at start (0 not reachable, 1 by carrier, 2 by local network).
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
    // so it is asked once the airport or the world map is entered. Both flags belong to the
    // run of the current engine, whose one Main this is.
    static constexpr engine::OwnedValue<struct ServerTimeOwedTag, bool, false> bServerTimeOwed{};

private:
    engine::Task<void> StartUp();
    void AskServerTimeInPlayStates();
    void AskOwedServerTime();
    static constexpr engine::OwnedValue<struct QuitRequestedTag, bool, false> quitRequested{};
};
