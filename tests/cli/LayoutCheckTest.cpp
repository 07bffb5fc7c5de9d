// The layout rules on small hand-made widget lists, in the form `--list-widgets`
// reports them: each case is a screen that breaks one rule, or one that looks as
// if it did and does not.
#include "support/LayoutCheck.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Json = nlohmann::ordered_json;

// The rect is x, y, width, height in window pixels, with y counted upwards from the bottom edge,
// so a negative y lies below the window.
Json Tap(const std::string& path, std::vector<float> rect) {
    return Json{{"path", "UI Root/s(Clone)/" + path}, {"rect", rect}, {"tappable", true}};
}
// The text box equals the widget's rect, so a case has one box to reason about. The default of 16
// pixels clears the 14 that Check demands; a case about small text passes its own size.
Json Label(const std::string& path, std::vector<float> rect, float px = 16.0f, Json clip = nullptr) {
    Json j{{"path", "UI Root/s(Clone)/" + path},
           {"rect", rect},
           {"tappable", false},
           {"text", "text"},
           {"text_px", px},
           {"text_rect", rect},
           {"alpha", 1.0}};
    if (!clip.is_null()) j["clip"] = clip;
    return j;
}
// Sits under the bar's root instead of the screen's; the two roots Check hands over are what tell
// the badge from the screen's own buttons.
Json BarTap(std::vector<float> rect) {
    return Json{{"path", "UI Root/bar(Clone)/badge"}, {"rect", rect}, {"tappable", true}};
}

std::vector<std::string> Check(Json widgets) {
    return layout::Problems(layout::FromList(widgets), layout::Window{720, 1280, 14}, "UI Root/s(Clone)",
                            "UI Root/bar(Clone)");
}
}  // namespace

TEST(LayoutCheck, EachRuleFindsItsFaultAndLeavesWhatIsMeantAlone) {
    // The count must match exactly. Buttons spanning x 0 to 100 and 100 to 200 share no area,
    // while 50 to 150 overlaps the first. The same caption box passes as "b/caption" and fails as
    // "to", so there the path decides. A row at y 0 to 30 lies wholly under its clip's lower edge
    // at 100 and is not judged; one at -50 to -20 is inside a clip starting at -100 yet below the
    // window, so it counts.
    const struct {
        const char* what;
        Json widgets;
        size_t problems;
    } cases[] = {
        {"two buttons apart", Json::array({Tap("a", {0, 0, 100, 50}), Tap("b", {200, 0, 100, 50})}), 0},
        {"two buttons over each other", Json::array({Tap("a", {0, 0, 100, 50}), Tap("b", {50, 0, 100, 50})}), 1},
        {"buttons that only touch", Json::array({Tap("a", {0, 0, 100, 50}), Tap("b", {100, 0, 100, 50})}), 0},
        {"a button inside its tappable parent", Json::array({Tap("a", {0, 0, 200, 200}), Tap("a/b", {10, 10, 50, 50})}),
         0},
        {"a button on a full-screen blocker",
         Json::array({Tap("blocker", {0, 0, 720, 1280}), Tap("b", {10, 10, 50, 50})}), 0},
        {"a button over the bar's badge",
         Json::array({Tap("close", {600, 1200, 100, 60}), BarTap({620, 1210, 60, 60})}), 1},
        {"a title printed in the bar's badge",
         Json::array({Label("title", {600, 1200, 100, 30}), BarTap({620, 1190, 60, 60})}), 1},
        {"a button's own caption", Json::array({Tap("b", {0, 0, 100, 50}), Label("b/caption", {10, 10, 80, 30})}), 0},
        {"a label behind another button", Json::array({Tap("b", {0, 0, 100, 50}), Label("to", {10, 10, 80, 30})}), 1},
        {"two labels over each other", Json::array({Label("a", {0, 0, 100, 30}), Label("b", {50, 10, 100, 30})}), 1},
        {"a label below the window", Json::array({Label("a", {0, -40, 100, 30})}), 1},
        {"a label too small to read", Json::array({Label("a", {0, 0, 100, 30}, 12.0f)}), 1},
        {"a row scrolled out of its clip region",
         Json::array({Label("row", {0, 0, 100, 30}, 16.0f, Json::array({0, 100, 720, 500}))}), 0},
        {"a row scrolled out of the window's clip region",
         Json::array({Label("row", {0, -50, 100, 30}, 16.0f, Json::array({0, -100, 720, 500}))}), 1},

    };
    for (const auto& c : cases) {
        const auto found = Check(c.widgets);
        EXPECT_EQ(found.size(), c.problems) << c.what << ": " << ::testing::PrintToString(found);
    }
}

// The column is 720 * 720 / 1280 = 405 wide and starts at (1280 - 405) / 2 = 437.5. The backdrop
// fills it exactly, so its overlap with the other two buttons is no problem.
TEST(LayoutCheck, InALandscapeWindowTheColumnsBackdropIsABlocker) {
    // 1280 x 720: the portrait screens stand in a column 405 pixels wide at the centre.
    const Json widgets = Json::array(
        {Tap("backdrop", {437.5f, 0, 405, 720}), Tap("b", {500, 100, 50, 50}), Tap("narrow", {500, 0, 200, 720})});
    const auto found = layout::Problems(layout::FromList(widgets), layout::Window{1280, 720, 11}, "UI Root/s(Clone)",
                                        "UI Root/bar(Clone)");
    // The one finding left is "narrow" over "b": it is as tall as the window but only 200 of the
    // column's 405 pixels wide, so it does not pass as a blocker.
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    EXPECT_NE(found[0].find("narrow"), std::string::npos);
}

TEST(LayoutCheck, AButtonOverASceneObjectOrACaptionIsNamed) {
    const auto widgets = layout::FromList(Json::array({Tap("a", {0, 0, 100, 50}), Tap("b", {400, 400, 100, 50})}));
    // The desk spans x 420 to 480 and y 380 to 440, and "b" covers it from y 400 up; "a" ends at x
    // 100 and must not be named.
    const Json scene = Json::array({Json{{"name", "checkInDesk1"}, {"rect", {420, 380, 60, 60}}, {"layer", 0}}});
    const auto found = layout::ButtonsOverSceneObjects(widgets, "UI Root/s(Clone)", scene);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("checkInDesk1"), std::string::npos);
    EXPECT_NE(found[0].find("/b"), std::string::npos);
    // A zone's name under the same button is named too; one beside it is not.
    const std::vector<layout::SceneCaption> texts = {{"zone_gates", engine::Rect{380, 430, 40, 12}},
                                                     {"zone_checkin", engine::Rect{120, 0, 60, 12}}};
    // The gates caption ends at x 420, 20 pixels into "b"; the check-in one starts at 120, past
    // the right edge of "a" at 100.
    const auto hidden = layout::ButtonsOverSceneCaptions(widgets, "UI Root/s(Clone)", texts);
    ASSERT_EQ(hidden.size(), 1u) << ::testing::PrintToString(hidden);
    EXPECT_NE(hidden[0].find("zone_gates"), std::string::npos);
    EXPECT_NE(hidden[0].find("/b"), std::string::npos);
}
