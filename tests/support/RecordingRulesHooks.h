#pragma once
// Hook sets for the rules that write down what the rules asked of the screens, one line
// per call ("ShowToast text", "ShowFireworks 1", ...), in place of the game's sets.
#include "model/AnalyticsHooks.h"
#include "model/AppHooks.h"
#include "model/DialogHooks.h"
#include "model/GuideHooks.h"
#include "model/OnlineHooks.h"
#include "model/RulesHooks.h"
#include "model/SceneHooks.h"
#include "model/ScreenHooks.h"

#include <memory>
#include <string>
#include <vector>

class RecordingDialogHooks : public DialogHooks {
public:
    std::vector<std::string> calls;
    int Count(const std::string& op) const {
        int n = 0;
        for (const auto& c : calls) n += c == op || c.rfind(op + " ", 0) == 0;
        return n;
    }

    void ShowToast(const std::string& m) override { Add("ShowToast", m); }
    void ShowCompeleteToast(const std::string& m) override { Add("ShowCompeleteToast", m); }
    void ShowSideMsg(const std::string& t, int type) override { Add("ShowSideMsg", t); }
    void AddScrollMsg(const std::string& m, int type) override { Add("AddScrollMsg", m); }
    void ShowCommonDialog(const std::string& m, Callback) override { Add("ShowCommonDialog", m); }
    void ShowNPCDialog(const std::string& m, int, Callback) override { Add("ShowNPCDialog", m); }
    void ShowOfflineBenefitsDialog(const std::string&, const std::string& m, int, const std::string&,
                                   const std::string&, Callback, Callback) override {
        Add("ShowOfflineBenefitsDialog", m);
    }
    void CloseOfflineBenefitsDialog() override { Add("CloseOfflineBenefitsDialog"); }
    void ShowNewRouteDoneDialog(const std::string& city, const std::string&) override {
        Add("ShowNewRouteDoneDialog", city);
    }
    bool newRouteDoneOpen = false;
    bool IsNewRouteDoneDialogVisible() override { return newRouteDoneOpen; }
    void CloseNewRouteDoneDialog() override { Add("CloseNewRouteDoneDialog"); }
    void ShowMana2CoinDialog(const std::string&, const std::string& m, int, const std::string&, const std::string&,
                             Callback, Callback) override {
        Add("ShowMana2CoinDialog", m);
    }
    void ShowAdv2CoinDialog(const std::string&, const std::string& m, int, const std::string&, const std::string&,
                            Callback, Callback) override {
        Add("ShowAdv2CoinDialog", m);
    }
    void ShowAdv2ManaDialog(const std::string&, const std::string& m, const std::string&, const std::string&, Callback,
                            Callback) override {
        Add("ShowAdv2ManaDialog", m);
    }
    void ShowAdv2Promotion(const std::string& m, const std::string&, const std::string&, Callback, Callback) override {
        Add("ShowAdv2Promotion", m);
    }
    void ShowAdv2RecoverFatigue(const std::string& m, const std::string&, const std::string&, Callback,
                                Callback) override {
        Add("ShowAdv2RecoverFatigue", m);
    }
    void ShowAdv2SaveTimeCard(const std::string& m, const std::string&, const std::string&, Callback,
                              Callback) override {
        Add("ShowAdv2SaveTimeCard", m);
    }
    void ShowSpeedUpDialog(int category, Callback, Callback) override {
        Add("ShowSpeedUpDialog", std::to_string(category));
    }
    void CloseSpeedUpDialog() override { Add("CloseSpeedUpDialog"); }
    void ShowFlightEventDialog(const PBFlight*, int category, int result, Callback) override {
        Add("ShowFlightEventDialog", std::to_string(category) + " " + std::to_string(result));
    }
    void ShowGetRewardVfx(int type, int count) override {
        Add("ShowGetRewardVfx", std::to_string(type) + " " + std::to_string(count));
    }
    void PlayPendingRewardVfx() override { Add("PlayPendingRewardVfx"); }
    void ShowUnlockNotification(int type, int count) override {
        Add("ShowUnlockNotification", std::to_string(type) + " " + std::to_string(count));
    }
    void ShowFireworks(bool show) override { Add("ShowFireworks", show ? "1" : "0"); }

private:
    void Add(const std::string& op, const std::string& arg = {}) { calls.push_back(arg.empty() ? op : op + " " + arg); }
};

class RecordingScreenHooks : public ScreenHooks {
public:
    int resbarRefreshes = 0;
    int taskBarUpdates = 0;
    int mainGuideChecks = 0;  // the main screen asked to show its buttons and check its guide
    bool canResponseClick = true;
    std::vector<int> activeFrames;  // the screens the rules see open
    std::vector<int> framesOpened;
    bool IsFrameActive(int id) override {
        for (int f : activeFrames)
            if (f == id) return true;
        return false;
    }
    void ActiveFrame(int id) override { framesOpened.push_back(id); }
    void RefreshResbarResource() override { ++resbarRefreshes; }
    void UpdateTaskBar() override { ++taskBarUpdates; }
    bool CanResponseClick() override { return canResponseClick; }
    void ShowMainButtonsAndCheckGuide() override { ++mainGuideChecks; }
};

class RecordingGuideHooks : public GuideHooks {
public:
    bool doing = false;
    std::vector<int> done, started;
    bool HasGuide() override { return true; }
    bool IsDoingGuide() override { return doing; }
    bool IsGuideDone(int id) override {
        for (int d : done)
            if (d == id) return true;
        return false;
    }
    void ActiveGuides(int id) override { started.push_back(id); }
};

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
    DataSysMgr* dataMgr = nullptr;
    Clock* clock = nullptr;
    int32_t saveSlot = 0;
    int32_t stateId = 0;
    bool iapEnabled = false;
    std::vector<std::string> sounds;
    bool pendingOfflineBenefits = false;
    bool HasGame() override { return dataMgr != nullptr; }
    DataSysMgr* DataMgr() override { return dataMgr; }
    Clock* TimeClock() override { return clock; }
    int32_t CurrentSaveSlot() override { return saveSlot; }
    int32_t ActiveStateId() override { return stateId; }
    bool IsIAPEnabled() override { return iapEnabled; }
    void SetPendingShowOfflineBenefits(bool pending) override { pendingOfflineBenefits = pending; }
    bool HasSound() override { return true; }
    void PlaySound(const std::string& name) override { sounds.push_back(name); }
};

// Installs a recording set of each concern for as long as it lives, then the silent sets.
struct RecordingRulesHooks {
    std::shared_ptr<RecordingDialogHooks> dialogs = std::make_shared<RecordingDialogHooks>();
    std::shared_ptr<RecordingScreenHooks> screens = std::make_shared<RecordingScreenHooks>();
    std::shared_ptr<RecordingAnalyticsHooks> analytics = std::make_shared<RecordingAnalyticsHooks>();
    std::shared_ptr<RecordingGuideHooks> guide = std::make_shared<RecordingGuideHooks>();
    RecordingRulesHooks() {
        RulesHooks::SetDialogs(dialogs);
        RulesHooks::SetScreens(screens);
        RulesHooks::SetAnalytics(analytics);
        RulesHooks::SetGuide(guide);
        // No airport and no service: the rules' calls to them go nowhere.
        RulesHooks::SetScene(std::make_shared<SceneHooks>());
        RulesHooks::SetOnline(std::make_shared<OnlineHooks>());
    }
    ~RecordingRulesHooks() { RulesHooks::Reset(); }
    RecordingRulesHooks(const RecordingRulesHooks&) = delete;
    RecordingRulesHooks& operator=(const RecordingRulesHooks&) = delete;
};
