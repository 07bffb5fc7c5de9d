/*
 * Finds its two labels by child name in Awake and fills them in Initialized, so Awake has to run
 * first; a missing label is skipped.
 */
#include "gui/newsPaperWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

void newsPaperWrapper::Awake() {
    if (auto* go = gameObject()->FindInChildren("lb_text")) lb_text = go->GetComponent<engine::UILabel>();
    if (auto* go = gameObject()->FindInChildren("lb_city")) lb_city = go->GetComponent<engine::UILabel>();
}

void newsPaperWrapper::Initialized(const std::string& text, const std::string& cityName) {
    if (lb_text) lb_text->SetText(text);
    if (lb_city) lb_city->SetText(cityName);
}
