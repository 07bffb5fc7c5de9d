#pragma once
// The exam prototype's scene root: it owns the exam, steps it each frame and
// tells its screen of the exam's changes.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

class ExamMiniGameMgr;
class ExamTempUI;

class ExamTester : public engine::Component {
public:
    ExamTester();
    ~ExamTester() override;
    void ReadProps(const engine::PropertyBag& p) override;
    void Update() override;

    void OnExamStatusChange();
    void OnStartNextQuestion();

    engine::Handle<engine::GameObject> teacher;
    std::unique_ptr<ExamMiniGameMgr> gameMgr;
    engine::Handle<ExamTempUI> ui;
};
