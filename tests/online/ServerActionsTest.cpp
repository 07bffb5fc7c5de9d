// Every live server action through its sender, the real request runner and its
// handler: its effect against the in-process server, then each failure outcome
// against a scripted peer, then a form the server refuses for its signature.
#include "online/OnlineFixture.h"
#include "support/ScreenRecorder.h"
#include "support/UITestUtil.h"

#include "app/GameStateID.h"
#include "assets/StringResMgr.h"
#include "gui/UIUtil.h"
#include "model/CommersialInfo.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "model/GameTime.h"
#include "model/MailData.h"
#include "model/PBPassengers.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "online/AdsMgr.h"
#include "online/EncryptWWWForm.h"
#include "online/HttpHandler.h"
#include "online/HttpSender.h"
#include "online/WebRequestMgr.h"
#include "engine/web/WebLayer.h"
#include "protocol/FormField.h"
#include "save/SaveLoadMgr.h"
#include "screens/activity/MailFrame.h"
#include "screens/activity/SettingFrame.h"

#include <unistd.h>

#include <cctype>
#include <functional>

namespace {
// Expected texts come from the game's own string table, so a change of wording does not break the
// tests.
std::string Text(const std::string& key) { return App::StringResCtrl()->GetMutiText(key); }
// Uses the handlers' own formatting, so the placeholder is filled here just as it is in the
// dialog.
std::string Format(const std::string& key, const std::string& arg) { return HttpHandler::FormatText(Text(key), arg); }

// What the player sees after one failure.
struct Seen {
    // Built by a constructor: gcc reads the text of a row built in place as maybe uninitialised.
    Seen(const char* k, std::string t, bool l = false) : kind(k), text(std::move(t)), logsIn(l) {}
    // Passed to Shown and LastShownText, so it must be a name they know; the empty string makes
    // the test check that neither a toast nor a dialog appeared.
    const char* kind;  // "toast", "commonDialog", or "" for nothing
    std::string text;
    bool logsIn = false;  // a new "tryLogin" follows without a word
};

// Starts each test with a player logged in at the in-process server and holds that player's data
// in `user`.
class ServerActions : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        EnterState(GameStateID::ST_BUILDING);
        // The login must be settled before the data system is fetched, as the tests work on the
        // player it leaves.
        HttpSender::SendTryLogin();
        Settle();
        // 10 is the id under which the player's data is registered. The shared pointer keeps the
        // object alive for the test even after a relogin has dropped it from the registry.
        user = game().DataMgr()->GetDataSys<DataSysUser>(10);
        ASSERT_TRUE(user);
        user->gameTimeSaved = GameTime::New();
        user->existingPassengers = std::make_shared<PBPassengers>();
        ScreenRecorder::Reset();
        // A static counter: without the reset, saves of an earlier test would count in the
        // saveChunk row.
        SettingFrame::cloudSavesDone = 0;
        AdsMgr::Create();  // the switch of the extra adverts lives on it
        SaveLoadMgr::host()->cloudUser = nullptr;
        UITestUtil::ResetUI();
    }
    void TearDown() override {
        // The player's data is let go and the advert manager destroyed before the base class ends
        // the engine and the App they belong to.
        user.reset();
        SaveLoadMgr::host()->cloudUser = nullptr;
        AdsMgr::Destroy();
        OnlineFixture::TearDown();
    }
    std::shared_ptr<DataSysUser> user;
};

// One action and its expected outcomes. `send` runs five times, once at the game server and once
// for each failure, so it must be repeatable. `done` is checked after the first run alone.
struct Row {
    const char* action;
    std::function<void()> send;
    std::function<bool(DataSysUser&)> done;  // the effect of a success
    Seen transport, status, expired, other;  // refused peer, HTTP 302, code 404, code 501 with msg "nope"
};
}  // namespace

// The rows run in order on one account and later ones build on earlier ones: getCommersial finds 3
// tickets and useTickets then leaves 2, and getChunk loads what saveChunk stored for "g-1". Moving
// or removing a row can break those after it.
TEST_F(ServerActions, EachLiveActionSucceedsAndShowsItsFailures) {
    const std::string err = Text("sys_hint_serverError");
    const Seen connectToast{"toast", Text("sys_hint_connectFail")};
    const Seen connectDialog{"commonDialog", Text("sys_hint_connectFail")};
    const Seen nothing{"", ""};
    // No message at all, but one new login: the usual answer to code 404, an expired session.
    const Seen silent{"", "", true};
    const Row rows[] = {
        {"getMailsByGame", [] { HttpSender::GetAllMail(); },
         [](DataSysUser& u) { return u.allMails.Count() == 1 && u.allMails[0]->attachments.Count() == 2; }, nothing,
         nothing, silent, nothing},
        {"readUserMail",
         [] { HttpSender::ReadMail(1); },
         [](DataSysUser&) { return ScreenRecorder::Count("MailFrame::mailsRead") == 1; },
         connectToast,
         {"commonDialog", err + "302"},
         silent,
         {"commonDialog", err + "501"}},
        {"getMailRewards",
         [] { HttpSender::GetMailAttachment(1); },
         [](DataSysUser&) { return ScreenRecorder::Count("MailFrame::attachmentsGot") == 1; },
         connectToast,
         {"commonDialog", Format("sys_hint_serverErrorRelogin", "302")},
         silent,
         {"commonDialog", Format("sys_hint_serverErrorRelogin", "nope")}},
        {"delUserMail",
         [] { HttpSender::DeleteMail(1); },
         [](DataSysUser&) { return ScreenRecorder::Count("MailFrame::mailsDeleted") == 1; },
         connectToast,
         {"commonDialog", err + "302"},
         silent,
         {"commonDialog", err + "501"}},
        {"useCode",
         [] { HttpSender::UseGiftCode("WELCOME100"); },
         [](DataSysUser&) { return ScreenRecorder::Count("SettingFrame::giftCodesUsed") == 1; },
         connectDialog,
         {"toast", err + "302"},
         silent,
         {"commonDialog", "nope"}},
        {"check18",
         [] { HttpSender::SendFangChenMiInfo("11010519491231002X", "\xE5\xBC\xA0\xE4\xB8\x89"); },
         [](DataSysUser&) { return Shown("toast") + Shown("commonDialog") == 0; },
         connectDialog,
         {"toast", err + "302"},
         {"commonDialog", ""},
         {"commonDialog", "nope"}},
        {"getCommersial",
         [] { HttpSender::GetCommersial(); },
         [](DataSysUser& u) {
             // The null check comes first, so a missing category fails the row instead of crashing
             // the test.
             auto c = u.GetCommersialByCategory(1);
             return u.availableCommersials.Count() == 2 && c && c->ticketCount == 3 && c->endTick > c->startTick;
         },
         connectDialog,
         {"toast", err + "302"},
         silent,
         nothing},
        {"useTickets",
         [] { HttpSender::UseCommersialTicket(1, 1); },
         [](DataSysUser& u) { return u.GetCommersialByCategory(1)->ticketCount == 2; },
         connectDialog,
         {"toast", err + "302"},
         silent,
         nothing},
        {"addTickets",
         [] { HttpSender::AddCommersialParam(2, 1, 30, {}, "productId", 7019); },
         [](DataSysUser& u) { return u.GetCommersialByCategory(2)->param1 == 30; },
         connectDialog,
         {"toast", err + "302"},
         silent,
         nothing},
        {"diamond2Money",
         [this] {
             // Balances are set anew at each send, so the result does not depend on earlier rows:
             // 50 - 10 leaves 40 diamonds and 100 + 5000 gives 5100 cash.
             user->viewUser->mana = 50;
             user->Company().cash = 100;
             user->TryMana2Money(10, 5000, 0);
         },
         [](DataSysUser& u) { return u.viewUser->mana == 40 && u.Company().cash == 5100; },
         connectToast,
         {"commonDialog", Format("sys_hint_serverErrorRelogin", "302")},
         {"commonDialog", err + "404"},
         {"commonDialog", Format("sys_hint_serverErrorRelogin", "nope")}},
        {"getEcpm",
         [] { HttpSender::SendGetECPM(); },
         [](DataSysUser& u) { return u.ecpms.Count() == 23 && *u.ecpms.Find("US") == 12.0f; },
         connectToast,
         {"toast", err + "302"},
         {"toast", err + "404"},
         {"toast", err + "501"}},
        {"getAdTime",
         [] { HttpSender::SendGeInterstitialAd(); },
         [](DataSysUser& u) { return *u.maxInterstitialAdTimesPerDay.Find("VN") == 10; },
         connectToast,
         {"toast", err + "302"},
         {"toast", err + "404"},
         {"toast", err + "501"}},
        {"getDefinition", [] { HttpSender::GetDefinition(); },
         [](DataSysUser&) { return AdsMgr::instance && AdsMgr::instance->bShowAdditionalAd; }, nothing, nothing,
         nothing, nothing},
        {"saveChunk",
         [] { SaveLoadMgr::SaveOnCloud("g-1"); },
         [](DataSysUser&) { return SettingFrame::cloudSavesDone == 1; },
         connectDialog,
         {"commonDialog", Format("sys_hint_serverError", "302")},
         silent,
         {"commonDialog", Format("sys_hint_serverError", "501")}},
        {"getChunk",
         [] { HttpSender::LoadCloudSave("g-1"); },
         [](DataSysUser&) { return SaveLoadMgr::host()->cloudUser != nullptr; },
         connectDialog,
         {"commonDialog", Format("sys_hint_serverError", "302")},
         silent,
         {"commonDialog", Format("sys_hint_noCloudSave", "501")}},
        {"commitData",
         [] { HttpSender::SendSaveFile("AQID", "BA==", "BQ=="); },
         [](DataSysUser&) { return OnlineFixture::LastShownText("commonDialog") == "1700000000"; },
         connectDialog,
         {"commonDialog", Format("sys_hint_serverError", "302")},
         silent,
         {"commonDialog", Format("sys_hint_serverError", "501")}},
    };

    // Stays open until the end of the test, so that nothing else can start to listen on the
    // refused port meanwhile.
    int refusedFd = -1;
    // Ends with a slash because the action's name is appended directly to the address.
    const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackPort(false, refusedFd)) + "/air/server/";
    // A silent login at the peer succeeds, so only the action's own outcome shows.
    UsePeerFor("tryLogin", R"({"code":200,"sessionId":"peer-session","accountId":"1","accountIdLong":"1"})");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        UseServer();
        // A silent login at the peer in the row before may have left "peer-session" as the session
        // id, which the game server never issued.
        HttpSender::SendTryLogin();  // a live session at the server again
        Settle();
        // Clears whatever the login showed, so that only the action's own messages are counted.
        UITestUtil::ResetUI();
        row.send();
        Settle();
        // Checked for the success only; the failures below are judged by what is shown and by the
        // logins that follow.
        EXPECT_TRUE(row.done(*user)) << "the effect of a success";
        EXPECT_FALSE(UITestUtil::NetworkingShown());

        // Status 0 stands for a peer that cannot be reached. `seen` refers into the current row,
        // which outlives this array.
        struct Failure {
            const char* what;
            int status;
            const char* body;
            const Seen& seen;
        };
        // The last two arrive as HTTP 200 with the failure in the body's code, unlike the 302,
        // which fails at the HTTP level. The "nope" text tells handlers that show the server's
        // message from those that show the code 501.
        const Failure failures[] = {
            {"transport", 0, "", row.transport},
            {"status", 302, "", row.status},
            {"expired", 200, R"({"code":404})", row.expired},
            {"refused", 200, R"({"code":501,"msg":"nope"})", row.other},
        };
        for (const auto& f : failures) {
            SCOPED_TRACE(f.what);
            UITestUtil::ResetUI();
            if (f.status == 0) UseAddress(refused);
            else UsePeer(f.status, f.body);
            // Hits add up over the whole test, so the number before the send is kept and only the
            // difference is compared.
            const int logins = PeerHits("tryLogin");
            row.send();
            Settle();
            EXPECT_FALSE(UITestUtil::NetworkingShown()) << "the reply closes the overlay";
            if (std::string(f.seen.kind).empty()) {
                EXPECT_EQ(Shown("toast") + Shown("commonDialog"), 0);
            } else {
                // Exactly one message: a second toast would fail even if the last text were right.
                EXPECT_EQ(Shown(f.seen.kind), 1);
                EXPECT_EQ(LastShownText(f.seen.kind), f.seen.text);
            }
            // A refused connection never reaches the peer, so its login count would say nothing
            // about the transport case.
            if (f.status != 0) { EXPECT_EQ(PeerHits("tryLogin") - logins, f.seen.logsIn ? 1 : 0) << "silent login"; }
            UITestUtil::ResetUI();
        }
    }
    ::close(refusedFd);
}

// An invalid gift code has its own answer; a code of another kind shows the server's text.
// The extra adverts come on only for the shared value itself: a near match turns them
// off, and a failed request leaves the switch as it was.
TEST_F(ServerActions, TheExtraAdvertSwitchNeedsTheExactValue) {
    const std::string exact = protocol::kDevelopmentDefinition;
    std::string upper = exact;
    // The cast matters because toupper is undefined for a negative char.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    struct Case {
        int status;
        // Pasted into the reply as it stands: a string brings its own quotes, while 13 goes out as
        // a number.
        std::string definition;  // JSON of the reply's value
        bool before, after;
    };
    // In the rows with status 200 `before` is the opposite of `after`, so a reply that was ignored
    // would show. The two rows with 500 start from true and from false, to tell "left as it was"
    // from "set to one value".
    const Case cases[] = {
        {200, "\"" + exact + "\"", false, true},
        {200, "\"" + exact + " \"", true, false},
        {200, "\" " + exact + "\"", true, false},
        {200, std::string("\"").append(exact.substr(0, 12)).append("\""), true, false},
        {200, "\"" + upper + "\"", true, false},
        {200, "13", true, false},
        {500, "\"" + exact + "\"", true, true},
        {500, "\"" + exact + "\"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition + " " + std::to_string(c.status));
        // The body says code 200 and, in the 500 rows, holds the exact value too, so nothing but
        // the HTTP status can keep the switch from changing.
        UsePeer(c.status, R"({"code":200,"definition":)" + c.definition + "}");
        // Set directly before each request, so no case depends on the result of the one before.
        AdsMgr::instance->bShowAdditionalAd = c.before;
        HttpSender::GetDefinition();
        Settle();
        EXPECT_EQ(AdsMgr::instance->bShowAdditionalAd, c.after);
    }
}

TEST_F(ServerActions, GiftCodeRefusalsAndAMailIdOfNoSelection) {
    // An unknown code is answered on the settings screen itself, so no dialog may open.
    HttpSender::UseGiftCode("NOPE");
    Settle();
    EXPECT_EQ(ScreenRecorder::Count("SettingFrame::giftCodesRefused"), 1);
    EXPECT_EQ(Shown("commonDialog"), 0);
    // Both requests go out before either reply is handled. The server accepts the code once, so
    // there is one success and one dialog, whichever request it takes first.
    HttpSender::UseGiftCode("WELCOME100");
    HttpSender::UseGiftCode("WELCOME100");
    Settle();
    EXPECT_EQ(ScreenRecorder::Count("SettingFrame::giftCodesUsed"), 1);
    EXPECT_EQ(Shown("commonDialog"), 1) << "used once already: the server's text";

    UsePeer(200, R"({"code":200})");
    // The three senders share one signature, so a list of their pointers can be looped over.
    for (auto send : {&HttpSender::ReadMail, &HttpSender::DeleteMail, &HttpSender::GetMailAttachment}) send(-1);
    // Read before any frame is stepped, so 0 means that nothing was sent, not that a reply has
    // already come.
    EXPECT_EQ(engine::WebLayer::Shared().InFlight(), 0u) << "-1 is no mail: nothing is sent";
    // Only a negative id means no selection: mail 0 is asked for.
    for (auto send : {&HttpSender::ReadMail, &HttpSender::DeleteMail, &HttpSender::GetMailAttachment}) {
        // Each pass settles before the next send, which is why the count is 1 every time and not
        // 1, 2, 3.
        send(0);
        EXPECT_EQ(engine::WebLayer::Shared().InFlight(), 1u) << "mail 0 is sent";
        Settle();
    }
}

// Forms the server cannot verify are refused whatever the action; the client sees a transport failure.
TEST_F(ServerActions, UnsignedOrWronglySignedFormsAreRefused) {
    // The client now signs with a salt that differs from the server's, while session and fields
    // stay valid, so the signature is the one reason left to refuse.
    EncryptWWWForm::SetSalt("wrongsaltabc");
    HttpSender::GetAllMail();
    HttpSender::UseGiftCode("WELCOME100");
    Settle();
    // Put back before the checks; the forms above have already been signed and sent.
    EncryptWWWForm::SetSalt(protocol::kDevelopmentSalt);
    EXPECT_TRUE(user->allMails.IsNull() || user->allMails.Count() == 0);
    // The dialog comes from the gift code, since a failed mail list shows nothing. A refused
    // signature gives the connection text, not the toast with a number that a 302 gives for the
    // same action.
    EXPECT_EQ(LastShownText("commonDialog"), Text("sys_hint_connectFail"));
    EXPECT_EQ(ScreenRecorder::Count("SettingFrame::giftCodesUsed"), 0);

    // An unsigned mail list: the same form without its signature.
    WWWForm plain;
    // The live session id is sent along, so the refusal cannot be blamed on a missing login.
    plain.AddField("sessionId", HttpSender::sessionId);
    plain.AddField("channel", 0);
    // The check of the response code sits inside the callback; without this flag the test would
    // also pass if the callback never ran.
    bool handled = false;
    WebRequestMgr::Instance()->Post(HttpSender::ActionUrl("getMailsByGame"), plain, [&](const engine::WebRequest& r) {
        handled = true;
        EXPECT_EQ(r.responseCode(), 403);
    });
    Settle();
    EXPECT_TRUE(handled);
}

// The exchange of diamonds granted on this device goes through the server and the
// balance follows the exchange's own change, not totals the server cannot know.
TEST_F(ServerActions, ExchangeOfLocallyGrantedDiamondsEndToEnd) {
    // The player starts with no diamonds here, so the grant alone makes 30, before any frame is
    // stepped.
    HttpSender::AddDiamond(30, 0);
    EXPECT_EQ(user->viewUser->mana, 30) << "a grant never waits for the server";
    // A cash balance other than 0 shows whether the reply's change is added or the total is
    // overwritten.
    user->Company().cash = 7;
    user->Company().debt = 0;
    // Gives up 20 diamonds for 20000 cash and adds 3 to the debt: 30 - 20 = 10, 7 + 20000 = 20007
    // and 0 + 3 = 3 after the reply.
    user->TryMana2Money(20, 20000, 3);
    EXPECT_EQ(user->viewUser->mana, 30) << "nothing changes before the reply";
    Settle();
    EXPECT_EQ(user->viewUser->mana, 10);
    EXPECT_EQ(user->Company().cash, 20007);
    EXPECT_EQ(user->Company().debt, 3);
    EXPECT_EQ(Shown("commonDialog"), 0);
}

// An expired session during play: the action is not repeated, a new login gives a new
// session, and the relogin of a failure dialog goes back into the login state.
TEST_F(ServerActions, ReloginAfterAnExpiredSession) {
    EnterState(GameStateID::ST_LOADING);  // a state to go back through
    EnterState(GameStateID::ST_BUILDING);
    // Lets any requests started by the state changes finish, so the session id noted next is the
    // one in use.
    Settle();
    const std::string first = HttpSender::sessionId;
    // Emptied so that a count of 0 afterwards proves that no mail list arrived, neither from this
    // request nor from a repeat of it.
    user->allMails = engine::List<std::shared_ptr<MailData>>::Empty();
    *serverMs += 61000;
    // The server's clock is now 61000 ms on, past the lifetime of 60000. One Settle covers both
    // the refused request and the login that its handler sends.
    HttpSender::GetAllMail();
    Settle();
    EXPECT_NE(HttpSender::sessionId, first) << "a silent login replaced the expired session";
    EXPECT_EQ(user->allMails.Count(), 0) << "the mail list is not asked again";

    *serverMs += 61000;
    // The exchange is used here because it answers an expired session with a dialog instead of a
    // silent login. Its zero amounts leave the balances alone.
    user->TryMana2Money(0, 0, 0);
    Settle();
    // An ASSERT, because confirming below needs an open dialog.
    ASSERT_TRUE(UITestUtil::CommonDialogOpen());
    EXPECT_EQ(LastShownText("commonDialog"), Text("sys_hint_serverError") + "404");
    // Noted after the refusal and before the confirmation, so the comparison below covers the
    // relogin alone.
    const std::string kept = HttpSender::sessionId;
    UITestUtil::ConfirmCommon();  // runs the relogin
    EXPECT_FALSE(game().DataMgr()->IsRegister(10)) << "the player data was dropped";
    EXPECT_EQ(HttpSender::sessionId, kept) << "a relogin keeps the session until the next login reply";
    // Read right after the confirmation with no frame stepped: the way back to the login begins in
    // the loading state.
    EXPECT_EQ(game().GameStateMgr()->ActiveStateId(), GameStateID::ST_LOADING);
}
