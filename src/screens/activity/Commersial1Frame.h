#pragma once
// The sponsor campaign screen of the first kind (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <cstdint>
#include <functional>

struct PurchasableItem;

class Commersial1Frame : public GUIFrame {
public:
    explicit Commersial1Frame(int id = GUIFrameID::commersialType1Frame);
    ~Commersial1Frame() override;
    static inline Commersial1Frame* Instance = nullptr;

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
    static bool BuyShopItem(int32_t category, const PurchasableItem& item);
    // The grant of a shop item by its reward kind.
    static void GrantShopItem(const PurchasableItem& item);
    // A finished task's tickets: the server pays the task's own count, once a day.
    static void GetTicket(int32_t taskId);
};
