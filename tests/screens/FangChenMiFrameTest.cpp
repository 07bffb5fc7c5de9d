// The real-name form on its template: the name and identity-number rules as the
// inputs are completed, and the submit that sends only a pair that passes both.
#include "screens/ActivityFixture.h"
#include "support/RequestRecorder.h"

#include "gui/GUIFrameFact.h"
#include "online/HttpSender.h"
#include "screens/activity/FangChenMiFrame.h"

#include "engine/ui/UIInput.h"

namespace {
// Checks the real-name form at two levels: the name and number rules called directly on tables of
// texts, then the form itself driven through its inputs and submit button. A completed input is
// stored in the form only if it passes its rule, and submit works from those stored values.
// Requests are counted by the recorder, which shows that refused entries send nothing.
constexpr int kForm = GUIFrameID::IdFangChenMiFrame;
const std::string kNameToast = "请输入正确的姓名";
const std::string kIdToast = "请输入正确的身份证号码";

class FangChenMiFrameTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        auto t = GUIFrameFact::BuildFrame<FangChenMiFrame>(kForm);
        Pump(2);
        ASSERT_TRUE(FangChenMiFrame::Instance);
        // Both stored values start empty, so a test sees only what it enters itself.
        FangChenMiFrame::Instance->id.clear();
        FangChenMiFrame::Instance->name.clear();
    }
    // Submitting the input is what completes the entry; the tests read the stored value and the
    // toast after it.
    void Enter(const std::string& input, const std::string& text) {
        auto* in = Find(kForm, "content/" + input)->GetComponent<engine::UIInput>();
        in->SetValue(text);
        in->Submit();
        Pump(1);
    }
};
}  // namespace

TEST_F(FangChenMiFrameTest, FangChenMiFrameNameAndIdRules) {
    struct Case {
        const char* text;
        bool valid;
    };
    // One character is too few and five are too many, while two, three and four pass. A Latin
    // letter or a digit spoils the name, and U+9FBB is accepted where the next code point is not.
    const Case names[] = {
        {"李", false},
        {"李小龙", true},
        {"欧阳小明", true},
        {"欧阳小明明", false},
        {"李a", false},
        {"李1", false},
        {"李\xE9\xBE\xBB", true},  // U+9FBB
        {"李\xE9\xBE\xBC", false},  // U+9FBC
        {"", false},
    };
    for (const Case& c : names) EXPECT_EQ(FangChenMiFrame::IsNameValid(c.text), c.valid) << c.text;
    // The last character is a check on the other 17: their weighted sum is 167, 167 mod 11 is 2,
    // and 2 stands for X. So a final 1 fails, as do a lower-case x, lengths of 16 and 19, and a
    // letter inside.
    const Case ids[] = {
        {"11010519491231002X", true},
        {"11010519491231002x", false},
        {"1101051949123100", false},
        {"1101051949123100200", false},
        {"110105194912310021", false},
        {"1101051949A231002X", false},
        {"", false},
    };
    for (const Case& c : ids) EXPECT_EQ(FangChenMiFrame::IsIdValid(c.text), c.valid) << c.text;
}

TEST_F(FangChenMiFrameTest, FangChenMiFrameSendsOnlyAPairThatPasses) {
    UseServer();
    Open(kForm);
    FangChenMiFrame& form = *FangChenMiFrame::Instance;
    // Later counts are compared with this reading.
    const int sent = RequestRecorder::Asked("check18");
    // Nothing completed yet: the empty name is refused first.
    Tap(kForm, "content/btn_submit");
    EXPECT_EQ(LastShownText("toast"), kNameToast);

    Enter("nameInput", "李");
    EXPECT_EQ(LastShownText("toast"), kNameToast);
    EXPECT_EQ(form.name, "");
    Enter("nameInput", "李小龙");
    EXPECT_EQ(form.name, "李小龙");
    // The name now passes, so the refusal moves on to the missing number.
    Tap(kForm, "content/btn_submit");
    EXPECT_EQ(LastShownText("toast"), kIdToast);
    Enter("idInput", "11010519491231002x");
    EXPECT_EQ(LastShownText("toast"), kIdToast);
    EXPECT_EQ(form.id, "");
    EXPECT_EQ(RequestRecorder::Asked("check18"), sent);

    Enter("idInput", "11010519491231002X");
    Tap(kForm, "content/btn_submit");
    Settle();
    Pump(2);
    EXPECT_EQ(RequestRecorder::Asked("check18"), sent + 1);
    EXPECT_TRUE(Gui().IsActive(kForm)) << "the reply leaves the form open";
    // A valid name stays when a later entry is refused.
    Enter("nameInput", "Li");
    EXPECT_EQ(form.name, "李小龙");
}
