#pragma once
// One side notice: slides in at the bottom row, rises a row for each newer
// notice and slides out after 30 seconds of visibility. Children: "msg" (the
// label) and "icon" (a sprite).
#include "engine/core/Component.h"

#include <string>

class SideMessageItem : public engine::Component {
public:
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;

    void Show(const std::string& text, int type);
    void Raise();
    // Its row above the bottom one.
    int Row() const { return row; }

    bool bVisible = false;
    float timeVisible = 0.0f;
    float spacing = 50.0f;
    float visibleTime = 30.0f;
    int row = 0;
};
