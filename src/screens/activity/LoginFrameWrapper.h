#pragma once
// The view of the login screen: the application version, the logo of the
// current language, localised fixed labels and the age detail panel.
#include "gui/ViewNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class UILabel;
class UITexture;
}  // namespace engine

class LoginFrameWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    LoginFrameWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;

    // Flips the age detail panel.
    void ShowAgeMsg();

    std::vector<engine::Handle<engine::UILabel>> lb_localizations;
    engine::Handle<engine::UILabel> lb_version;
    // Entry i is the logo of language id i + 1.
    std::vector<engine::Handle<engine::UITexture>> logos;
    engine::Handle<engine::UILabel> lb_debugAd;
    engine::Handle<engine::GameObject> ageDetailGroup;
};
