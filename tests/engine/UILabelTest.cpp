#include "UIFixture.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"

using namespace engine;

TEST_F(UITest, LabelCodesAreNotPrinted) {
    struct Case {
        const char* text;
        const char* plain;
        int32_t spacingX;
        Vector2 size;  // at font size 20, resizing freely
    };
    const Case cases[] = {
        {"[333333]abc[-]", "abc", 0, {30, 20}},
        {"[ff0000ff]ab[-]cd", "abcd", 0, {40, 20}},
        {"[b]x[/b][url=shop]y[/url]", "xy", 0, {20, 20}},
        {"[nope]", "[nope]", 0, {60, 20}},  // not a code: printed as it stands
        {"[33333]a", "[33333]a", 0, {80, 20}},  // five digits are no colour
        {"\xe4\xb8\xad\xe6\x96\x87", "\xe4\xb8\xad\xe6\x96\x87", 0, {40, 20}},  // wide glyphs
        {"a\n[00ff00]bcd[-]", "a\nbcd", 0, {30, 40}},
        {"abc", "abc", 2, {34, 20}},
    };
    GameObject* go = GameObject::Create("label");
    auto* label = go->AddComponent<UILabel>();
    for (auto& c : cases) {
        label->fontSize = 20;
        label->spacingX = c.spacingX;
        label->overflowMethod = UILabel::Overflow::ResizeFreely;
        label->SetText(c.text);
        EXPECT_EQ(label->printedText(), c.plain) << c.text;
        EXPECT_EQ(label->printedSize(), c.size) << c.text;
        EXPECT_EQ(label->width(), static_cast<int32_t>(c.size.x)) << c.text;
        label->SetText("");
    }
    label->supportEncoding = false;
    label->SetText("[333333]a[-]");
    EXPECT_EQ(label->printedText(), "[333333]a[-]");
}

TEST_F(UITest, LabelWrapsShrinksAndClampsToItsBox) {
    GameObject* go = GameObject::Create("label");
    auto* label = go->AddComponent<UILabel>();
    label->fontSize = 20;
    label->overflowMethod = UILabel::Overflow::ResizeHeight;
    label->SetWidth(80);
    label->SetText("aaaa bbbb cc");
    EXPECT_EQ(label->printedLines(), (std::vector<std::string>{"aaaa", "bbbb cc"}));
    EXPECT_EQ(label->height(), 40);

    // Shrinking: the largest size at which it fits the box.
    label->overflowMethod = UILabel::Overflow::ShrinkContent;
    label->SetDimensions(40, 20);
    label->SetText("[ff0000]abcdefgh[-]");
    EXPECT_EQ(label->finalFontSize(), 10);
    EXPECT_EQ(label->printedSize(), Vector2(40, 10));

    label->overflowMethod = UILabel::Overflow::ClampContent;
    label->SetDimensions(40, 45);
    label->SetText("abcdefghijklm");
    EXPECT_EQ(label->printedLines(), (std::vector<std::string>{"abcd", "efgh"}));
}

TEST_F(UITest, LabelsNeverPrintUnderElevenScreenPixels) {
    GameObject* rootGo = GameObject::Create("UI Root");
    auto* root = rootGo->AddComponent<UIRoot>();
    root->manualHeight = 1280;
    auto* label = GameObject::Create("label", rootGo)->AddComponent<UILabel>();
    label->fontSize = 16;
    label->overflowMethod = UILabel::Overflow::ShrinkContent;
    label->SetDimensions(400, 40);
    label->SetText("abcd");
    // Screen height, then the font size in root units and what a tight box shrinks it to.
    const struct {
        int32_t width, height, size, shrunk;
    } cases[] = {
        {720, 1280, 16, 11},  // one unit a pixel: the text as laid out
        {540, 960, 16, 15},  // 4/3 units a pixel: 11 px are 14.67 units
        {360, 640, 22, 22},  // two units a pixel: raised to 22, and shrinking stops there
        {1280, 720, 20, 20},  // a landscape window: 1.78 units a pixel
    };
    for (const auto& c : cases) {
        UIRoot::SetScreenSize(c.width, c.height);
        label->SetDimensions(400, 40);
        EXPECT_EQ(label->finalFontSize(), c.size) << c.width << "x" << c.height;
        label->SetDimensions(8, 40);  // far too narrow for the text
        EXPECT_EQ(label->finalFontSize(), c.shrunk) << c.width << "x" << c.height;
    }
    UIRoot::SetScreenSize(1080, 1920);
}
