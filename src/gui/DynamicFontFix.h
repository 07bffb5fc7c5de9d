#pragma once
// One per run: fills the dynamic font with every character of the string table
// at once, so no text drawn later has to grow the font's texture.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedField.h"

#include <string>

class DynamicFontFix : public engine::Component {
public:
    void Awake() override;
    void ReadProps(const engine::PropertyBag& p) override;

    // The instance, made on a new scene object "DynamicFontFix" when none exists.
    static DynamicFontFix* Inst();
    static void DynamicFontProblemFix();

    std::string font;  // the dynamic font's asset key
    std::string text;
    // Once per run: held by the running engine.
    struct Shared {
        bool isFixed = false;
        engine::Handle<DynamicFontFix> inst;
    };
    static constexpr engine::OwnedField<&Shared::isFixed> isFixed{};
    static constexpr engine::OwnedField<&Shared::inst> inst{};
};
