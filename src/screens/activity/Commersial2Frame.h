#pragma once
// The sponsor campaign screen of the second kind (a window): daily tasks paying
// lottery tickets, a card board each ticket turns one card of, and a shop.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"
#include "model/PurchasableItem.h"
#include "model/Reward.h"
#include "model/RewardCrewInfo.h"

#include "engine/core/DateTime.h"

#include <cstdint>
#include <functional>
#include <string>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class IntArray;
}
class MainTaskConfig;
struct CommersialInfo;

class Commersial2Frame : public GUIFrame {
public:
    explicit Commersial2Frame(int id = GUIFrameID::commersialType2Frame);
    ~Commersial2Frame() override;
    static constexpr engine::OwnedField<&ScreenInstances::commersial2Frame> Instance{};

    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // The server's campaign of this kind runs now (the game clock). A new edition deals
    // a new board and forgets the tasks rewarded in the last one; the lists are built
    // once per run, and an edition without a crew leaves the campaign unavailable.
    static bool IsAvaialble();

    // The ticket icon number: the edition's sub-type modulo 4.
    static int32_t TicketSurfix();
    // Campaign tickets and the lottery counters of the record; 0 without one.
    static int32_t TicketCount();
    static int32_t LotteryTicketCount();
    static int32_t LotteryTicketUsedCount();
    static int32_t LotteryTicketRewardGot();

    // Lottery tickets from a store pack: the server adds the pack's own count.
    static void GetTicket(int32_t delta, int32_t productId);
    // A finished task's lottery tickets: the server pays the task's own count, once a day.
    static void GetTaskTicket(const MainTaskConfig& task);
    // Spends lottery tickets at the server, which counts them as used; `then` runs on its
    // agreement, after the used-ticket reward now due (if any) was asked for.
    static void UseLotteryTicket(int32_t delta, std::function<void(bool agreed)> then = {});
    // Grants a board reward (no notice, no save: the board check that follows saves).
    static void GetItemReward(const Reward* reward);
    static const Reward* GetRewardByIdx(int32_t idx);
    static int32_t GetCardInfo(int32_t) { return 0; }

    // "TryFlipMsg": a lottery ticket turns a random face-down card.
    void TryFlip();
    // Picks the card to turn and tells the view; false when none is face down.
    bool Flip();
    // A card finished turning face up: bonus lines, the save, and the reset after the third bonus.
    void CheckBigReward();
    // The view's reset finished: cards may be turned again.
    void PendingResetBoardDone();

    // Board rules on the status cells (36, see RefreshCardInfos): the highest row or
    // column whose five cards are turned and whose bonus is not, or nullopt.
    static std::optional<int32_t> GetNewWholeRowFlipped(const engine::IntArray& status);
    static std::optional<int32_t> GetNewWholeColFlipped(const engine::IntArray& status);
    // Bonus cells taken.
    static int32_t GetWholeRowAndColCount(const engine::IntArray& status);
    // Deals a new board: cards 0 to 2, bonus cells 3 to 5, all face down.
    static void RefreshCardInfos(engine::IntArray& values, engine::IntArray& status);
    static bool IsBonusCell(int32_t idx) { return (idx + 1) % 6 == 0 || idx > 29; }

    static std::shared_ptr<CommersialInfo> MyInfo();
    // The game clock's now, in local time.
    static engine::DateTime Now();

    // Buys shop item `idx` with campaign tickets: refused with "commersialUI4" for a crew
    // member already employed and "commersialUI5" when the tickets are short; the goods
    // come when the server has agreed to the tickets, then the record is saved.
    bool BuyShopItem(int32_t idx);
    // A finished task's claim: its tickets, then the done list and the save, on the server's agreement.
    bool ClaimTask(int32_t taskId);
    // The task list without the tasks rewarded today and those whose predecessor is not.
    std::vector<std::shared_ptr<MainTaskConfig>> TasksShown() const;
    // Tasks whose reward can be taken now (the main screen's red dot).
    int32_t ClaimableTaskCount() const;

    // The view operation `op`, only while the screen is open (a closed screen's view stays closed).
    void CallOpenView(const std::string& op, const engine::Variant& param = {});

    int32_t startPageIndex = 0;
    std::vector<std::shared_ptr<MainTaskConfig>> tasks;
    std::vector<PurchasableItem> items;
    std::vector<PurchasableItem> items4LotteryUsed;
    std::vector<Reward> gameRewardList;
    engine::DateTime openDt;
    engine::DateTime endDt;
    // The campaign's times as the first test of the run saw them, Unix seconds.
    int64_t openTick = 0;
    int64_t endTick = 0;
    std::shared_ptr<CommersialInfo> myInfo;
    std::unique_ptr<std::vector<RewardCrewInfo>> crews;
    std::optional<RewardCrewInfo> currentRewardCrew;
    const std::vector<std::shared_ptr<MainTaskConfig>>* Tasks() const { return currentRewardCrew ? &tasks : nullptr; }
    static constexpr int32_t category = 2;
    bool bDoingEffect = false;
    bool bResetingBoard = false;

private:
    bool Available();
    void InitRewardCrew();
    void InitTasks();
    void InitItems();
    void InitItems4LotteryUsed();
    void InitGameRewards();
    // The first used-ticket reward now due, asked of the server and granted on its agreement.
    void CheckUsedTicketReward();
    bool usedRewardAsked = false;
};
