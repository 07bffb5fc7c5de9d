#pragma once
// What the player sees when a server action fails: the outcomes of the reply
// table, one row per action (transport failure, status failure, expired
// session, refused code). The handlers classify each reply through here.
#include "online/HttpReply.h"

#include "engine/web/WebRequest.h"

#include <functional>
#include <string>

enum class HttpFail {
    Nothing,
    ConnectDialogLogin,  // "sys_hint_connectFail" dialog; confirming logs in again
    ConnectDialogAgain,  // the same dialog; confirming repeats the action
    ConnectDialog,  // the same dialog, no follow-up
    ConnectToast,  // "sys_hint_connectFail" toast
    ErrorToast,  // "sys_hint_serverError" followed by the status or code
    ErrorDialog,  // the same text in a dialog
    ErrorDialogFormat,  // "sys_hint_serverError" with the status or code as argument 0
    ReloginDialog,  // "sys_hint_serverErrorRelogin" with the status or the reply's msg; confirming relogs in
    ErrorReloginDialog,  // "sys_hint_serverError" followed by the code; confirming relogs in
    MsgDialog,  // the reply's msg
    NoCloudSaveDialog,  // "sys_hint_noCloudSave" with the code as argument 0
    SilentLogin,  // a new login without a word; the action is not repeated
};

struct HttpFailRow {
    HttpFail transport;
    HttpFail status;
    HttpFail expired;
    HttpFail other;
};

class HttpOutcome {
public:
    using Callback = std::function<void()>;

    // Closes the busy overlay, classifies the reply, logs a failure and shows
    // the row's outcome for it. `again` repeats the action (ConnectDialogAgain
    // and the dialogs that offer a repeat).
    static HttpReply Handle(const char* action, const engine::WebRequest& request, const HttpFailRow& row,
                            Callback again = {});
    // The same without closing the overlay (the two actions that leave it).
    static HttpReply HandleKeepingOverlay(const char* action, const engine::WebRequest& request, const HttpFailRow& row,
                                          Callback again = {});

    static void Show(HttpFail outcome, const HttpReply& r, Callback again = {});
    static std::string Text(const std::string& key);
};
