#pragma once
// The chat screen's view: bubbles stacked upwards in a group, the close button
// shown with the last line.
#include "gui/ViewNames.h"
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UIWidget;
}

class ScenarioConfig;

class ScenarioWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    ScenarioWrapper();
    void ReadProps(const engine::PropertyBag& p) override;

    void Init();
    void SpeedUpDialog();

    std::string itemPrefab;  // the bubble template's path
    engine::Handle<engine::UIWidget> itemGroup;
    engine::Handle<engine::GameObject> closeBtn;
    int stepId = 1;
    std::shared_ptr<ScenarioConfig> scCfg;
    bool bCompletedDialog = false;
    float nextStartY = 0.0f;
};
