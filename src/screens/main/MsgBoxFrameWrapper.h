#pragma once
// The view of the message box: its text and the handlers its OK button runs.
// Handlers collect between two closings (the view is new at each opening).
#include "gui/ViewNames.h"
#include "gui/GUIFrameWrapper.h"
#include "screens/main/MsgBoxFrame.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class UILabel;
}

class MsgBoxFrameWrapper : public GUIFrameWrapper {
public:
    static const ViewNames kNames;
    using MsgBoxEventHandler = std::function<void()>;

    MsgBoxFrameWrapper();
    void Awake() override;

    void InitMsgBox(const MsgBoxFrame::MsgBoxParam& param);
    // Appends to OnConfirm; the answer is the handler's key for RemoveDelegate.
    int AddDelegate(MsgBoxEventHandler handler);
    void RemoveDelegate(int key);
    // The OK button: closes the box, then runs every handler in the order added, once.
    void OnConfirmButtonClicked();

    engine::UILabel* text = nullptr;
    std::vector<std::pair<int, MsgBoxEventHandler>> OnConfirm;
    // Set by the first OK tap: the box is closing and takes no more parameters or taps.
    bool bConfirmed = false;

private:
    void TakePendingParams();
    int nextKey = 1;
};
