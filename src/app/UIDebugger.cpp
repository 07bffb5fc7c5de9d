#include "app/UIDebugger.h"

// The labels are scene objects of the UI root; until the scenes carry them,
// the texts are kept here so the headless run can show them.
void UIDebugger::UpdateUIDebugString(const std::string& text, int index) {
    if (index < 1 || index > 3) return;
    labels[static_cast<size_t>(index - 1)] = text;
}

std::string UIDebugger::LabelText(int index) {
    if (index < 1 || index > 3) return std::string();
    return labels[static_cast<size_t>(index - 1)];
}
