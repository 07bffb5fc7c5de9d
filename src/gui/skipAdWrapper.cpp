/*
 * Stores the two callbacks and shows the player's ticket count, for instance "X3" for three
 * tickets. Awake has to find the labels before Initialized writes the count; without a user or its
 * view data the label reads "X0".
 */
#include "gui/skipAdWrapper.h"

#include "model/PBViewUser.h"
#include "model/UserLookup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

void skipAdWrapper::Awake() {
    if (auto* go = gameObject()->Find("bg/caption")) lb_Caption = go->GetComponent<engine::UILabel>();
    if (auto* go = gameObject()->Find("bg/lb_ticketCount")) lb_ticketCount = go->GetComponent<engine::UILabel>();
}

void skipAdWrapper::Initialized(int32_t, Callback onConfirm, Callback onCancel) {
    proccessConfirm = std::move(onConfirm);
    proccessCancel = std::move(onCancel);
    auto user = UserLookup::Current();
    const int32_t tickets = user && user->viewUser ? user->viewUser->skipAdTicket : 0;
    if (lb_ticketCount) lb_ticketCount->SetText(std::string("X").append(std::to_string(tickets)));
}
