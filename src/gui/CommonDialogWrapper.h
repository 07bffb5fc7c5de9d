#pragma once
// The common dialog's view: a message with a confirm button, or with confirm
// and cancel buttons, optionally with a money and diamond cost.
#include "gui/GameDialogWrapper.h"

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
                     const std::string& strConfirm, const std::string& strCancel, Callback onConfirm, Callback onCancel);

protected:
    // The service holds its queue of waiting dialogs until the callback has run.
    void Press(Callback& cb) override;
};
