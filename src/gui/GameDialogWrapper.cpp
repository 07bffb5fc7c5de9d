/*
 * Fills a dialog's labels and buttons and turns a tap into one close followed by one callback. The
 * operations exposed in the constructor lead to Press for the three buttons and to Try2Close for
 * the fading close. bClosing is shared by all the ways out: once set, Press ignores taps,
 * whichever way the closing began.
 */
#include "gui/GameDialogWrapper.h"

#include "gui/closeFrameEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

GameDialogWrapper::GameDialogWrapper() {
    ExposeOperation("OnConfirm", [this](const engine::Variant&) { OnConfirm(); });
    ExposeOperation("OnCancel", [this](const engine::Variant&) { OnCancel(); });
    ExposeOperation("OnThird", [this](const engine::Variant&) { OnThird(); });
    ExposeOperation("Try2Close", [this](const engine::Variant&) { Try2Close(); });
}

void GameDialogWrapper::SetText(const std::string& path, const std::string& text) {
    engine::GameObject* go = gameObject()->Find(path);
    auto* label = go ? go->GetComponent<engine::UILabel>() : nullptr;
    // A path that is absent or has no label is skipped, so one template may leave out parts that
    // another has.
    if (label) label->SetText(text);
}

std::string GameDialogWrapper::Text(const std::string& path) const {
    engine::GameObject* go = gameObject()->Find(path);
    auto* label = go ? go->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->text() : std::string();
}

void GameDialogWrapper::ShowButton(const char* path, bool show) {
    if (engine::GameObject* go = gameObject()->Find(path)) go->SetActive(show);
}

void GameDialogWrapper::Fill(const std::string& caption, const std::string& msg, const std::string& coin,
                             const std::string& strConfirm, const std::string& strCancel, const std::string& strThird,
                             Callback onConfirm, Callback onCancel, Callback onThird) {
    // The parameters are emptied by these moves, so the button tests further down must look at the
    // members.
    proccessConfirm = std::move(onConfirm);
    proccessCancel = std::move(onCancel);
    onThird_ = std::move(onThird);
    SetText("bg/caption", caption);
    SetText("bg/msg", msg);
    SetText("bg/coin", coin);
    if (engine::GameObject* c = gameObject()->Find("bg/coin")) c->SetActive(!coin.empty());
    if (!strConfirm.empty()) SetText("bg/btnConfirm/Label", strConfirm);
    if (!strCancel.empty()) SetText("bg/btnCancel/Label", strCancel);
    if (!strThird.empty()) SetText("bg/btnThird/Label", strThird);
    // Confirm is always there; the others only when the caller gave them a text or a callback.
    ShowButton("bg/btnCancel", !strCancel.empty() || proccessCancel != nullptr);
    ShowButton("bg/btnThird", !strThird.empty() || onThird_ != nullptr);
}

void GameDialogWrapper::Press(Callback& cb) {
    if (bClosing) return;
    bClosing = true;
    // Taken before the close: the close may release this view.
    Callback callback = std::move(cb);
    // All three are dropped, so the dialog no longer holds what the callbacks captured, including
    // those of the buttons not pressed.
    proccessConfirm = proccessCancel = onThird_ = nullptr;
    // Runs from a local copy, since closeOp belongs to the view that the close may release. From
    // here on no member is touched.
    Callback close = closeOp;
    if (close) close();
    if (callback) callback();
}

void GameDialogWrapper::Try2Close() {
    bClosing = true;
    // The effect is added once, so a repeated call doesn't put a second one on the dialog.
    if (!gameObject()->GetComponent<closeFrameEffect>()) gameObject()->AddComponent<closeFrameEffect>();
}

void GameDialogWrapper::CloseNow() {
    bClosing = true;
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
}
