/*
 * Shows the exam's state and passes the screen's buttons on to the manager. Update refreshes the
 * clock and bar during the exam, OnExamStatusChange switches what is visible, and
 * OnStartNextQuestion writes the question's labels. The buttons change nothing on screen
 * themselves; that follows when the manager reports back. The exam comes from gameMgr if set,
 * otherwise from the shared instance, and with neither nothing happens.
 */
#include "screens/map/proto/ExamTempUI.h"

#include "gui/ViewRefs.h"
#include "screens/map/proto/ExamMiniGameMgr.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {
// A handle that resolves to nothing is passed over, so a layout may leave a label out.
void Set(engine::Handle<engine::UILabel>& l, const std::string& text) {
    if (auto* x = l.Get()) x->SetText(text);
}
void Show(engine::Handle<engine::GameObject>& g, bool on) {
    if (auto* x = g.Get()) x->SetActive(on);
}
void ShowLabel(engine::Handle<engine::UILabel>& l, bool on) {
    if (auto* x = l.Get()) x->gameObject()->SetActive(on);
}
}  // namespace

ExamTempUI::ExamTempUI() {
    ExposeOperation("StartExam", [this](const engine::Variant&) { StartExam(); });
    ExposeOperation("Restart", [this](const engine::Variant&) { Restart(); });
    ExposeOperation("Skip", [this](const engine::Variant&) { Skip(); });
}

void ExamTempUI::ReadProps(const engine::PropertyBag& p) {
    // Pairs a property name with the address of its member; a missing name leaves that handle as
    // it was.
    for (auto [key, h] : {std::pair{"lb_lession", &lb_lession},
                          {"lb_question", &lb_question},
                          {"lb_difficulty", &lb_difficulty},
                          {"lb_time", &lb_time},
                          {"lb_correct", &lb_correct},
                          {"lb_score", &lb_score}})
        if (p.Has(key)) *h = p.Get<engine::UILabel>(key);
    if (p.Has("sp_progress")) sp_progress = p.Get<engine::UISprite>("sp_progress");
    if (p.Has("figuring")) figuring = p.GetObject("figuring");
    if (p.Has("score")) score = p.GetObject("score");
    const char* groups[] = {"btnGroup0", "btnGroup1", "btnGroup2"};
    for (size_t i = 0; i < 3; ++i)
        if (p.Has(groups[i])) btnGroups[i] = p.GetObject(groups[i]);
}

void ExamTempUI::Update() {
    ExamMiniGameMgr* m = gameMgr ? gameMgr : ExamMiniGameMgr::instance;
    if (!m || m->Status() != exam::ExamStatus::goingon) return;
    Set(lb_time, m->TimeLeft());
    // The fill is a share of the needed time: 3 of 6 seconds gives 0.5.
    if (auto* s = sp_progress.Get()) s->SetFillAmount(m->CurrentQuestionProgress());
}

void ExamTempUI::OnExamStatusChange() {
    ExamMiniGameMgr* m = gameMgr ? gameMgr : ExamMiniGameMgr::instance;
    if (!m) return;
    const int32_t st = m->Status();
    // A group's index is the status it belongs to: at status 2, groups 0 and 1 hide and group 2
    // shows.
    for (size_t i = 0; i < 3; ++i) Show(btnGroups[i], static_cast<int32_t>(i) == st);
    const bool going = st == exam::ExamStatus::goingon;
    for (auto* l : {&lb_time, &lb_question, &lb_difficulty}) ShowLabel(*l, going);
    if (auto* s = sp_progress.Get()) s->gameObject()->SetActive(going);
    Show(figuring, going);
    Show(score, st == exam::ExamStatus::finished);
    if (st == exam::ExamStatus::prepare) Set(lb_lession, exam::LessionType::LessionName(m->examLession));
    if (st == exam::ExamStatus::finished) {
        Set(lb_correct, std::to_string(m->CorrectAnswerCount()));
        Set(lb_score, std::to_string(m->FinalScore()));
    }
}

void ExamTempUI::OnStartNextQuestion() {
    ExamMiniGameMgr* m = gameMgr ? gameMgr : ExamMiniGameMgr::instance;
    if (!m) return;
    // The manager has already moved its index on, so the first of ten questions reads 1/10.
    Set(lb_question, std::to_string(m->currentQuestionIdx) + "/" + std::to_string(m->questionCount));
    Set(lb_difficulty, std::to_string(m->CurrentQuestionDifficulty()) + "/" + std::to_string(m->PlayerLessionLevel()));
}

void ExamTempUI::StartExam() {
    if (ExamMiniGameMgr* m = gameMgr ? gameMgr : ExamMiniGameMgr::instance) m->StartExam();
}

void ExamTempUI::Restart() {
    // This goes back to the prepare stage and no further; StartExam is still needed to run the
    // exam.
    if (ExamMiniGameMgr* m = gameMgr ? gameMgr : ExamMiniGameMgr::instance) m->PrepareExam(exam::LessionType::math);
}

void ExamTempUI::Skip() {
    // The question left behind stays unanswered and scores nothing; skipping the last one finishes
    // the exam.
    if (ExamMiniGameMgr* m = gameMgr ? gameMgr : ExamMiniGameMgr::instance) m->StartNextQestion();
}
