#pragma once
// On the root of a sub-dialog inside a screen: shrinks the sub-dialog away and
// hides it, so its view can show it again later at full size.
#include "engine/core/Component.h"

class closeSubDlgEffect : public engine::Component {
public:
    closeSubDlgEffect();
    void Try2Close();
};
