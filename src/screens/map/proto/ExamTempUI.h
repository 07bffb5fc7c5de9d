#pragma once
// The exam prototype's screen: lesson, question, difficulty, time, the
// figuring bar, the result, and the buttons of each stage.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
class ExamMiniGameMgr;

class ExamTempUI : public engine::Component {
public:
    ExamTempUI();
    void ReadProps(const engine::PropertyBag& p) override;
    void Update() override;

    void OnExamStatusChange();
    void OnStartNextQuestion();
    void StartExam();
    void Restart();
    void Skip();

    engine::Handle<engine::UILabel> lb_lession, lb_question, lb_difficulty, lb_time, lb_correct, lb_score;
    engine::Handle<engine::UISprite> sp_progress;
    engine::Handle<engine::GameObject> figuring, score;
    std::array<engine::Handle<engine::GameObject>, 3> btnGroups;
    ExamMiniGameMgr* gameMgr = nullptr;
};
