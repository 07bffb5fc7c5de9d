#pragma once
// The view of the real-name form: the two inputs, checked as each is completed.
#include "gui/ViewNames.h"
#include "gui/LocalizationLabels.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UIInput;
}

class FangChenMiWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    FangChenMiWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override { localization.Apply(); }
    void OnNameInputComplete();
    void OnIdInputComplete();

    engine::Handle<engine::UIInput> idInput, nameInput;
    LocalizationLabels localization;
};
