#pragma once
// The newspaper page that reports a finished route negotiation or a won
// promotion: a text and the city's name.
#include "gui/GameDialogWrapper.h"

#include <string>

namespace engine {
class UILabel;
}  // namespace engine

class newsPaperWrapper : public GameDialogWrapper {
public:
    void Awake() override;
    void Initialized(const std::string& text, const std::string& cityName);

    engine::UILabel* lb_text = nullptr;
    engine::UILabel* lb_city = nullptr;
};
