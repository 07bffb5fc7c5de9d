/*
 * Runs the exam as a small state machine. PrepareExam resets everything and makes the questions,
 * StartExam takes the first one, and update moves the clock until time or questions run out.
 * Changes of status and new questions are reported to the tester, if there is one, after the
 * fields it may read are set.
 */
#include "screens/map/proto/ExamMiniGameMgr.h"

#include "screens/map/proto/ExamTester.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cstdio>

std::string exam::LessionType::LessionName(int32_t type) {
    switch (type) {
        case domesticLang: return "Language";
        case math: return "Mathematics";
        case foreignLang: return "Foreign language";
        default: return "";
    }
}

ExamMiniGameMgr::ExamMiniGameMgr(ExamTester* t) : tester(t) { instance = this; }

ExamMiniGameMgr::~ExamMiniGameMgr() {
    // A newer manager may have taken the place, and the end of an older one must not clear it.
    if (instance == this) instance = nullptr;
}

void ExamMiniGameMgr::GetPlayerParam() { playerParam = exam::CharacterParam{}; }

void ExamMiniGameMgr::InitializeQuestions() {
    allQuestions.clear();
    for (int32_t i = 0; i < questionCount; ++i) {
        auto q = std::make_shared<ExamQuestion>();
        q->difficulty = engine::Random::Shared().Range(10, 20);
        q->score = 10;
        allQuestions.push_back(q);
    }
}

void ExamMiniGameMgr::PrepareExam(int32_t lession) {
    GetPlayerParam();
    examLession = lession;
    InitializeQuestions();
    bPressing = false;
    basicFigureOutDuration = 5;
    currentQuestionIdx = 0;
    currentQuestion = nullptr;
    // Five seconds for each question, so ten questions make an exam of 50 seconds.
    examDuration = 5 * questionCount;
    timeExam = 0.0f;
    ChangeStatus(exam::ExamStatus::prepare);
}

void ExamMiniGameMgr::ChangeStatus(int32_t newStatus) {
    status = newStatus;
    if (tester) tester->OnExamStatusChange();
}

void ExamMiniGameMgr::StartExam() {
    // The status changes before the first question is taken, because with no questions
    // StartNextQestion sets finished, and that must be the last word.
    ChangeStatus(exam::ExamStatus::goingon);
    StartNextQestion();
}

void ExamMiniGameMgr::StartNextQestion() {
    if (currentQuestionIdx >= questionCount || currentQuestionIdx >= static_cast<int32_t>(allQuestions.size())) {
        ChangeStatus(exam::ExamStatus::finished);
        return;
    }
    currentQuestion = allQuestions[static_cast<size_t>(currentQuestionIdx)];
    timeFiguringCurrentQuestion = 0.0f;
    // A lesson outside 0 to 2 has level 0, so the floor of 1 keeps the division defined.
    const int32_t level = std::max(1, PlayerLessionLevel());
    // Difficulty 18 at level 15 with a base of 5 takes 18 / 15 * 5 = 6 seconds of pressing.
    durationFigureOutCurrentQuestion = static_cast<float>(currentQuestion->difficulty) / static_cast<float>(level) *
        static_cast<float>(basicFigureOutDuration);
    ++currentQuestionIdx;
    if (tester) tester->OnStartNextQuestion();
}

void ExamMiniGameMgr::OnCurrentQuestionAnswered() {
    // Results count the questions marked here; a skipped one stays unmarked.
    if (currentQuestion) currentQuestion->bCorrect = true;
}

void ExamMiniGameMgr::update(float dt) {
    if (status != exam::ExamStatus::goingon) return;
    if (timeExam >= static_cast<float>(examDuration)) {
        ChangeStatus(exam::ExamStatus::finished);
        return;
    }
    timeExam += dt;
    if (bPressing) {
        timeFiguringCurrentQuestion += dt;
        if (timeFiguringCurrentQuestion > durationFigureOutCurrentQuestion) {
            OnCurrentQuestionAnswered();
            StartNextQestion();
        }
    } else {
        // Letting go loses progress as fast as pressing gains it, but not below zero.
        timeFiguringCurrentQuestion = std::max(0.0f, timeFiguringCurrentQuestion - dt);
    }
}

std::string ExamMiniGameMgr::TimeLeft() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(static_cast<float>(examDuration) - timeExam));
    return buf;
}

float ExamMiniGameMgr::CurrentQuestionProgress() const {
    // Before the first question there is no duration to divide by.
    return durationFigureOutCurrentQuestion > 0.0f ? timeFiguringCurrentQuestion / durationFigureOutCurrentQuestion
                                                   : 0.0f;
}

int32_t ExamMiniGameMgr::PlayerLessionLevel() const {
    return examLession >= 0 && examLession < 3 ? playerParam.lessionLevel[static_cast<size_t>(examLession)] : 0;
}

int32_t ExamMiniGameMgr::CorrectAnswerCount() const {
    return static_cast<int32_t>(
        std::count_if(allQuestions.begin(), allQuestions.end(), [](const auto& q) { return q->bCorrect; }));
}

int32_t ExamMiniGameMgr::FinalScore() const {
    int32_t sum = 0;
    for (const auto& q : allQuestions)
        if (q->bCorrect) sum += q->score;
    return sum;
}
