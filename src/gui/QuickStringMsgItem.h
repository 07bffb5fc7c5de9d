#pragma once
// A button that sends its message with a string on click; it always informs the guide first.
#include "engine/core/Component.h"

#include <string>

class QuickStringMsgItem : public engine::Component {
public:
    QuickStringMsgItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void OnClick();

    std::string msgname;
    std::string msgData;
};
