#include "gui/UIUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <fmt/format.h>

namespace {
struct UIState {
    std::vector<UIUtil::ShownItem> shown;
    bool dialogOpen = false;
    bool networking = false;
    bool offlineDialogOpen = false;
    UIUtil::Callback onConfirm;
    UIUtil::Callback onCancel;
    UIUtil::Callback onNpcConfirm;
};
UIState& S() {
    static UIState s;
    return s;
}
void Record(std::string kind, std::string text, int type = 0, int64_t count = 0) {
    S().shown.push_back({std::move(kind), std::move(text), type, count});
}
}  // namespace

void UIUtil::ShowToast(const std::string& text) { Record("toast", text); }
void UIUtil::ShowCompeleteToast(const std::string& text) { Record("completeToast", text); }

void UIUtil::ShowCommonDialog(const std::string& message, Callback onConfirm) {
    ShowCommonDialog(message, std::move(onConfirm), nullptr);
}

void UIUtil::ShowCommonDialog(const std::string& message, Callback onConfirm, Callback onCancel) {
    auto& s = S();
    if (s.dialogOpen) {
        engine::Log::Info("common dialog already shown, dropped: {}", message);
        return;
    }
    s.dialogOpen = true;
    s.onConfirm = std::move(onConfirm);
    s.onCancel = std::move(onCancel);
    Record("commonDialog", message);
}

bool UIUtil::IsCommonDialogOpen() { return S().dialogOpen; }

void UIUtil::ConfirmCommonDialog() {
    auto& s = S();
    if (!s.dialogOpen) return;
    s.dialogOpen = false;
    auto cb = std::move(s.onConfirm);
    s.onConfirm = nullptr;
    s.onCancel = nullptr;
    if (cb) cb();
}

void UIUtil::CancelCommonDialog() {
    auto& s = S();
    if (!s.dialogOpen) return;
    s.dialogOpen = false;
    auto cb = std::move(s.onCancel);
    s.onConfirm = nullptr;
    s.onCancel = nullptr;
    if (cb) cb();
}

void UIUtil::ShowNetWorking(const std::string& textKey) {
    auto& s = S();
    if (s.networking) return;
    s.networking = true;
    Record("networking", textKey);
}
void UIUtil::CloseNetWorking() { S().networking = false; }
bool UIUtil::IsNetWorkingShown() { return S().networking; }

void UIUtil::ShowUnlockNotification(int type, int count) { Record("unlockNotification", "", type, count); }
void UIUtil::ShowGetRewardVfx(int type, int64_t count) { Record("rewardVfx", "", type, count); }
void UIUtil::ShowNPCDialog(const std::string& text, int npcRole, Callback onConfirm) {
    S().onNpcConfirm = std::move(onConfirm);
    Record("npcDialog", text, npcRole);
}
void UIUtil::ConfirmNPCDialog() {
    auto cb = std::move(S().onNpcConfirm);
    S().onNpcConfirm = nullptr;
    if (cb) cb();
}
void UIUtil::ShowNewRouteDoneDialog(const std::string& cityName, const std::string& text) {
    Record("newRouteDoneDialog", cityName + "|" + text);
}
// The news-paper dialog is only recorded so far: nothing on screen to close.
void UIUtil::CloseNewRouteDoneDialog() {}
void UIUtil::ShowFireworks(bool bShow) { Record("fireworks", bShow ? "on" : "off"); }
void UIUtil::SendGuiMessage(const std::string& name) { Record("guiMessage", name); }
void UIUtil::AddScrollMsg(const std::string& msg, int type) { Record("scrollMsg", msg, type); }
void UIUtil::ShowSideMsg(const std::string& text, int type) { Record("sideMsg", text, type); }
void UIUtil::ShowMana2CoinDialog(const std::string& caption, const std::string& msg, int coin, const std::string&,
                                 const std::string&, Callback, Callback) {
    Record("mana2CoinDialog", caption + "|" + msg, 0, coin);
}
void UIUtil::ShowAdv2CoinDialog(const std::string& caption, const std::string& msg, int coin, const std::string&,
                                const std::string&, Callback, Callback) {
    Record("adv2CoinDialog", caption + "|" + msg, 0, coin);
}
void UIUtil::ShowAdv2ManaDialog(const std::string& caption, const std::string& msg, const std::string&, const std::string&,
                                Callback, Callback) {
    Record("adv2ManaDialog", caption + "|" + msg);
}
void UIUtil::PlayPendingRewardVfx() { Record("pendingRewardVfx", ""); }
void UIUtil::RefreshResbarResource() { Record("resbarResource", ""); }
void UIUtil::RefreshResbarBuyBtn() {}

int UIUtil::GetReviewPassengerIdx() {
    int i = engine::Random::Shared().Range(1, 81);
    return i <= 40 ? i : i - 40 + 100;
}

bool UIUtil::CanShowOfflineBenefitsDialog() { return !S().offlineDialogOpen; }

void UIUtil::ShowOfflineBenefitsDialog(const std::string& caption, const std::string& msg, int money,
                                       const std::string& strConfirm, const std::string& strSecond, Callback, Callback) {
    S().offlineDialogOpen = true;
    Record("offlineBenefitsDialog", caption + "|" + msg + "|" + strConfirm + "|" + strSecond, 0, money);
}

void UIUtil::CloseOfflineBenefitsDialog() { S().offlineDialogOpen = false; }

void UIUtil::ShowOfferDialog(const std::string& kind, const std::string& msg, const std::string& strConfirm,
                             const std::string& strCancel, Callback, Callback) {
    Record(kind, msg + "|" + strConfirm + "|" + strCancel);
}

void UIUtil::ShowSpeedUpDialog(int category, Callback, Callback) { Record("speedUpDialog", "", category); }

std::string UIUtil::GetFlightName(const std::string& prefix, int number) {
    if (number >= 1 && number <= 9) return prefix + "00" + std::to_string(number);
    if (number >= 10 && number <= 99) return prefix + "0" + std::to_string(number);
    return prefix + std::to_string(number);
}

std::string UIUtil::GetTimeString(int hour, int minute) { return fmt::format("{:02}:{:02}", hour, minute); }

const std::vector<UIUtil::ShownItem>& UIUtil::Shown() { return S().shown; }
void UIUtil::ClearShown() {
    auto& s = S();
    s.shown.clear();
    s.dialogOpen = false;
    s.networking = false;
    s.offlineDialogOpen = false;
    s.onConfirm = nullptr;
    s.onCancel = nullptr;
    s.onNpcConfirm = nullptr;
}
