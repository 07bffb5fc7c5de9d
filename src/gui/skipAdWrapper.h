#pragma once
// Asked before a rewarded advert while the player holds skip-advert tickets:
// use a ticket (confirm) or watch the advert (cancel).
#include "gui/GameDialogWrapper.h"

#include <cstdint>

namespace engine {
class UILabel;
}  // namespace engine

class skipAdWrapper : public GameDialogWrapper {
public:
    void Awake() override;
    void Initialized(int32_t category, Callback onConfirm, Callback onCancel);

    engine::UILabel* lb_Caption = nullptr;
    engine::UILabel* lb_ticketCount = nullptr;
};
