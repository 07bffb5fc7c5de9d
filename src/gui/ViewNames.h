#pragma once
// What a view answers to by name: the operations its frame calls (CallWapperFunction) and
// the widget paths it finds under its own root. Each view that declares them keeps one
// table next to its class; the screen-names test checks the paths against the screen's
// template and the calls made in the sources against the operations.
#include <span>
#include <string_view>

struct ViewNames {
    std::span<const std::string_view> operations;
    std::span<const std::string_view> widgets;
};

// The screens whose views declare their names: the frame id, the view's component type
// name as its template gives it, its source file and its table.
struct ScreenNamesRow {
    int screenId = 0;
    const char* viewType = nullptr;
    const char* viewSource = nullptr;
    const ViewNames* names = nullptr;
};
