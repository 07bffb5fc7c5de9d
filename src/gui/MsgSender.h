#pragma once
// What the message-sending widgets share: queueing on the frame manager's bus
// and informing the newbie guide.
#include "gui/QuickParamMsg.h"

#include <memory>
#include <string>

class MsgSender {
public:
    static void Send(std::shared_ptr<QuickParamMsg> msg);
    // `always`: also when no guide is running (the guide then ignores it).
    static void CheckGuide(const std::string& widgetName, bool always);
    static void PlayClick();
    static void MarkButtonClicked();
};
