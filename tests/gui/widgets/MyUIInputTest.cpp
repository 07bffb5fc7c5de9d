/*
 * Drives a text field through typing, pasting, key events and the phone's keyboard, and checks its
 * value, its label, the stored preference and its callbacks. SetUp builds a one-line field from a
 * template and hooks up counters for changes and submits. The field class keeps its keyboard,
 * selection and clipboard in static members, so state can outlive a field and TearDown clears the
 * first two. Keyboard input is picked up on the next frame, while key events and direct insertions
 * take effect within the call.
 */
#include "../GuiFixture.h"

#include "gui/widgets/MyUIInput.h"

#include "engine/core/Prefs.h"
#include "engine/core/Utf8.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"

namespace {

class MyUIInputTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // A fresh store for each test, in place before the field exists, keeps a value saved by
        // one test out of the next.
        engine::Prefs::SetCurrent(std::make_shared<engine::Prefs>());
        engine::UIRoot::SetScreenSize(720, 1280);
        engine::UICamera::ResetInput();
        Add("UI/Field", R"({"name": "Field", "components": [{"type": "UIRoot", "props": {"manualHeight": 1280}}],
          "children": [{"name": "input", "components": [
              {"type": "BoxCollider", "props": {"size": [300, 60, 0]}},
              {"type": "MyUIInput", "props": {"label": {"ref": "input/label", "component": "UILabel"}, "savedAs": "field.value",
                                              "onSubmitMsg": "FieldSubmitted"}}],
            "children": [{"name": "label", "components": [
              {"type": "UILabel", "props": {"text": "Type here", "color": [0.5, 0.5, 0.5, 1], "width": 300, "height": 60,
                                            "maxLineCount": 1}}]}]}]})");
        root = engine::TemplateLibrary::Instantiate("UI/Field");
        ASSERT_NE(root, nullptr);
        input = root->Find("input")->GetComponent<MyUIInput>();
        label = root->Find("input/label")->GetComponent<engine::UILabel>();
        input->onChangeActions.push_back([this] { ++changes; });
        input->onSubmitActions.push_back([this] { ++submits; });
        Frames(1);
    }
    void TearDown() override {
        engine::UICamera::ResetInput();
        // Both are static and would otherwise still refer to this test's keyboard and field when
        // the next test begins.
        MyUIInput::mKeyboard = nullptr;
        MyUIInput::selection = nullptr;
        engine::Prefs::SetCurrent(nullptr);
        GuiTest::TearDown();
    }
    // Typing one character at a time at the caret.
    void Type(const std::string& text) {
        std::u32string cps;
        ASSERT_TRUE(engine::Utf8Decode(text, cps));
        // Each character is a separate insertion, so a rule that depends on what is already in the
        // field sees the text kept so far.
        for (char32_t c : cps) input->Insert(engine::Utf8Encode(c));
    }
    // A player's tap on the field, and the frame that opens the phone's keyboard.
    engine::TouchScreenKeyboard* TapAndOpen() {
        engine::UICamera::TapObject(input->gameObject());
        Frames(2);
        // The pointer does not own the keyboard and is null if none opened, so callers check it
        // before use.
        return MyUIInput::mKeyboard.get().get();
    }

    engine::GameObject* root = nullptr;
    MyUIInput* input = nullptr;
    engine::UILabel* label = nullptr;
    int changes = 0, submits = 0;
};

}  // namespace

TEST_F(MyUIInputTest, MyUIInputFiltersTypedCharacters) {
    struct Case {
        MyUIInput::Validation v;
        const char* typed;
        const char* kept;
    };
    using V = MyUIInput::Validation;
    // Rules that depend on position show in the cases. Integer keeps a minus only at the start,
    // and Float also keeps just the first point. Alphanumeric drops the accented letter, Username
    // lowers capitals and drops the underscore and space, and Name capitalises words and drops a
    // doubled space or apostrophe.
    for (const Case c : {Case{V::None, "h\xC3\xA9llo 1", "h\xC3\xA9llo 1"}, Case{V::Integer, "-12-3", "-123"},
                         Case{V::Integer, "4-5a", "45"}, Case{V::Float, "1.2.3", "1.23"}, Case{V::Float, "-.5-", "-.5"},
                         Case{V::Alphanumeric, "a-b_c9\xC3\xA9Z", "abc9Z"}, Case{V::Username, "AbC_1 x", "abc1x"},
                         Case{V::Name, "o'neil  smith", "O'neil Smith"}, Case{V::Name, "'ann o''b", "Ann O'b"}}) {
        SCOPED_TRACE(c.typed);
        // Every case has to start from an empty field, since leftover text would change whether a
        // minus or a point is accepted.
        input->SetValue("");
        input->validation = c.v;
        Type(c.typed);
        EXPECT_EQ(input->value(), c.kept);
    }
}

TEST_F(MyUIInputTest, MyUIInputKeepsToItsLimit) {
    // Limits count characters, not bytes; the text after the caret is never cut.
    struct Case {
        int limit;
        const char* text;
        int caret;
        const char* pasted;
        const char* result;
    };
    // In the second case two of five places are taken, so only "xyz" of the four pasted characters
    // fits. A limit of 0 means no limit. In the last case the emoji counts as one character, which
    // leaves two places for "bc".
    for (const Case c :
         {Case{5, "abcde", 3, "xyz", "abcde"}, Case{5, "ab", 2, "xyzw", "abxyz"}, Case{0, "ab", 1, "Z", "aZb"},
          Case{3, "", 0, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
          Case{4, "a\xF0\x9F\x98\x80", 2, "bcd",
               "a\xF0\x9F\x98\x80"
               "bc"}}) {
        SCOPED_TRACE(c.text);
        // The limit is lifted first, so the one left by the previous case cannot cut the starting
        // text.
        input->characterLimit = 0;
        input->SetValue(c.text);
        input->characterLimit = c.limit;
        // Equal ends mean a caret without a selection, so the paste inserts and replaces nothing.
        // The caret counts characters too: 2 is the place after the emoji.
        input->mSelectionStart = input->mSelectionEnd = c.caret;
        MyUIInput::clipboard = c.pasted;
        input->ProcessEvent({MyUIInput::Key::V, true, false, false});
        EXPECT_EQ(input->value(), c.result);
    }
    // A whole text set beyond the limit is cut to it.
    input->characterLimit = 5;
    // Cutting the text still counts as success, so the return value does not tell a caller that
    // characters were lost.
    EXPECT_TRUE(input->SetValue("abcdefg"));
    EXPECT_EQ(input->value(), "abcde");
}

TEST_F(MyUIInputTest, MyUIInputRefusesTextThatIsNotUtf8) {
    input->SetValue("ok");
    // Taken after the valid text is set, because that call may itself count as a change.
    const int before = changes;
    // Each string breaks UTF-8 in its own way: a cut-off sequence, a byte that never occurs, a
    // surrogate, an overlong form and a value above U+10FFFF. Refusal is all or nothing, so the
    // valid "ab" in the second one is not inserted either.
    for (const char* bad : {"\xC3", "ab\xFF", "\xED\xA0\x80", "\xC0\xAF", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(input->SetValue(bad));
        input->mSelectionStart = input->mSelectionEnd = 2;
        input->Insert(bad);
        EXPECT_EQ(input->value(), "ok");
        EXPECT_EQ(engine::Prefs::Current().GetString("field.value"), "ok");
    }
    EXPECT_EQ(changes, before);
}

TEST_F(MyUIInputTest, MyUIInputEditsOnThePhoneKeyboardAndSubmits) {
    EXPECT_EQ(label->text(), "Type here");  // empty: the default text
    engine::TouchScreenKeyboard* k = TapAndOpen();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(input->isSelected());
    EXPECT_EQ(label->text(), "");
    // The test plays the phone's part by writing to the keyboard object. The field copies the text
    // on the next frame and reports one change for the whole word.
    k->text = "hello";
    Frames(1);
    EXPECT_EQ(input->value(), "hello");
    EXPECT_EQ(label->text(), "hello");
    EXPECT_EQ(changes, 1);
    // Finishing the keyboard deselects the field, submits once and leaves the text in the
    // preferences under the savedAs name.
    k->done = true;
    Frames(1);
    EXPECT_FALSE(input->isSelected());
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(engine::Prefs::Current().GetString("field.value"), "hello");
    ASSERT_FALSE(Gui().GUIMsgMgr()->msgs.empty());

    // A cancelled keyboard does not submit; a password field shows stars on a secure keyboard.
    input->inputType = MyUIInput::InputType::Password;
    k = TapAndOpen();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->secure);
    k->text = "pw";
    Frames(1);
    EXPECT_EQ(label->text(), "**");
    // A cancelled keyboard reports done as well, so the field has to look at both flags; the
    // submit count stays at 1.
    k->done = k->wasCanceled = true;
    Frames(1);
    EXPECT_EQ(submits, 1);
}

TEST_F(MyUIInputTest, MyUIInputReturnSubmitsOrBreaksTheLine) {
    input->SetValue("ab");
    input->SetSelected(true);
    // The caret is placed at the end after selecting, so the line break below is appended to "ab"
    // and Backspace then removes exactly that break.
    input->mSelectionStart = input->mSelectionEnd = 2;
    input->ProcessEvent({MyUIInput::Key::Return});
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(input->value(), "ab");
    // The label's line count decides what Return does: with 1, from the template, it submits and
    // leaves the text alone; with 0 it inserts a line break and does not submit.
    label->maxLineCount = 0;  // multi-line
    input->ProcessEvent({MyUIInput::Key::Return});
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(input->value(), "ab\n");
    // Backspace, then Ctrl+A and Delete.
    input->ProcessEvent({MyUIInput::Key::Backspace});
    EXPECT_EQ(input->value(), "ab");
    input->ProcessEvent({MyUIInput::Key::A, true});
    input->ProcessEvent({MyUIInput::Key::Delete});
    EXPECT_EQ(input->value(), "");
}
