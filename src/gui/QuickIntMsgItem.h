#pragma once
// A button that sends its message with an int on click, then plays the click sound.
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

class QuickIntMsgItem : public engine::Component {
public:
    QuickIntMsgItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void OnClick();

    std::string msgname;
    int32_t msgData = 0;
};
