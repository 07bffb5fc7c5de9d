#pragma once
// The common dialog's view: a message with a confirm button, or with confirm
// and cancel buttons, optionally with a money and diamond cost.
#include "gui/GameDialogWrapper.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class CommonDialogWrapper : public GameDialogWrapper {
public:
    // One-button form.
    void Initialized(const std::string& message, const std::string& caption, Callback onConfirm);
    // Two-button form with the standard button texts.
    void Initialized(const std::string& message, const std::string& caption, Callback onConfirm, Callback onCancel);
    // Two-button form with the given texts.
    void Initialized(const std::string& message, const std::string& caption, const std::string& strConfirm,
                     const std::string& strCancel, Callback onConfirm, Callback onCancel);
    // Two-button form with the cost group.
    void Initialized(const std::string& message, const std::string& caption, int coin, int mana,
                     const std::string& strConfirm, const std::string& strCancel, Callback onConfirm,
                     Callback onCancel);

    void Awake() override;
    // The background's height follows the message's length; only templates with a "dialogBg".
    void CalcSize(const std::string& message);

    engine::GameObject* oneBtnGrp = nullptr;
    engine::GameObject* twoBtnGrp = nullptr;
    engine::UISprite* dialogBg = nullptr;
    engine::GameObject* costGroup = nullptr;
    engine::UILabel* lb_Message = nullptr;
    engine::UILabel* lb_coin = nullptr;
    engine::UILabel* lb_mana = nullptr;

protected:
    // The service holds its queue of waiting dialogs until the callback has run.
    void Press(Callback& cb) override;
};
