#pragma once
// One walkthrough hint step: a widget below "UI Root" and the text beside it.
#include <memory>
#include <string>

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class Accwiz {
public:
    static std::shared_ptr<Accwiz> GameNew(const std::string& targetName, const std::string& text);
    void SetParams(const std::string& targetName, const std::string& text);
    void Enter();
    void Exit() {}
    engine::GameObject* GetTargetTransform();

    std::string m_targetName;
    // The camera on "UI Root/Camera", found with the target.
    engine::Camera* m_currentCamera = nullptr;
    std::string m_text;  // localised
};
