/*
 * Resolves a hint step to a live widget and hands it to the hint screen. GameNew localises the
 * text at creation, while Enter looks the target up each time, so the widget needs to exist only
 * when the step starts. Without a target or a hint screen nothing is shown.
 */
#include "gui/guide/Accwiz.h"

#include "assets/StringResMgr.h"
#include "gui/guide/AccwizFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/core/Log.h"

std::shared_ptr<Accwiz> Accwiz::GameNew(const std::string& targetName, const std::string& text) {
    auto a = std::make_shared<Accwiz>();
    a->SetParams(targetName, text);
    return a;
}

void Accwiz::SetParams(const std::string& targetName, const std::string& text) {
    m_targetName = targetName;
    m_text = StringResMgr::Current().GetMutiText(text);
}

// Sets m_currentCamera as a side effect, which Enter relies on; once the root is found, the camera
// is refreshed even if the target is missing.
engine::GameObject* Accwiz::GetTargetTransform() {
    engine::GameObject* root = engine::GameObject::FindInScene("UI Root");
    if (!root) {
        engine::Log::Warning("can not find UI Root");
        return nullptr;
    }
    engine::GameObject* cam = root->Find("Camera");
    m_currentCamera = cam ? cam->GetComponent<engine::Camera>() : nullptr;
    engine::GameObject* t = root->Find(m_targetName);
    if (!t) engine::Log::Warning("can not find target transform");
    return t;
}

void Accwiz::Enter() {
    engine::GameObject* target = GetTargetTransform();
    // The projections serve the log only; showing the hint does not need the camera.
    if (target && m_currentCamera) {
        const engine::Vector3 p = target->transform()->position();
        const engine::Vector3 s = m_currentCamera->WorldToScreenPoint(p);
        const engine::Vector3 v = m_currentCamera->WorldToViewportPoint(p);
        engine::Log::Info("transform.position: {} {} {}", p.x, p.y, p.z);
        engine::Log::Info("WorldToScreenPoint.position: {} {} {}", s.x, s.y, s.z);
        engine::Log::Info("WorldToViewportPoint.position: {} {} {}", v.x, v.y, v.z);
    }
    if (target && AccwizFrame::Instance) AccwizFrame::Instance->ShowUI(target, m_text);
}
