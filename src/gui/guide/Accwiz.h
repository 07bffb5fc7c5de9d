#pragma once
// One walkthrough hint step: a widget below "UI Root" and the text beside it.
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

class Accwiz {
public:
    static std::shared_ptr<Accwiz> GameNew(const std::string& targetName, const std::string& text);
    void SetParams(const std::string& targetName, const std::string& text);
    void Enter();
    void Exit() {}
    engine::GameObject* GetTargetTransform() const;

    std::string m_targetName;
    std::string m_text;  // localised
};
