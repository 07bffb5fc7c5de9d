/*
 * Feeds JSON texts to ScriptParser::Parse and checks what comes back: a list of steps for a good
 * script, or a step index and a reason for a refused one. The first test runs through the step
 * kinds in one script. The next four take one wait condition each, read the fields it fills, then
 * try forms that must be refused with the field's full name in the reason. The last is a table of
 * refused scripts. Parse answers through its return value and two out parameters, and the tests
 * read error after a call that returned false.
 */
#include "cli/ScriptParser.h"

#include <gtest/gtest.h>

// One script holds fourteen steps, and the indexes below are positions in it: steps[6] is the
// seventh entry, the message with 5000000000. An entry inserted in the middle shifts the checks
// after it, so a new one is simplest to add at the end.
TEST(ScriptParserTest, ReadsEveryStepKind) {
    std::vector<ScriptStep> steps;
    ScriptError error;
    ASSERT_TRUE(ScriptParser::Parse(R"([
        {"tap": "UI Root/a(Clone)/btn"},
        {"tap": "UI Root/a(Clone)/hold", "hold_seconds": 1.5},
        {"drag": "UI Root/a(Clone)/list", "by": [0, -120.5]},
        {"tap_scene": "gate1"},
        {"message": "ClickRouteMsg"},
        {"message": "Pick", "param": 3},
        {"message": "Pick", "param": 5000000000},
        {"message": "Pick", "param": "text"},
        {"wait": {"seconds": 0.5}},
        {"wait": {"widget": "UI Root/a(Clone)/btn", "max_frames": 10}},
        {"guide": "follow"},
        {"guide": "stop"},
        {"snapshot": "done"},
        {"drag_scene": [40, -260.5]}
    ])",
                                    steps, error))
        << error.step << ": " << error.reason;
    // An ASSERT, because the checks below index up to steps[13] and would read past the end of a
    // shorter list.
    ASSERT_EQ(steps.size(), 14u);
    using K = ScriptStep::Kind;
    EXPECT_EQ(steps[0].kind, K::Tap);
    // A tap without hold_seconds leaves 0. A written 0 is refused, as the table of malformed
    // scripts shows, so 0 can stand for a plain tap without being mistaken for a hold.
    EXPECT_EQ(steps[0].holdSeconds, 0.0);
    EXPECT_EQ(steps[1].holdSeconds, 1.5);
    EXPECT_EQ(steps[2].kind, K::Drag);
    // Plain equality is enough because -120.5 is exact in binary, in float as in double. A value
    // such as 0.1 would differ between the two types.
    EXPECT_EQ(steps[2].byY, -120.5f);
    EXPECT_EQ(steps[3].kind, K::TapScene);
    EXPECT_EQ(steps[3].target, "gate1");
    EXPECT_TRUE(steps[4].param.IsNone());
    // An int sender's payload, unless only a long holds it.
    EXPECT_EQ(steps[5].param.GetKind(), engine::Variant::Kind::Int);
    // 5000000000 is above the int limit of 2147483647, so the number's size alone changes the
    // payload's kind; the 3 of the step before stays an Int.
    EXPECT_EQ(steps[6].param.GetKind(), engine::Variant::Kind::Long);
    EXPECT_EQ(steps[6].param.AsLong(), 5000000000);
    EXPECT_EQ(steps[7].param.AsString(), "text");
    EXPECT_EQ(steps[8].waitFor, ScriptStep::WaitFor::Seconds);
    // The wait for 0.5 seconds gives no max_frames and gets the default limit; the next step shows
    // a written 10 replacing it.
    EXPECT_EQ(steps[8].maxFrames, ScriptStep::kDefaultMaxFrames);
    EXPECT_EQ(steps[9].waitFor, ScriptStep::WaitFor::Widget);
    EXPECT_EQ(steps[9].maxFrames, 10);
    EXPECT_EQ(steps[10].kind, K::GuideFollow);
    EXPECT_EQ(steps[11].kind, K::GuideStop);
    EXPECT_EQ(steps[12].target, "done");
    EXPECT_EQ(steps[13].kind, K::DragScene);
    EXPECT_EQ(steps[13].byX, 40.0f);
    EXPECT_EQ(steps[13].byY, -260.5f);
}

TEST(ScriptParserTest, ReadsAWaitForAWorldMinuteOfTheRun) {
    std::vector<ScriptStep> steps;
    ScriptError error;
    ASSERT_TRUE(ScriptParser::Parse(R"([{"wait": {"at_game_minute": 1220, "max_frames": 90000}}])", steps, error))
        << error.reason;
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].waitFor, ScriptStep::WaitFor::AtGameMinute);
    // The number of the condition lands in amount, which guide_done and guide_step fill as well,
    // so a reader of amount has to look at waitFor first.
    EXPECT_EQ(steps[0].amount, 1220.0);
    EXPECT_EQ(steps[0].maxFrames, 90000);
    // The bad script goes into the same steps and error as the good one, so the reason looked up
    // next has to come from this second call.
    EXPECT_FALSE(ScriptParser::Parse(R"([{"wait": {"at_game_minute": -1}}])", steps, error));
    EXPECT_NE(error.reason.find("wait.at_game_minute"), std::string::npos) << error.reason;
}

TEST(ScriptParserTest, ReadsAWaitForNoRunningGuideChapter) {
    std::vector<ScriptStep> steps;
    ScriptError error;
    ASSERT_TRUE(ScriptParser::Parse(R"([{"wait": {"guide_idle": true, "max_frames": 600}}])", steps, error))
        << error.reason;
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].waitFor, ScriptStep::WaitFor::GuideIdle);
    EXPECT_EQ(steps[0].maxFrames, 600);
    // The field is a flag that is either written as true or left out: both false and the number 1
    // are refused.
    for (const char* bad : {R"([{"wait": {"guide_idle": false}}])", R"([{"wait": {"guide_idle": 1}}])"}) {
        EXPECT_FALSE(ScriptParser::Parse(bad, steps, error)) << bad;
        EXPECT_NE(error.reason.find("wait.guide_idle"), std::string::npos) << error.reason;
    }
}

TEST(ScriptParserTest, ReadsAWaitForAGuideChapterToEnd) {
    std::vector<ScriptStep> steps;
    ScriptError error;
    ASSERT_TRUE(ScriptParser::Parse(R"([{"wait": {"guide_done": 52006, "max_frames": 6000}}])", steps, error))
        << error.reason;
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].waitFor, ScriptStep::WaitFor::GuideDone);
    EXPECT_EQ(steps[0].amount, 52006.0);
    EXPECT_EQ(steps[0].maxFrames, 6000);
    // A chapter is a whole JSON number. The fraction 1.5 is refused, and so is "52006" in quotes,
    // though its digits would be valid as a number.
    for (const char* bad : {R"([{"wait": {"guide_done": 1.5}}])", R"([{"wait": {"guide_done": "52006"}}])"}) {
        EXPECT_FALSE(ScriptParser::Parse(bad, steps, error)) << bad;
        EXPECT_NE(error.reason.find("wait.guide_done"), std::string::npos) << error.reason;
    }
}

TEST(ScriptParserTest, ReadsAWaitForAGuideStep) {
    std::vector<ScriptStep> steps;
    ScriptError error;
    ASSERT_TRUE(ScriptParser::Parse(R"([{"wait": {"guide_step": [52008, 3]}}])", steps, error)) << error.reason;
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].waitFor, ScriptStep::WaitFor::GuideStep);
    EXPECT_EQ(steps[0].amount, 52008.0);
    // The pair is split over two fields: the chapter 52008 goes to amount and the step 3 to
    // guideStep.
    EXPECT_EQ(steps[0].guideStep, 3);
    // The bad forms are a bare number, a list of one, step 0, chapter 0 and a fractional step.
    // Both numbers therefore start at 1 and the list has exactly two entries.
    for (const char* bad : {R"([{"wait": {"guide_step": 52008}}])", R"([{"wait": {"guide_step": [52008]}}])",
                            R"([{"wait": {"guide_step": [52008, 0]}}])", R"([{"wait": {"guide_step": [0, 3]}}])",
                            R"([{"wait": {"guide_step": [52008, 1.5]}}])"}) {
        EXPECT_FALSE(ScriptParser::Parse(bad, steps, error)) << bad;
        EXPECT_NE(error.reason.find("wait.guide_step"), std::string::npos) << bad << ": " << error.reason;
    }
}

TEST(ScriptParserTest, RefusesAMalformedScriptNamingTheStepAndTheField) {
    struct Case {
        const char* script;
        // Counts from 0, and is -1 when the text as a whole is refused, as for broken JSON or an
        // object where the list should be. In the duplicate label case it is 2, the later of the
        // two snapshots.
        int step;
        const char* reason;  // a part of it
    } cases[] = {
        {"[{\"tap\": ", -1, "not JSON"},
        {R"({"tap": "a"})", -1, "a JSON list of steps"},
        {R"([{"tap": "a"}, 3])", 1, "a step is a JSON object"},
        {R"([{"tapp": "a"}])", 0, "no step kind"},
        {R"([{"tap": "a", "wait": {"frames": 1}}])", 0, "fields \"tap\" and \"wait\" name two step kinds"},
        {R"([{"tap": "a", "by": [1, 2]}])", 0, "unknown field \"by\" in a tap step"},
        {R"([{"tap": ""}])", 0, "field \"tap\": a non-empty text"},
        {R"([{"tap": 7}])", 0, "field \"tap\""},
        {R"([{"tap": "a", "hold_seconds": 0}])", 0, "field \"hold_seconds\": must be above 0"},
        {R"([{"tap": "a", "hold_seconds": "long"}])", 0, "field \"hold_seconds\": a number"},
        {R"([{"drag": "a"}])", 0, "field \"by\": a drag needs"},
        {R"([{"drag": "a", "by": [1]}])", 0, "field \"by\": [dx, dy]"},
        {R"([{"drag_scene": "gate1"}])", 0, "field \"drag_scene\": [dx, dy]"},
        {R"([{"drag_scene": [0, 1], "by": [0, 1]}])", 0, "unknown field \"by\" in a drag_scene step"},
        {R"([{"message": "M", "param": [1]}])", 0, "field \"param\""},
        {R"([{"wait": 5}])", 0, "field \"wait\": an object"},
        {R"([{"wait": {}}])", 0, "field \"wait\": one of"},
        {R"([{"wait": {"max_frames": 5}}])", 0, "field \"wait\": one of"},
        {R"([{"wait": {"frames": 1, "seconds": 2}}])", 0, "one condition per wait"},
        {R"([{"wait": {"minutes": 1}}])", 0, "unknown field \"wait.minutes\""},
        {R"([{"wait": {"frames": 1.5}}])", 0, "field \"wait.frames\": a whole number"},
        {R"([{"wait": {"seconds": -1}}])", 0, "field \"wait.seconds\": must be at least 0"},
        {R"([{"wait": {"open": ""}}])", 0, "field \"wait.open\""},
        {R"([{"wait": {"frames": 1, "max_frames": 0}}])", 0, "field \"wait.max_frames\""},
        {R"([{"guide": "lead"}])", 0, "field \"guide\""},
        // Every number has its range: frames end within the playable span, nothing wraps.
        {R"([{"wait": {"frames": 1, "max_frames": 9223372036854775808}}])", 0,
         "field \"wait.max_frames\": must be at least 1 and at most 221845392000"},
        {R"([{"wait": {"frames": 1, "max_frames": 4611686018427387904}}])", 0, "at most 221845392000"},
        {R"([{"wait": {"frames": 221845392001}}])", 0, "field \"wait.frames\": must be at least 0 and at most"},
        {R"([{"wait": {"game_minutes": 3697423201}}])", 0, "at most 3697423200"},
        {R"([{"wait": {"seconds": 1e300}}])", 0, "field \"wait.seconds\""},
        {R"([{"wait": {"state": 2147483648}}])", 0, "field \"wait.state\""},
        {R"([{"tap": "a", "hold_seconds": 3697423201}])", 0, "field \"hold_seconds\""},
        {R"([{"drag": "a", "by": [0, -100001]}])", 0, "field \"by\": each move"},
        {R"([{"drag_scene": [100001, 0]}])", 0, "field \"drag_scene\": each move"},
        {R"([{"message": "M", "param": 9223372036854775808}])", 0, "field \"param\": a whole number"},
        {R"([{"message": "M", "param": 1e39}])", 0, "field \"param\": a fraction must fit a float"},
        {R"([{"snapshot": "a"}, {"wait": {"frames": 1}}, {"snapshot": "a"}])", 2, "the label \"a\" is taken"},
    };
    // The limits in the table are tried one above their value where they are whole: 3697423201
    // against 3697423200 game minutes, 221845392001 against 221845392000 frames. The second limit
    // is sixty times the first, so changing one without the other breaks that relation.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        std::vector<ScriptStep> steps;
        ScriptError error;
        EXPECT_FALSE(ScriptParser::Parse(c.script, steps, error));
        EXPECT_EQ(error.step, c.step);
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
        // A refusal leaves no steps behind, even when earlier ones were good: the duplicate label
        // is found at index 2, after two valid steps, and the list is still empty.
        EXPECT_TRUE(steps.empty());
    }
}
