#pragma once
// The view of screen 9: the component on its template's root, whose operations the frame calls by name.
// The bars themselves are ResBar components below it; the view answers no operation and finds no path.
#include "engine/core/Component.h"
#include "gui/ViewNames.h"

class ResBarWrapper : public engine::Component {
public:
    static constexpr ViewNames kNames{};
};
