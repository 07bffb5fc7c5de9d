#pragma once
// The labels of a view whose template text is a text key. The keys are taken
// from the labels at the first localisation, so the view can be localised
// again after a language change.
#include "engine/core/Handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PropertyBag;
class UILabel;
}  // namespace engine

class LocalizationLabels {
public:
    // Reads the list of label refs under `key` (a missing key gives none).
    void Read(const engine::PropertyBag& p, std::string_view key = "lb_localizations");
    // Sets every label to the localised text of its key in the current language.
    void Apply();

    // The language changed: every open screen's view localises its labels again
    // through its "InitLocalizationLabels" operation (views without one keep their texts).
    static void RelabelOpenScreens();
    // The localised text of `key` with its "{0}" replaced by `arg`.
    static std::string Format(const std::string& key, const std::string& arg);

    std::vector<engine::Handle<engine::UILabel>> labels;
    std::vector<std::string> primaryLocalizationStrings;
};
