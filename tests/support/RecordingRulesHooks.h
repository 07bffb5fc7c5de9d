/*
 * Stands in for the services behind the rules and keeps what the rules send them in plain vectors
 * that a test can read. RecordingRulesHooks installs the dialog, analytics and guide recorders
 * together and resets the hooks when it goes; change notices arrive by subscription instead. The
 * application set is separate and has to be installed by the test. Some members work the other
 * way: the test sets them to choose what the rules get back when they ask for a state.
 */
#pragma once
// Hook sets for the rules that write down what the rules asked of the services, one line
// per call ("ShowToast text", "ShowFireworks 1", ...), in place of the game's sets, and
// the change notices the rules posted.
#include "model/AnalyticsHooks.h"
#include "model/AppHooks.h"
#include "model/DialogHooks.h"
#include "model/GuideHooks.h"
#include "model/OnlineHooks.h"
#include "model/RulesHooks.h"
#include "model/SceneHooks.h"
#include "model/ChangeNotices.h"

#include <memory>
#include <string>
#include <vector>

class RecordingDialogHooks : public DialogHooks {
public:
    std::vector<std::string> calls;
    // Matches the bare name or the name followed by a space, so "ShowToast" counts "ShowToast
    // hello" but not a longer name that begins the same way. An argument can be part of the
    // search: "ShowFireworks 1" leaves out "ShowFireworks 0".
    int Count(const std::string& op) const {
        int n = 0;
        for (const auto& c : calls) n += c == op || c.rfind(op + " ", 0) == 0;
        return n;
    }

    void ShowNotice(Notice kind, const std::string& m, int) override {
        // Indexed by the value of the Notice, so the names must stay in the order of its
        // enumerators, and a new kind needs a name here. The int argument is not recorded.
        static const char* const kNames[] = {"ShowToast", "ShowCompeleteToast", "ShowSideMsg", "AddScrollMsg"};
        Add(kNames[static_cast<int>(kind)], m);
    }
    // Most kinds record their message; SpeedUp records the number, and FlightEvent the number and
    // the result, so number 4 with result 1 gives "ShowFlightEventDialog 4 1". A new kind needs
    // its own case, or it leaves no line.
    void Show(const Request& r) override {
        switch (r.kind) {
            case Dialog::Common: Add("ShowCommonDialog", r.msg); break;
            case Dialog::NPC: Add("ShowNPCDialog", r.msg); break;
            case Dialog::OfflineBenefits: Add("ShowOfflineBenefitsDialog", r.msg); break;
            case Dialog::NewRouteDone: Add("ShowNewRouteDoneDialog", r.msg); break;
            case Dialog::Mana2Coin: Add("ShowMana2CoinDialog", r.msg); break;
            case Dialog::Adv2Coin: Add("ShowAdv2CoinDialog", r.msg); break;
            case Dialog::Adv2Mana: Add("ShowAdv2ManaDialog", r.msg); break;
            case Dialog::Adv2Promotion: Add("ShowAdv2Promotion", r.msg); break;
            case Dialog::Adv2RecoverFatigue: Add("ShowAdv2RecoverFatigue", r.msg); break;
            case Dialog::Adv2SaveTimeCard: Add("ShowAdv2SaveTimeCard", r.msg); break;
            case Dialog::SpeedUp: Add("ShowSpeedUpDialog", std::to_string(r.number)); break;
            case Dialog::FlightEvent:
                Add("ShowFlightEventDialog", std::to_string(r.number) + " " + std::to_string(r.result));
                break;
        }
    }
    // Closing any other kind leaves no line.
    void Close(Dialog kind) override {
        if (kind == Dialog::OfflineBenefits) Add("CloseOfflineBenefitsDialog");
        if (kind == Dialog::NewRouteDone) Add("CloseNewRouteDoneDialog");
        if (kind == Dialog::SpeedUp) Add("CloseSpeedUpDialog");
    }
    // Set by the test to make the rules believe this dialog is on screen; Show and Close do not
    // change it.
    bool newRouteDoneOpen = false;
    bool Is(State state) override {
        if (state == State::NewRouteDoneVisible) return newRouteDoneOpen;
        return DialogHooks::Is(state);
    }
    // Type 3 and count 5 give "ShowGetRewardVfx 3 5", but fireworks keep only whether the type is
    // nonzero, "ShowFireworks 1", and the pending reward drops both numbers.
    void PlayEffect(Effect kind, int type, int count) override {
        const std::string both = std::to_string(type) + " " + std::to_string(count);
        switch (kind) {
            case Effect::RewardVfx: Add("ShowGetRewardVfx", both); break;
            case Effect::PendingRewardVfx: Add("PlayPendingRewardVfx"); break;
            case Effect::UnlockNotification: Add("ShowUnlockNotification", both); break;
            case Effect::Fireworks: Add("ShowFireworks", type ? "1" : "0"); break;
        }
    }

private:
    // An empty argument adds no trailing space, so a call with an empty message is recorded as the
    // bare name.
    void Add(const std::string& op, const std::string& arg = {}) { calls.push_back(arg.empty() ? op : op + " " + arg); }
};

// The change notices the rules posted while it lives, in order.
class RecordingNotices {
public:
    std::vector<ChangeNotice> posted;
    int Count(Change what) const {
        int n = 0;
        for (const auto& p : posted) n += p.what == what;
        return n;
    }
    std::vector<Change> Kinds() const {
        std::vector<Change> kinds;
        for (const auto& p : posted) kinds.push_back(p.what);
        return kinds;
    }

private:
    // Declared after posted, so the list exists before the first notice can arrive and outlives
    // the subscription. The handler captures this, so the object must stay at one address.
    ChangeNotices::Subscription subscription =
        ChangeNotices::Subscribe([this](const ChangeNotice& n) { posted.push_back(n); });
};

class RecordingGuideHooks : public GuideHooks {
public:
    bool doing = false;
    bool canResponseClick = true;
    // The test fills done to say which guides are finished; the rules' requests go to started.
    // Starting a guide therefore does not make it count as done.
    std::vector<int> done, started;
    // A guide is reported present but not enabled; the other two answers come from the flags
    // above.
    bool Is(State state) override {
        switch (state) {
            case State::Present: return true;
            case State::Doing: return doing;
            case State::Enabled: return false;
            case State::TapsFree: return canResponseClick;
        }
        return false;
    }
    bool IsGuideDone(int id) override {
        for (int d : done)
            if (d == id) return true;
        return false;
    }
    void ActiveGuides(int id) override { started.push_back(id); }
};

// Records names without their values, so both forms of Track give the same line. A test that
// checks an amount needs another way to see it.
class RecordingAnalyticsHooks : public AnalyticsHooks {
public:
    // Event and user-property names in the order sent: "track level_up", "user_set tmp_level", ...
    std::vector<std::string> sent;
    void Track(const std::string& name, const Props&) override { sent.push_back("track " + name); }
    void Track(const std::string& name, const std::string&, const Value&) override { sent.push_back("track " + name); }
    void UserSet(const std::string& property, const Value&) override { sent.push_back("user_set " + property); }
    void LogEvent(const std::string& name, const StringProps&) override { sent.push_back("log " + name); }
    void SendAttributionEvent(const std::string& name) override { sent.push_back("attribution " + name); }
};

// The application as the rules see it: a test's data systems, clock and state, with the
// sounds played and the offline-benefit flag written down. Installed by the test itself
// (RulesHooks::SetApplication), since a test running the real application keeps its set.
class RecordingAppHooks : public AppHooks {
public:
    // Borrowed, not owned: the data systems and the clock must outlive their use through this set.
    // While dataMgr is null, the rules are told that there is no game.
    DataSysMgr* dataMgr = nullptr;
    Clock* clock = nullptr;
    int32_t saveSlot = 0;
    int32_t stateId = 0;
    bool iapEnabled = false;
    std::vector<std::string> sounds;
    bool pendingOfflineBenefits = false;
    bool Is(State state) override {
        switch (state) {
            case State::Game: return dataMgr != nullptr;
            case State::IAPEnabled: return iapEnabled;
            case State::Sound: return true;
            // States not named here get the base class's answer.
            default: return AppHooks::Is(state);
        }
    }
    DataSysMgr* DataMgr() override { return dataMgr; }
    Clock* TimeClock() override { return clock; }
    int32_t CurrentSaveSlot() override { return saveSlot; }
    int32_t ActiveStateId() override { return stateId; }
    void SetPendingShowOfflineBenefits(bool pending) override { pendingOfflineBenefits = pending; }
    void PlaySound(const std::string& name) override { sounds.push_back(name); }
};

// Installs a recording set of each concern for as long as it lives, then the silent sets.
struct RecordingRulesHooks {
    // Held by shared_ptr, so the test reads the same objects that the rules call.
    std::shared_ptr<RecordingDialogHooks> dialogs = std::make_shared<RecordingDialogHooks>();
    std::shared_ptr<RecordingNotices> notices = std::make_shared<RecordingNotices>();
    std::shared_ptr<RecordingAnalyticsHooks> analytics = std::make_shared<RecordingAnalyticsHooks>();
    std::shared_ptr<RecordingGuideHooks> guide = std::make_shared<RecordingGuideHooks>();
    // The notices need no call here, since that recorder subscribed when it was constructed.
    RecordingRulesHooks() {
        RulesHooks::SetDialogs(dialogs);
        RulesHooks::SetAnalytics(analytics);
        RulesHooks::SetGuide(guide);
        // No airport and no service: the rules' calls to them go nowhere.
        RulesHooks::SetScene(std::make_shared<SceneHooks>());
        RulesHooks::SetOnline(std::make_shared<OnlineHooks>());
    }
    // Resets the hooks for the whole process, not just those installed here, so two of these
    // should not overlap: the end of the inner one would also remove the outer one's sets.
    ~RecordingRulesHooks() { RulesHooks::Reset(); }
    // Not copyable, because the destructor of a copy would reset the hooks while the original is
    // still in use.
    RecordingRulesHooks(const RecordingRulesHooks&) = delete;
    RecordingRulesHooks& operator=(const RecordingRulesHooks&) = delete;
};
