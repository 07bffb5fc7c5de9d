#pragma once
// The message box (modal): a text and one OK button. Shown only through
// ShowMsgBox; it registers no messages of its own.
#include "engine/core/OwnedField.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <functional>
#include <string>
#include <vector>

class GUIMsg;

class MsgBoxFrame : public GUIFrame {
public:
    struct MsgBoxParam {
        std::string msg;
        // A MsgBoxFrameWrapper::MsgBoxEventHandler; may be empty.
        std::function<void()> handler;
    };

    explicit MsgBoxFrame(int id = GUIFrameID::MsgBoxFrame);
    ~MsgBoxFrame() override;

    // Fills the box's view with the text and handler, then opens it.
    static void ShowMsgBox(const MsgBoxParam& param);
    // Never registered: the OK button is the view's own.
    void HandlerBtnOKMsg(GUIMsg& msg);

    // A named view operation carries no record, so ShowMsgBox leaves its
    // parameters here and the view takes them when "InitMsgBox" reaches it or,
    // when the view is still loading or closing, when the next view wakes.
    static std::vector<MsgBoxParam> TakePending();
    static bool HasPending() { return !pendingParams.get().empty(); }

private:
    // Held by the running engine.
    struct Shared {
        std::vector<MsgBoxParam> pendingParams;
    };
    static constexpr engine::OwnedField<&Shared::pendingParams> pendingParams{};
};
