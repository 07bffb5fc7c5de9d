/*
 * Fills the common dialog in its one-button, two-button and cost forms. Each Initialized sizes the
 * background from the message before Fill hands texts and callbacks to the base class, and the
 * two-button forms then show the cancel button explicitly. Widgets come from Awake by name, and
 * most uses test for null, so templates may leave parts out.
 */
#include "gui/CommonDialogWrapper.h"

#include "assets/StringResMgr.h"
#include "gui/UIUtil.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {
template <class C>
C* Part(engine::GameObject* root, const char* name) {
    engine::GameObject* go = root->FindInChildren(name);
    return go ? go->GetComponent<C>() : nullptr;
}
// The length in UTF-16 units, as the dialog's size rule counts.
size_t Utf16Length(const std::string& s) {
    // Counts lead bytes of UTF-8 text, one unit each, or two for a four-byte sequence. A two-byte,
    // a three-byte and a four-byte character together take 9 bytes and count as 1 + 1 + 2 = 4.
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        n += c >= 0xF0 ? 2 : 1;  // beyond the basic plane: a surrogate pair
    }
    return n;
}
// Not "Text": the base class reads a widget's text under that name.
std::string Localised(const char* key) { return StringResMgr::Current().GetMutiText(key); }
}  // namespace

void CommonDialogWrapper::Awake() {
    engine::GameObject* root = gameObject();
    oneBtnGrp = root->FindInChildren("oneBtnGrp");
    twoBtnGrp = root->FindInChildren("twoBtnGrp");
    dialogBg = Part<engine::UISprite>(root, "dialogBg");
    costGroup = root->FindInChildren("costGroup");
    lb_Message = Part<engine::UILabel>(root, "msg");
    lb_coin = Part<engine::UILabel>(root, "coin");
    lb_mana = Part<engine::UILabel>(root, "mana");
}

void CommonDialogWrapper::CalcSize(const std::string& message) {
    if (!dialogBg) return;
    const size_t n = Utf16Length(message);
    // The limits belong to the taller step: 99 units give 250, 100 give 500, and 300 give 700.
    dialogBg->SetHeight(n < 100 ? 250 : n < 300 ? 500 : 700);
    if (lb_Message) lb_Message->fontSize = 20;
}

void CommonDialogWrapper::Initialized(const std::string& message, const std::string& caption, Callback onConfirm) {
    CalcSize(message);
    // The empty cancel text and null cancel callback make this the one-button form.
    Fill(caption, message, "", Localised("confirm"), "", "", std::move(onConfirm), nullptr, nullptr);
}

void CommonDialogWrapper::Initialized(const std::string& message, const std::string& caption, Callback onConfirm,
                                      Callback onCancel) {
    CalcSize(message);
    Fill(caption, message, "", Localised("confirm"), Localised("cancel"), "", std::move(onConfirm), std::move(onCancel),
         nullptr);
    // A two-button question keeps its cancel button even without a callback.
    ShowButton("bg/btnCancel", true);
}

void CommonDialogWrapper::Initialized(const std::string& message, const std::string& caption,
                                      const std::string& strConfirm, const std::string& strCancel, Callback onConfirm,
                                      Callback onCancel) {
    CalcSize(message);
    Fill(caption, message, "", strConfirm, strCancel, "", std::move(onConfirm), std::move(onCancel), nullptr);
    // Comes after Fill so that the button is shown even when onCancel is null.
    ShowButton("bg/btnCancel", true);
}

void CommonDialogWrapper::Initialized(const std::string& message, const std::string& caption, int coin, int mana,
                                      const std::string& strConfirm, const std::string& strCancel, Callback onConfirm,
                                      Callback onCancel) {
    // The call resolves to the two-button overload, which does the sizing and filling; the cost is
    // added on top.
    Initialized(message, caption, strConfirm, strCancel, std::move(onConfirm), std::move(onCancel));
    if (costGroup) costGroup->SetActive(true);
    if (lb_coin) lb_coin->SetText(std::to_string(coin));
    if (lb_mana) lb_mana->SetText(std::to_string(mana));
    // A cost of nothing is not shown.
    if (lb_coin) lb_coin->gameObject()->SetActive(coin != 0);
    // Set in both directions, so a label hidden for a zero cost returns for a later one. A cost of
    // 500 coin and 0 mana shows the coin label alone.
    if (lb_mana) lb_mana->gameObject()->SetActive(mana != 0);
}

void CommonDialogWrapper::Press(Callback& cb) {
    // Returning before the hold matters: a press on a closing dialog leaves the queue untouched,
    // and each hold below is paired with its release.
    if (bClosing) return;
    UIUtil::HoldCommonDialogQueue(true);
    GameDialogWrapper::Press(cb);
    UIUtil::HoldCommonDialogQueue(false);
}
