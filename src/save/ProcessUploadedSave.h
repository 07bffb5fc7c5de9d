#pragma once
// A developer tool: three buttons turn the Base64 texts of a debug upload ("uploaded/" beside the
// save root) back into save files, in place.
#include "engine/core/Component.h"
#include "engine/core/Rect.h"

#include <string>
#include <vector>

class ProcessUploadedSave : public engine::Component {
public:
    struct Button {
        const char* name;
        engine::Rect rect;
    };
    // The buttons the GUI pass draws: x, y, width, height.
    static const std::vector<Button>& Buttons();
    // What a click on a button does; false (and an error in the log) when its file is missing or not Base64.
    static bool Process(const std::string& name);
    static std::string UploadedPath(const std::string& name);
};
