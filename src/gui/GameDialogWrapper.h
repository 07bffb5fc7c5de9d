#pragma once
// The view of a one-of-a-kind dialog: a caption, a message, an amount and up
// to three buttons. Each button closes the dialog through the kind's close
// operation first and runs the caller's callback afterwards, exactly once: a
// second tap on a closing dialog does nothing. Children it fills: "bg/caption",
// "bg/msg", "bg/coin", "bg/mana", "bg/btnConfirm/Label", "bg/btnCancel/Label",
// "bg/btnThird/Label"; a button without a callback or text is hidden.
#include "engine/core/Component.h"

#include <functional>
#include <string>

class GameDialogWrapper : public engine::Component {
public:
    using Callback = std::function<void()>;

    GameDialogWrapper();

    // Texts are display texts; an empty text hides its label, an empty button text keeps the template's.
    void Fill(const std::string& caption, const std::string& msg, const std::string& coin,
              const std::string& strConfirm, const std::string& strCancel, const std::string& strThird,
              Callback onConfirm, Callback onCancel, Callback onThird);
    void SetText(const std::string& path, const std::string& text);
    std::string Text(const std::string& path) const;

    void OnConfirm() { Press(proccessConfirm); }
    void OnCancel() { Press(proccessCancel); }
    void OnThird() { Press(onThird_); }
    // Shrinks and fades for 0.2 s, then destroys the dialog.
    void Try2Close();
    // Hides the dialog now and destroys it at the end of the frame.
    void CloseNow();

    // The kind's close operation of the service, run by each button before its callback.
    Callback closeOp;
    bool bClosing = false;
    // The template's name, as the service opened it.
    std::string kindName;

protected:
    virtual void Press(Callback& cb);
    void ShowButton(const char* path, bool show);

    // The confirm and cancel callbacks (the second button's: by diamonds, multiply, ...).
    Callback proccessConfirm, proccessCancel, onThird_;
};
