/*
 * Builds small UI trees in code and checks where the layout components put their children and how
 * toggles, sliders, scroll views and text inputs answer clicks, touches and typing. Expected
 * positions follow from the sizes set in the same test. Tests that touch the screen first fix it
 * at 1080 by 1920, which puts the root's origin at pixel (540, 960) with y growing upwards. They
 * also reset UICamera's input, because it is reached through static calls and is not tied to one
 * test's objects.
 */
#include "UIFixture.h"

#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIToggle.h"

using namespace engine;

namespace {
Vector2 Pos(GameObject* g) { return Vector2(g->transform()->localPosition()); }
}  // namespace

// With cells of 100 by 50, a top-left grid starts at the origin and grows right and down. The
// other pivots shift the whole block: four cells in one line span 300 between the outer centres,
// so centring starts them at -150, and two by two cells anchored bottom-right move by (-100, 50).
TEST_F(UITest, GridPlacesActiveChildrenInCells) {
    struct Case {
        const char* what;
        UIGrid::Arrangement arrangement;
        int32_t maxPerLine;
        UIPivot pivot;
        UIGrid::Sorting sorting;
        // Listed in order of creation, not of layout, so the sorted case has c at (0, -50): a and
        // b fill the first row, c and d the second.
        std::vector<Vector2> positions;  // of c, a, b, d
    };
    using A = UIGrid::Arrangement;
    using S = UIGrid::Sorting;
    const Case cases[] = {
        {"rows of two", A::Horizontal, 2, UIPivot::TopLeft, S::None, {{0, 0}, {100, 0}, {0, -50}, {100, -50}}},
        {"columns of two", A::Vertical, 2, UIPivot::TopLeft, S::None, {{0, 0}, {0, -50}, {100, 0}, {100, -50}}},
        {"one line, centred", A::Horizontal, 0, UIPivot::Center, S::None, {{-150, 0}, {-50, 0}, {50, 0}, {150, 0}}},
        {"by name", A::Horizontal, 2, UIPivot::TopLeft, S::Alphabetic, {{0, -50}, {0, 0}, {100, 0}, {100, -50}}},
        {"bottom-right", A::Horizontal, 2, UIPivot::BottomRight, S::None, {{-100, 50}, {0, 50}, {-100, 0}, {0, 0}}},
    };
    for (auto& c : cases) {
        GameObject* go = GameObject::Create("grid");
        std::vector<GameObject*> kids;
        for (const char* n : {"c", "a", "b", "d"}) kids.push_back(GameObject::Create(n, go));
        // An inactive child must take no cell. Were it counted, the centred line would have five
        // cells and start at -200 instead of -150.
        GameObject::Create("hidden", go)->SetActive(false);
        auto* grid = go->AddComponent<UIGrid>();
        grid->arrangement = c.arrangement;
        grid->maxPerLine = c.maxPerLine;
        grid->pivot = c.pivot;
        grid->sorting = c.sorting;
        grid->cellWidth = 100;
        grid->cellHeight = 50;
        grid->repositionNow = true;
        Frames(1);
        for (std::size_t i = 0; i < kids.size(); ++i)
            EXPECT_EQ(Pos(kids[i]), c.positions[i]) << c.what << " " << kids[i]->name();
        Object::DestroyImmediate(go);
    }
}

// A column is as wide as its widest child and a row as tall as its tallest, with 5 of padding on
// every side. The expected points are the widgets' centres, so half of a child's own size is added
// to its corner.
TEST_F(UITest, TablePlacesChildrenByTheirSizes) {
    GameObject* go = GameObject::Create("table");
    auto* table = go->AddComponent<UITable>();
    table->columns = 2;
    table->padding = Vector2(5, 5);
    std::vector<GameObject*> kids;
    const Vector2 sizes[] = {{100, 40}, {60, 80}, {20, 20}};
    for (auto s : sizes) {
        GameObject* k = GameObject::Create("cell", go);
        k->AddComponent<UIWidget>()->SetDimensions(static_cast<int32_t>(s.x), static_cast<int32_t>(s.y));
        kids.push_back(k);
    }
    table->Reposition();
    EXPECT_EQ(Pos(kids[0]), Vector2(55, -25));  // top-left of its box at (5, -5)
    EXPECT_EQ(Pos(kids[1]), Vector2(145, -45));  // after the first column's 100 and both paddings
    // The first row takes 5 + 80 + 5, so the third child's top is at -95 and its centre 10 lower.
    EXPECT_EQ(Pos(kids[2]), Vector2(15, -105));  // below the taller of the first row (80)
}

TEST_F(UITest, TogglesSlidersAndBars) {
    UIRoot::SetScreenSize(1080, 1920);
    GameObject* root = GameObject::Create("UIRoot");
    root->AddComponent<UIRoot>();
    std::vector<UIToggle*> radios;
    int changes = 0;
    for (int i = 0; i < 3; ++i) {
        auto* t = GameObject::Create("radio", root)->AddComponent<UIToggle>();
        t->group = 1;
        t->onChangeActions.push_back([&](bool) { ++changes; });
        radios.push_back(t);
    }
    radios[1]->gameObject()->SendMessage("OnClick");
    radios[2]->gameObject()->SendMessage("OnClick");
    radios[2]->gameObject()->SendMessage("OnClick");  // a checked radio stays checked
    EXPECT_EQ(UIToggle::GetActiveToggle(1), radios[2]);
    EXPECT_FALSE(radios[1]->value());
    // The first click turns radio 1 on, the second turns it off and radio 2 on, and the third
    // changes nothing and so calls no action.
    EXPECT_EQ(changes, 3);  // on, off-and-on
    auto* box = GameObject::Create("box", root)->AddComponent<UIToggle>();
    box->gameObject()->SendMessage("OnClick");
    box->gameObject()->SendMessage("OnClick");
    EXPECT_FALSE(box->value());

    // A slider 200 wide at the centre: a touch sets the value where it is.
    GameObject* s = GameObject::Create("slider", root);
    s->AddComponent<UIWidget>()->SetDimensions(200, 20);
    s->AddComponent<BoxCollider>();
    GameObject* fg = GameObject::Create("fg", s);
    fg->AddComponent<UIWidget>()->SetDimensions(200, 20);
    auto* slider = s->AddComponent<UISlider>();
    slider->backgroundWidget = s;
    slider->foregroundWidget = fg;
    slider->numberOfSteps = 5;
    UICamera::ResetInput();
    // The slider covers pixels 440 to 640 across, so x 585 lies at 145 / 200 = 0.725. The
    // foreground is then sized from the stepped value, 0.75 * 200 = 150.
    UICamera::Press(Vector2(540 + 45, 960));
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);  // 0.725 to the nearest of five steps
    EXPECT_EQ(fg->GetComponent<UIWidget>()->width(), 150);
    // Still the same press: x 390 is 50 pixels left of the slider, so the held touch keeps driving
    // it and the value stops at 0.
    UICamera::Move(Vector2(540 - 150, 960));
    UICamera::Release(Vector2(540 - 150, 960));
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    UICamera::ResetInput();
}

// The window shows y -50 to 50 and the list reaches from 50 to -150, so the list may stand
// anywhere from 0 to 100.
TEST_F(UITest, ScrollViewDragsWithinItsWindow) {
    UIRoot::SetScreenSize(1080, 1920);
    GameObject* root = GameObject::Create("UIRoot");
    root->AddComponent<UIRoot>();
    GameObject* sv = GameObject::Create("scroll", root);
    auto* panel = sv->AddComponent<UIPanel>();
    panel->clipping = UIClipping::SoftClip;
    panel->baseClipRegion = Rect{0, 0, 200, 100};
    auto* view = sv->AddComponent<UIScrollView>();
    view->movement = UIScrollView::Movement::Vertical;
    std::vector<GameObject*> items;
    for (int i = 0; i < 5; ++i) {  // 200 tall from y 50 down to -150
        GameObject* it = GameObject::Create("item", sv);
        it->transform()->SetLocalPosition(Vector3(0, 30 - 40 * i, 0));
        it->AddComponent<UIWidget>()->SetDimensions(200, 40);
        it->AddComponent<BoxCollider>();
        it->AddComponent<UIDragScrollView>();
        items.push_back(it);
    }
    view->Drag(Vector2(0, 60));
    EXPECT_EQ(sv->transform()->localPosition().y, 60.0f);
    // The clip region belongs to the panel that moves, so its offset runs the opposite way and the
    // window keeps its place on the screen.
    EXPECT_EQ(panel->clipOffset, Vector2(0, -60));
    EXPECT_FALSE(view->RestrictWithinBounds());
    // By the full 200 the list would stand at 260 with its bottom at 110. RestrictWithinBounds
    // pulls the overshoot back until the bottom is at -50, and returns true because it had to
    // correct something.
    view->Drag(Vector2(0, 200));
    EXPECT_TRUE(view->RestrictWithinBounds());
    EXPECT_EQ(sv->transform()->localPosition().y, 100.0f);  // its bottom at the window's bottom
    view->ResetPosition();
    EXPECT_EQ(sv->transform()->localPosition().y, 0.0f);

    // A player's drag on an item moves the list (past the drag threshold) and clicks nothing.
    int clicks = 0;
    for (auto* it : items) UIEventListener::Get(it)->onClick = [&](GameObject*) { ++clicks; };
    UICamera::ResetInput();
    // Pixel 950 is y -10 under the root, the centre of the second item. The touch travels 100
    // pixels, of which 60 are left for the list.
    UICamera::Drag(Vector2(540, 960 - 10), Vector2(540, 960 + 90), 5);  // from the second item
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(sv->transform()->localPosition().y, 60.0f);  // the first 40 pixels only start the drag
    // The first item went up out of the window: a touch there reaches nothing.
    EXPECT_EQ(UICamera::Tap(Vector2(540, 960 + 30 + 60)), nullptr);
    EXPECT_EQ(UICamera::Tap(Vector2(540, 960 - 50 + 60)), items[2]);
    EXPECT_EQ(clicks, 1);
    UICamera::ResetInput();
}

TEST_F(UITest, ATapByObjectFirstScrollsAnItemHeldOutOfSightIntoItsWindow) {
    UIRoot::SetScreenSize(1080, 1920);
    GameObject* root = GameObject::Create("UIRoot");
    root->AddComponent<UIRoot>();
    GameObject* sv = GameObject::Create("scroll", root);
    auto* panel = sv->AddComponent<UIPanel>();
    panel->clipping = UIClipping::SoftClip;
    panel->baseClipRegion = Rect{0, 0, 200, 100};
    sv->AddComponent<UIScrollView>()->movement = UIScrollView::Movement::Vertical;
    std::vector<GameObject*> items;
    int clicks = 0;
    for (int i = 0; i < 5; ++i) {  // 200 tall from y 50 down to -150; the window shows y -50..50
        GameObject* it = GameObject::Create("item", sv);
        it->transform()->SetLocalPosition(Vector3(0, 30 - 40 * i, 0));
        it->AddComponent<UIWidget>()->SetDimensions(200, 40);
        it->AddComponent<BoxCollider>();
        UIEventListener::Get(it)->onClick = [&](GameObject*) { ++clicks; };
        items.push_back(it);
    }
    UICamera::ResetInput();
    // In sight: tapped where it is, the list stays.
    EXPECT_EQ(UICamera::TapObject(items[1]), items[1]);
    EXPECT_EQ(sv->transform()->localPosition().y, 0.0f);
    // Below the window: the list comes up towards the item's centring in the window, but no
    // further than its own end (its bottom at the window's), then the tap lands.
    EXPECT_EQ(UICamera::TapObject(items[4]), items[4]);
    // Centring the last item, at -130, would take a position of 130, but the list ends at 100.
    // There the item's centre is at -30, still in the window.
    EXPECT_EQ(sv->transform()->localPosition().y, 100.0f);
    EXPECT_EQ(panel->clipOffset, Vector2(0, -100));
    EXPECT_EQ(clicks, 2);
    // Out of the window again, a middle item is centred: the list has room on both sides of it.
    EXPECT_EQ(UICamera::TapObject(items[1]), items[1]);
    // At 100 this item's centre stood at 90, above the window; at 10 it stands at 0.
    EXPECT_EQ(sv->transform()->localPosition().y, 10.0f);
    EXPECT_EQ(clicks, 3);
    UICamera::ResetInput();
}

// Validation works on the text as it is inserted: in these cases a minus survives only at the
// start, a second point is dropped, and Name fixes the capitals and keeps a single space.
TEST_F(UITest, InputValidatesAndShowsItsText) {
    struct Case {
        UIInput::Validation validation;
        // Counts characters, not bytes: the last case types four of three bytes each and keeps the
        // first three whole. 0 sets no limit.
        int32_t limit;
        const char* typed;
        const char* value;
    };
    using V = UIInput::Validation;
    const Case cases[] = {
        {V::None, 0, "any [text]", "any [text]"},
        {V::Integer, 0, "-12a-3", "-123"},
        {V::Float, 0, "1.2.3", "1.23"},
        {V::Alphanumeric, 0, "a b_c9", "abc9"},
        {V::Username, 0, "Ab_C!", "ab_c"},
        {V::Name, 0, "jOHN  smith", "John Smith"},
        {V::None, 3, "\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97\xe7\xac\xa6", "\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97"},
    };
    GameObject* go = GameObject::Create("input");
    auto* label = GameObject::Create("label", go)->AddComponent<UILabel>();
    auto* input = go->AddComponent<UIInput>();
    input->label = label;
    input->defaultText = "Your name";
    std::vector<std::string> submitted;
    input->onSubmitActions.push_back([&](const std::string& v) { submitted.push_back(v); });
    for (auto& c : cases) {
        input->validation = c.validation;
        input->characterLimit = c.limit;
        input->SetValue("");
        EXPECT_EQ(label->text(), "Your name");
        input->Insert(c.typed);
        EXPECT_EQ(input->value(), c.value) << c.typed;
        EXPECT_EQ(label->text(), c.value) << c.typed;
    }
    input->Submit();
    EXPECT_EQ(submitted.size(), 1u);
    input->inputType = UIInput::InputType::Password;
    input->validation = V::None;
    // The last case left a limit of 3, which abc would fill. Without the reset the inputs below
    // could be refused for length and prove nothing about their bytes.
    input->characterLimit = 0;
    input->SetValue("abc");
    EXPECT_EQ(label->text(), "***");
    // Text that is not UTF-8 is refused whole, never stored cut.
    for (const char* bad : {"\xC3", "d\xFF", "\xE4\xB8"}) {
        // Tries both ways in. The strings are a lead byte without its continuation, a good letter
        // before a byte that UTF-8 never uses, and a three-byte character cut after two. Keeping
        // just the good letter would already change the value.
        input->Insert(bad);
        input->SetValue(bad);
        EXPECT_EQ(input->value(), "abc");
    }
}
