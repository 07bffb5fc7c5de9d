#pragma once
// A button that sends its message on click, informs a running guide first,
// then plays the click sound and holds off scene taps for a moment.
#include "engine/core/Component.h"

#include <string>

class QuickMsgItem : public engine::Component {
public:
    QuickMsgItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void OnClick();

    std::string msgname;
    bool bCheckNBGuide = true;
};
