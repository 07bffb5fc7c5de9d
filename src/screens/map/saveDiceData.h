#pragma once
// One recorded throw of the board's die: its local position and rotation
// (Euler degrees) at each sample, as the throw files hold them.
#include "engine/core/Transform.h"

#include <optional>
#include <string>
#include <vector>

struct saveDiceData {
    std::vector<engine::Vector3> posList;
    std::vector<engine::Vector3> rotList;

    // {"posList": [{"x","y","z"}...], "rotList": [...]}; none when malformed or the lists differ in length.
    static std::optional<saveDiceData> FromJson(const std::string& text);
    std::string ToJson() const;
};
