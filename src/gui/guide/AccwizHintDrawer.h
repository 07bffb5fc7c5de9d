#pragma once
// Two ways to cut the walkthrough hint's clear window out of its dark mask: by
// the mask material's clip range, or by clearing the window's pixels in a copy
// of the mask picture. The hint screen draws its window with a tweened clip
// instead, so neither is called in play.
#include "gui/GuiInstances.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/render/Texture2D.h"

#include <string>

namespace engine {
class UITexture;
}

class AccwizHintDrawer : public engine::Component {
public:
    static constexpr engine::OwnedField<&GuiInstances::accwizHintDrawer> Instance{};
    // The mask picture the pixel cut copies from.
    static constexpr const char* kDarkMask = "darkmask_UI.tga";

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    // The mask picture (`kDarkMask`) once read; empty until then, when the pixel cut
    // works on a plain dark picture of the texture's size.
    engine::Texture2D darkMask;

    // The texture's material clip range becomes (-x / w, -y / h, 1 / w, 1 / h) of the
    // rectangle; the texture's object is switched off and on so its batch is made again.
    void DrawAccwizClipByShader(engine::UITexture* texture, const engine::Rect& rect);
    // A copy of the mask picture with the rectangle's pixels clear; the mask itself is
    // left as it was.
    engine::Texture2D DrawAccwizClickByPiexl(engine::UITexture* texture, const engine::Rect& rect) const;
};
