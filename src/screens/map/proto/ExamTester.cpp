/*
 * Creates the exam and prepares the mathematics lesson at once, then feeds it frame times and
 * forwards its reports to the screen.
 */
#include "screens/map/proto/ExamTester.h"

#include "screens/map/proto/ExamMiniGameMgr.h"
#include "screens/map/proto/ExamTempUI.h"

#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"

ExamTester::ExamTester() : gameMgr(std::make_unique<ExamMiniGameMgr>(this)) {
    // Done in the body because preparing reports back to this object and uses `ui`, which is
    // constructed after gameMgr.
    gameMgr->PrepareExam(exam::LessionType::math);
}

ExamTester::~ExamTester() {
    if (ExamMiniGameMgr::instance == gameMgr.get()) ExamMiniGameMgr::instance = nullptr;
}

void ExamTester::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("teacher")) teacher = p.GetObject("teacher");
    if (p.Has("ui")) ui = p.Get<ExamTempUI>("ui");
}

void ExamTester::Update() { gameMgr->update(engine::Time::deltaTime); }

void ExamTester::OnExamStatusChange() {
    if (auto* u = ui.Get()) u->OnExamStatusChange();
}

void ExamTester::OnStartNextQuestion() {
    if (auto* u = ui.Get()) u->OnStartNextQuestion();
}
