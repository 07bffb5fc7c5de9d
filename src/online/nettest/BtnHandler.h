#pragma once
// A debug button of the harness: asks the phone's side to open its map view.
#include "engine/core/Component.h"

class BtnHandler : public engine::Component {
public:
    // The button's place and caption.
    static constexpr int kX = 10, kY = 10, kWidth = 150, kHeight = 100;
    static constexpr const char* kCaption = "load mapView.";
    // Its click: the static "loadMap" of the app's main activity, without arguments.
    void OnClick();
};
