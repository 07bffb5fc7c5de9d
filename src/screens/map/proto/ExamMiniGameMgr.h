/*
 * Keeps the exam's state together with the steps that change it. PrepareExam has to come first, as
 * it makes the questions and sets the exam's length; StartExam then begins, and update needs
 * calling with the time passed. The manager reports to a tester it does not own, and other
 * components find it through `instance`.
 */
#pragma once
// The exam prototype: a timed exam of ten questions; holding the button works
// on the current question, which is answered once its time is reached.
#include "screens/ScreenInstances.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ExamTester;

namespace exam {

struct LessionType {
    // The values index CharacterParam::lessionLevel, so a new lesson needs a new entry there.
    static constexpr int32_t domesticLang = 0;
    static constexpr int32_t math = 1;
    static constexpr int32_t foreignLang = 2;
    // The display name of lessons 0 to 2; empty for any other.
    static std::string LessionName(int32_t type);
};

struct ExamStatus {
    // The values also pick the screen's button group, so renumbering them changes which buttons
    // show.
    static constexpr int32_t prepare = 0;
    static constexpr int32_t goingon = 1;
    static constexpr int32_t finished = 2;
};

struct CharacterParam {
    std::string surName, givenName;
    int32_t age = 7;
    int32_t gender = 0;
    int32_t actionPointMax = 0;
    int32_t currentActionPoint = 0;
    std::array<int32_t, 3> lessionLevel{15, 15, 15};
};

}  // namespace exam

class ExamMiniGameMgr {
public:
    struct ExamQuestion {
        int32_t difficulty = 0;
        int32_t score = 0;
        bool bCorrect = false;
    };

    explicit ExamMiniGameMgr(ExamTester* tester = nullptr);
    ~ExamMiniGameMgr();
    ExamMiniGameMgr(const ExamMiniGameMgr&) = delete;
    ExamMiniGameMgr& operator=(const ExamMiniGameMgr&) = delete;
    static constexpr engine::OwnedField<&ScreenInstances::examMiniGameMgr> instance{};

    void PrepareExam(int32_t lession);
    void GetPlayerParam();
    void InitializeQuestions();
    void ChangeStatus(int32_t newStatus);
    void StartExam();
    void StartNextQestion();
    void OnCurrentQuestionAnswered();
    // One frame of the exam, `dt` seconds long.
    void update(float dt);

    int32_t Status() const { return status; }
    std::string TimeLeft() const;
    float CurrentQuestionProgress() const;
    int32_t CurrentQuestionDifficulty() const { return currentQuestion ? currentQuestion->difficulty : 0; }
    int32_t PlayerLessionLevel() const;
    int32_t CorrectAnswerCount() const;
    int32_t FinalScore() const;

    int32_t examLession = exam::LessionType::math;
    int32_t questionCount = 10;
    int32_t examDuration = 0;
    float timeExam = 0.0f;
    std::vector<std::shared_ptr<ExamQuestion>> allQuestions;
    int32_t basicFigureOutDuration = 5;
    // Index of the next question to take, which is also the current one's number counted from 1.
    int32_t currentQuestionIdx = 0;
    // Shares its object with an entry of allQuestions, so marking it correct marks the list too.
    std::shared_ptr<ExamQuestion> currentQuestion;
    float timeFiguringCurrentQuestion = 0.0f;
    float durationFigureOutCurrentQuestion = 0.0f;
    int32_t status = exam::ExamStatus::prepare;
    // Not cleared when a new question starts, so pressing carries on into the next one.
    bool bPressing = false;
    exam::CharacterParam playerParam;
    ExamTester* tester = nullptr;
};
