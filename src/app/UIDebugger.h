#pragma once
// Writes a debug text into one of the three debug labels of the UI root.
#include <string>

class UIDebugger {
public:
    // Index 1, 2 or 3 selects "UI Root/Label1" .. "UI Root/Label3"; other indexes do nothing.
    static void UpdateUIDebugString(const std::string& text, int index);
    // What each label shows (index 1 to 3); empty for other indexes.
    static std::string LabelText(int index);
};
