#include "app/UIDebugger.h"

#include "engine/core/Engine.h"

#include <array>

namespace {
// The labels are scene objects of the UI root; until the scenes carry them, the
// texts are kept by the engine that runs the scene, so the headless run can show
// them. With no engine current a text is dropped and every label reads empty.
struct Labels {
    std::array<std::string, 3> labels;
};
}  // namespace

void UIDebugger::UpdateUIDebugString(const std::string& text, int index) {
    if (index < 1 || index > 3) return;
    if (Labels* l = engine::Engine::CurrentOwned<Labels>()) l->labels[static_cast<size_t>(index - 1)] = text;
}

std::string UIDebugger::LabelText(int index) {
    if (index < 1 || index > 3) return std::string();
    const Labels* l = engine::Engine::CurrentFound<Labels>();
    return l ? l->labels[static_cast<size_t>(index - 1)] : std::string();
}
