#pragma once
// The airport scene with its game camera and input pipeline: an orthographic
// camera 20 above the ground looking down at 45 degrees at the origin, the
// ground on layer 7, the airport behaviour active, and frames that run the
// input reader and the camera's late step as the application does.
#include "AirportSceneFixture.h"

#include "app/App.h"
#include "app/Game.h"
#include "scene/LogicSceneMgr.h"
#include "scene/camera/CameraAIID.h"
#include "scene/camera/NormalCamAI.h"
#include "scene/camera/NormalCamAIParam.h"
#include "scene/input/InputManager.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <vector>

class SceneCameraTest : public AirportSceneTest {
protected:
    void SetUp() override {
        AirportSceneTest::SetUp();
        engine::Input::Reset();
        engine::UICamera::ResetInput();
        engine::UIRoot::SetScreenSize(1080, 1920);
        App::Instance()->inputMgr = std::make_unique<InputManager>();
        game().logicSceneMgr = std::make_unique<LogicSceneMgr>();
        game().logicSceneMgr->Start();
        auto* ground = engine::GameObject::Create("ground");
        ground->SetLayer(7);
        ground->transform()->SetPosition(engine::Vector3(0.0f, -0.05f, 0.0f));
        ground->AddComponent<engine::BoxCollider>()->size = engine::Vector3(400.0f, 0.1f, 400.0f);
        auto* camGo = engine::GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        engineCam = camGo->AddComponent<engine::Camera>();
        engineCam->orthographic = true;
        gameCam().SetCamera(engineCam);
        Activate();
        uiRoot = engine::GameObject::Create("UI Root");
        uiRoot->AddComponent<engine::UIRoot>();
    }
    void TearDown() override {
        game().logicSceneMgr.reset();
        App::Instance()->inputMgr.reset();
        engine::Input::Reset();
        engine::UICamera::ResetInput();
        AirportSceneTest::TearDown();
    }
    // What the airport state does at entry.
    void Activate() {
        NormalCamAIParam p;
        p.positon = kRest;
        p.rotation = engine::Rotation::Euler(engine::Vector3(45.0f, 0.0f, 0.0f));
        p.minSize = 5;
        p.middleSize = 15;
        p.maxSize = 20;
        p.moveSpeed = 3;
        p.movingIn = false;
        gameCam().ActiveCameraAI(CameraAIID::CA_Normal, p);
        gameCam().UpdateCameraAI(CameraAIID::CA_Normal, p);
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            eng->Step();
            App::InputMgr()->Update();
            game().LogicSceneMgr()->LateUpdate();
        }
    }
    GameCamera& gameCam() { return *game().LogicSceneMgr()->Camera(); }
    NormalCamAI& ai() { return *dynamic_cast<NormalCamAI*>(gameCam().cameraAI); }
    // A screen's widget at the screen centre, 200 pixels square, under the UI root.
    engine::GameObject* Widget(const std::string& tag = "") {
        auto* btn = engine::GameObject::Create("btn", uiRoot);
        btn->SetTag(tag);
        btn->AddComponent<engine::UIWidget>()->SetDimensions(200, 200);
        btn->AddComponent<engine::BoxCollider>();
        return btn;
    }
    static constexpr engine::Vector2 kCentre{540.0f, 960.0f};
    static inline const engine::Vector3 kRest{0.0f, 20.0f, -20.0f};
    engine::Camera* engineCam = nullptr;
    engine::GameObject* uiRoot = nullptr;
};
