#include "gui/CommonDialogWrapper.h"

#include "assets/StringResMgr.h"
#include "gui/UIUtil.h"

namespace {
// Not "Text": the base class reads a widget's text under that name.
std::string Localised(const char* key) { return StringResMgr::Current().GetMutiText(key); }
}  // namespace

void CommonDialogWrapper::Initialized(const std::string& message, const std::string& caption, Callback onConfirm) {
    Fill(caption, message, "", Localised("confirm"), "", "", std::move(onConfirm), nullptr, nullptr);
}

void CommonDialogWrapper::Initialized(const std::string& message, const std::string& caption, Callback onConfirm,
                                      Callback onCancel) {
    Fill(caption, message, "", Localised("confirm"), Localised("cancel"), "", std::move(onConfirm), std::move(onCancel), nullptr);
    // A two-button question keeps its cancel button even without a callback.
    ShowButton("bg/btnCancel", true);
}

void CommonDialogWrapper::Initialized(const std::string& message, const std::string& caption,
                                      const std::string& strConfirm, const std::string& strCancel, Callback onConfirm,
                                      Callback onCancel) {
    Fill(caption, message, "", strConfirm, strCancel, "", std::move(onConfirm), std::move(onCancel), nullptr);
    ShowButton("bg/btnCancel", true);
}

void CommonDialogWrapper::Initialized(const std::string& message, const std::string& caption, int coin, int mana,
                                      const std::string& strConfirm, const std::string& strCancel, Callback onConfirm,
                                      Callback onCancel) {
    Initialized(message, caption, strConfirm, strCancel, std::move(onConfirm), std::move(onCancel));
    SetText("bg/coin", std::to_string(coin));
    SetText("bg/mana", std::to_string(mana));
}

void CommonDialogWrapper::Press(Callback& cb) {
    if (bClosing) return;
    UIUtil::HoldCommonDialogQueue(true);
    GameDialogWrapper::Press(cb);
    UIUtil::HoldCommonDialogQueue(false);
}
