#pragma once
// The senders of the game-server actions: each builds its form, may show the
// busy overlay, hands the form to the request runner and returns; the reply
// reaches the action's handler in HttpHandler on a later frame.
#include "engine/core/OwnedField.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class EncryptWWWForm;
class WWWForm;

class HttpSender {
public:
    // The session with the server is the current engine's run's, as its request runner is.
    // The server session; cleared at start-up, replaced by each successful login reply.
    static constexpr engine::OwnedValue<struct SessionIdTag, std::string> sessionId{};
    // Device milliseconds of the last "getUnixTime" request; 0 before the first.
    static constexpr engine::OwnedValue<struct LastUnixTimeAskTag, int64_t, 0> tickLastGetUnixTime{};
    // Local milliseconds of the last login or server-time reply; -1 before the first.
    static constexpr engine::OwnedValue<struct LastReplyTag, int64_t, -1> lastReplyMs{};
    // A new start of the game: no session, no server-time request or reply yet.
    static void ResetSession() {
        sessionId.clear();
        tickLastGetUnixTime = 0;
        lastReplyMs = -1;
    }

    // Login, version and time.
    static void SendGetVersion();
    static void SendTryLogin();
    // At most one request per second; a call inside that second sends nothing.
    static void SendGetUnixTime();

    // Mail, gift code and the real-name check. The mail-id senders send nothing for a negative id.
    static void GetAllMail();
    static void GetMailAttachment(int32_t mailId);
    static void DeleteMail(int32_t mailId);
    static void ReadMail(int32_t mailId);
    static void UseGiftCode(const std::string& code);
    static void SendFangChenMiInfo(const std::string& strId, const std::string& strName);

    // Campaigns: "t" + category for tickets, the counter letter + category for counters.
    static void GetCommersial();
    // `grant` runs when the server agrees to the exchange, never before.
    static void UseCommersialTicket(int32_t commersialType, int32_t count, std::function<void()> grant = {});
    // The server pays a task's tickets at its own count (`taskId`, once a day); `count` is
    // what a board card paid, for campaign 2.
    static void AddCommersialTicket(int32_t commersialType, int32_t count, int32_t taskId = 0,
                                    std::function<void()> grant = {});
    // Counters: `done` learns whether the server agreed. Lottery tickets are added only with
    // their source, a task (`sourceField` "taskId") or a store pack ("productId"), whose
    // count the server knows.
    static void UseCommersialParam(int32_t commersialType, int32_t paramType, int32_t count,
                                   std::function<void(bool agreed)> done = {});
    static void AddCommersialParam(int32_t commersialType, int32_t paramType, int32_t count,
                                   std::function<void(bool agreed)> done = {}, const char* sourceField = nullptr,
                                   int32_t sourceId = 0);
    // "q" for 2, "r" for 3, "p" for anything else; then the category.
    static std::string CommersialParamType(int32_t commersialType, int32_t paramType);

    // Currency. Diamond gains and losses are local: nothing is sent.
    static void AddDiamond(int32_t count, int32_t wayId);
    static void UseDiamond(int32_t count);
    static void Diamond2Money(int32_t count, int32_t debt);
    static void UseMoneyAndDiamond(int32_t money, int32_t diamond);

    // Advert settings.
    static void SendGetECPM();
    static void SendGeInterstitialAd();
    static void GetDefinition();

    // Cloud saves. Both cloud forms carry the session, so the server can tell whose save it is.
    static void SaveOnCloud(const std::string& openId, const std::string& bin1, const std::string& bin2,
                            const std::string& bin3);
    static void LoadCloudSave(const std::string& openId);
    static void SendSaveFile(const std::string& bin1, const std::string& bin2, const std::string& bin3);

    // Actions nothing in the game sends.
    static void SendGetAllChars();
    static void SendGetCharBin(int32_t slotId);
    static void SendUpdateCharBin(int32_t slotId, const std::string& chunk);
    static void SendCreateChar(int32_t slotId, const std::string& charName, bool bForce);
    static void SendDeleteChar(int32_t slotId);
    static void SendSelectChar(int32_t slotId);
    static void SendPlayerLog(const std::vector<int32_t>& logData);
    static void OrderOpen();
    static void OrderClose(const std::string& orderId, const std::string& transId);
    static void CheckOrder(const std::string& orderId);
    static void UseMoney(int32_t count);
    static void AddMoney(int32_t count, int32_t wayId);
    static void GetAllNotice();
    static void BindGust(int32_t channelId, const std::string& param);
    static void Flip4Commersial2(int32_t pDelta, int32_t qDelta);

    // Who watches what is asked of the server (tests count it): each request asked for,
    // whether or not a runner could carry it, and each call of SendGetUnixTime, sent or
    // held back by the throttle. None by default; the watcher outlives its installation.
    class Watcher {
    public:
        virtual ~Watcher() = default;
        virtual void RequestAsked(const std::string& action) {}
        virtual void UnixTimeCalled() {}
    };
    static void SetWatcher(Watcher* watcher) { watcher_ = watcher; }

    // Ticket requests go one at a time; a request runner that ends drops the line.
    static void ForgetTicketRequests();

    // The device clock the throttle reads, in milliseconds.
    static int64_t NowMillis();
    // "<base address><action>".
    static std::string ActionUrl(const std::string& action);

private:
    // A root of the process, as the screens' watcher is: tests install it before an
    // engine exists, and it outlives the engines it watches.
    static inline Watcher* watcher_ = nullptr;
    friend struct HttpSenderWatch;
};
