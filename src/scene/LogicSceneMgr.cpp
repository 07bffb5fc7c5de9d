#include "scene/LogicSceneMgr.h"

LogicSceneMgr::~LogicSceneMgr() { ShutDown(); }

void LogicSceneMgr::Update() {
    if (opMgr) opMgr->Update();
}

void LogicSceneMgr::SetOpMgr(std::unique_ptr<OperationMgr> newOpMgr) {
    if (opMgr) opMgr->Release();
    opMgr = std::move(newOpMgr);
}

void LogicSceneMgr::ShutDown() { SetOpMgr(nullptr); }
