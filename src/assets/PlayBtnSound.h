#pragma once
// Plays a sound when the player clicks its UI element ("snd_click" unless the template names one).
#include "engine/core/Component.h"

#include <string>

class PlayBtnSound : public engine::Component {
public:
    PlayBtnSound();
    void ReadProps(const engine::PropertyBag& props) override;
    void OnClick();

    std::string sndName;
};
