#pragma once
// The reply handlers of the game-server actions: each closes the busy
// overlay, classifies the reply and either applies the action's effect or
// shows the action's failure outcome. Nothing is retried without the player.
#include "engine/web/WebRequest.h"

#include <memory>
#include <string>

class DataSysUser;

class HttpHandler {
public:
    // Login, version and time.
    static void ResponseGetVersion(const engine::WebRequest& request);
    static void ResponseTryLogin(const engine::WebRequest& request);
    static void ResponseGetUnixTime(const engine::WebRequest& request);

    // Mail, gift code and the real-name check.
    static void ResponseGetAlMail(const engine::WebRequest& request);
    // `mailId`: the mail the request named; the grant goes to it, whatever is selected by then.
    static void ResponseGetMailAttachment(const engine::WebRequest& request, int32_t mailId);
    static void ResponseDeleteMail(const engine::WebRequest& request);
    static void ResponseReadMail(const engine::WebRequest& request);
    static void ResponseUseGiftCode(const engine::WebRequest& request);
    static void ResponseSendFangChenMiInfo(const engine::WebRequest& request);

    // Campaigns, currency and advert settings.
    static void ResponseGetCommersial(const engine::WebRequest& request);
    // True when the server agreed (the totals are then the server's).
    static bool ResponseUseCommersialTicket(const engine::WebRequest& request);
    static bool ResponseAddCommersialTicket(const engine::WebRequest& request);
    static bool ResponseUseCommersialParam(const engine::WebRequest& request);
    static bool ResponseAddCommersialParam(const engine::WebRequest& request);
    static void ResponseDiamond2Money(const engine::WebRequest& request);
    static void ResponseUseMoneyAndDiamond(const engine::WebRequest& request);
    static void ResponseGetECPM(const engine::WebRequest& request);
    static void ResponseGetInterstitialAd(const engine::WebRequest& request);
    static void ResponseGetDefinition(const engine::WebRequest& request);

    // Cloud saves and the debug upload.
    static void ResponseSaveOnCloud(const engine::WebRequest& request);
    static void ResponseLoadCloudSave(const engine::WebRequest& request);
    static void ResponseSendSaveFile(const engine::WebRequest& request);

    // Actions nothing in the game sends, and handlers without a sender.
    static void ResponseGetAllChars(const engine::WebRequest& request);
    static void ResponseGetCharBin(const engine::WebRequest& request);
    static void ResponseUpdateCharBin(const engine::WebRequest& request);
    static void ResponseCreateChar(const engine::WebRequest& request);
    static void ResponseDeleteChar(const engine::WebRequest& request);
    static void ResponseSelectChar(const engine::WebRequest& request);
    static void ResponseSetCharBin(const engine::WebRequest& request);
    static void ResponsePlayerLog(const engine::WebRequest& request);
    static void ResponseOrderOpen(const engine::WebRequest& request);
    static void ResponseOrderClose(const engine::WebRequest& request);
    static void ResponseCheckOrder(const engine::WebRequest& request);
    static void ResponseUseMoney(const engine::WebRequest& request);
    static void ResponseAddMoney(const engine::WebRequest& request);
    static void ResponseUseDiamond(const engine::WebRequest& request);
    static void ResponseAddDiamond(const engine::WebRequest& request);
    static void ResponseGetAllNotice(const engine::WebRequest& request);
    static void ResponseBindGuest(const engine::WebRequest& request);
    static void ResponseCafeNewRankData(const engine::WebRequest& request);

    // After an expired session: a new login with the current identity; the
    // action that met the expiry is not sent again.
    static void SilentLogin();
    // Saves, drops the data systems and screens and goes back through the loading state into the login state.
    static void Relogin();
    // The confirmation of the dialog that shows a refused login.
    static void OnConfirmTryLoginFailed();

    // The player data service the replies fill; null before the first login.
    static std::shared_ptr<DataSysUser> UserData();

    // "sys_hint_serverError" and the like with `arg` in place of "{0}"; the text alone when it has none.
    static std::string FormatText(const std::string& text, const std::string& arg);
};
