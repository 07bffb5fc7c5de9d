#pragma once
// Sends its message on press (true) and on release (false), with its int.
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

class Hold2SendMsg : public engine::Component {
public:
    Hold2SendMsg();
    void ReadProps(const engine::PropertyBag& p) override;
    void OnPress(bool pressed);

    std::string msgName;
    int32_t msgData = 0;
};
