#pragma once
// Turns a label whose template text is a text key into the text of the current language.
#include "engine/core/Component.h"

#include <string>

namespace engine {
class UILabel;
}

class localizedLabel : public engine::Component {
public:
    void Start() override;
    void RefreshLocalization();

    engine::UILabel* myLabel = nullptr;
    std::string s;
};
