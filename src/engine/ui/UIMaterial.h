#pragma once
// The material of a widget's draw batch: named vector and float properties
// that the window build hands to the batch's shader (state only).
#include "engine/core/Transform.h"

#include <map>
#include <string>

namespace engine {

class UIMaterial {
public:
    void SetVector(const std::string& name, const glm::vec4& v) { vectors_[name] = v; }
    bool HasProperty(const std::string& name) const { return vectors_.count(name) != 0; }
    glm::vec4 GetVector(const std::string& name) const {
        auto it = vectors_.find(name);
        return it == vectors_.end() ? glm::vec4(0.0f) : it->second;
    }

    void SetFloat(const std::string& name, float f) { floats_[name] = f; }
    bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }
    float GetFloat(const std::string& name) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? 0.0f : it->second;
    }

private:
    std::map<std::string, glm::vec4> vectors_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
