#pragma once
// The reply handlers of the game-server actions: each closes the busy
// overlay, classifies the reply and either applies the action's effect or
// shows the action's failure outcome. Nothing is retried without the player.
#include "engine/web/WebRequest.h"

#include <string>

class HttpHandler {
public:
    static void ResponseGetVersion(const engine::WebRequest& request);
    static void ResponseTryLogin(const engine::WebRequest& request);
    static void ResponseGetUnixTime(const engine::WebRequest& request);

    // After an expired session: a new login with the current identity; the
    // action that met the expiry is not sent again.
    static void SilentLogin();
    // Saves, drops the data systems and screens and goes back through the loading state into the login state.
    static void Relogin();
    // The confirmation of the dialog that shows a refused login.
    static void OnConfirmTryLoginFailed();

    // "sys_hint_serverError" and the like with `arg` in place of "{0}"; the text alone when it has none.
    static std::string FormatText(const std::string& text, const std::string& arg);
};
