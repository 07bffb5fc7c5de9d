#pragma once
// The sponsor campaign screen of the first kind (a window): daily tasks that pay
// campaign tickets, and a shop of train books and the edition's two crew members.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"
#include "model/PurchasableItem.h"
#include "model/RewardCrewInfo.h"

#include "engine/core/DateTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class MainTaskConfig;
struct CommersialInfo;

class Commersial1Frame : public GUIFrame {
public:
    explicit Commersial1Frame(int id = GUIFrameID::commersialType1Frame);
    ~Commersial1Frame() override;
    static constexpr engine::OwnedField<&ScreenInstances::commersial1Frame> Instance{};

    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // The server's campaign of this kind runs now (the game clock); a new edition first
    // forgets the tasks rewarded in the last one.
    static bool IsAvaialble();

    // The ticket icon number: the edition's sub-type modulo 4, 4 in place of 0.
    static int32_t TicketSurfix();
    // Campaign tickets held (the server's count), 0 without a campaign record.
    static int32_t TicketCount();
    // Spends `cost` tickets at the server; `grant` pays the goods once the server agrees.
    // False (toast "commersialUI5", nothing sent) when the tickets held are fewer.
    static bool UseTicket(int32_t cost, std::function<void()> grant);
    // A shop item of either campaign bought with its campaign's tickets: refused with
    // "commersialUI4" for a crew member already employed and "commersialUI5" when the
    // tickets are short; the item is paid on the server's agreement, then saved.
    static bool BuyShopItem(int32_t category, const PurchasableItem& item, std::function<void()> paid = nullptr);
    // The grant of a shop item by its reward kind.
    static void GrantShopItem(const PurchasableItem& item);
    // A finished task's tickets: the server pays the task's own count, once a day;
    // `paid` runs on its agreement.
    static void GetTicket(int32_t taskId, std::function<void()> paid = nullptr);
    // The task list, empty before the first successful availability test.
    static const std::vector<std::shared_ptr<MainTaskConfig>>& Tasks();

    void InitRewardCrew();
    void InitTasks();
    void InitItems();

    std::vector<std::shared_ptr<MainTaskConfig>> tasks;
    std::vector<PurchasableItem> items;
    engine::DateTime openDt;
    engine::DateTime endDt;
    // The same two dates in ticks, before they are held to the calendar.
    int64_t openTicks = 0;
    int64_t endTicks = 0;
    int32_t category = 1;
    std::shared_ptr<CommersialInfo> myInfo;
    // Built at the first availability test that finds a record, then kept for the run.
    std::optional<std::vector<RewardCrewInfo>> crews;
    RewardCrewInfo currentRewardCrew;

private:
    // The view operation, while the screen is open.
    void CallView(const std::string& op, const engine::Variant& arg = {});
};
