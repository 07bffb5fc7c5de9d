/*
 * Builds the scene that the list tests share and gives them helpers to fill, drag and inspect it.
 * SetUp registers the row view type, adds the row, section and list templates, and instantiates
 * the list, which refers to its row and section templates by name. Data given to the list reaches
 * a row through the operation that RowView exposes, so a test can compare what a row shows with
 * its position.
 */
#pragma once
// A pooled list on a 720 x 1280 screen: a clipped scroll view 400 x 600 at the
// centre, rows 400 x 94 from the template "Prefab/Row" whose view shows its
// data on a label and counts deliveries.
#include "../GuiFixture.h"

#include "gui/widgets/InfiniteItemBehavior.h"
#include "gui/widgets/InfiniteListPopulator.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"

// Stands in for a real row view. Deliveries are counted even when the same text arrives again, so
// a test can tell an untouched row from one that was filled twice.
class RowView : public engine::Component {
public:
    // The lambda keeps a pointer to this object, so a copied or moved RowView would still write to
    // the original.
    RowView() {
        ExposeOperation("InitiateByData", [this](const engine::Variant& v) {
            shown = v.AsString();
            ++deliveries;
        });
    }
    std::string shown;
    int deliveries = 0;
};

class ListTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The row template names RowView as a component type, so the type has to be registered
        // before anything is instantiated from it.
        engine::TypeRegistry::Components().Register<RowView>("RowView");
        engine::UIRoot::SetScreenSize(720, 1280);
        engine::UICamera::ResetInput();
        Add("Prefab/Row", R"({"name": "Row", "tag": "listItem", "components": [
            {"type": "UIWidget", "props": {"width": 400, "height": 94}},
            {"type": "BoxCollider", "props": {"size": [400, 94, 0]}},
            {"type": "UIDragScrollView"},
            {"type": "RowView"},
            {"type": "InfiniteItemBehavior", "props": {"backgroundSprite": {"ref": "", "component": "UIWidget"}}}]})");
        Add("Prefab/Section", R"({"name": "Section", "tag": "listSection", "children": [
            {"name": "label", "components": [{"type": "UILabel", "props": {"width": 400, "height": 94}}]}],
            "components": [{"type": "BoxCollider", "props": {"size": [400, 94, 0]}},
            {"type": "InfiniteSectionBehavior", "props": {"label": {"ref": "label", "component": "UILabel"}}}]})");
        // The grid sits at 253 = 300 - 47: half the clip height less half a row. Row 0 therefore
        // touches the top edge of the window, and a change to either height needs a new offset
        // here.
        Add("UI/List", R"({"name": "List", "components": [
            {"type": "UIRoot", "props": {"manualHeight": 1280}},
            {"type": "InfiniteListPopulator", "props": {"itemPrefab": "Prefab/Row", "sectionPrefab": "Prefab/Section",
              "grid": {"ref": "scroll/Grid", "component": "UIGrid"},
              "draggablePanel": {"ref": "scroll", "component": "UIScrollView"}}}],
          "children": [{"name": "scroll", "components": [
              {"type": "UIPanel", "props": {"clipping": "SoftClip", "clipRegion": [0, 0, 400, 600]}},
              {"type": "UIScrollView", "props": {"movement": "Vertical"}}],
            "children": [{"name": "Grid", "pos": [0, 253, 0], "components": [
              {"type": "UIGrid", "props": {"maxPerLine": 1, "cellWidth": 400, "cellHeight": 94}}]}]}]})");
        root = engine::TemplateLibrary::Instantiate("UI/List");
        // Stops SetUp before a null root is used; GoogleTest then skips the test body as well.
        ASSERT_NE(root, nullptr);
        list = root->GetComponent<InfiniteListPopulator>();
        Frames(1);
    }
    void TearDown() override {
        engine::UICamera::ResetInput();
        GuiTest::TearDown();
    }
    // The text carries the index, so row 7 must show "row 7" whichever pooled object displays it.
    static std::vector<engine::Variant> Rows(int n) {
        std::vector<engine::Variant> v;
        for (int i = 0; i < n; ++i) v.emplace_back("row " + std::to_string(i));
        return v;
    }
    engine::UIScrollView* Scroll() const { return list->draggablePanel.Get(); }
    engine::UIPanel* Panel() const { return Scroll()->panel(); }
    engine::GameObject* Grid() const { return list->grid->gameObject(); }
    // Live children of the grid (what a leak would grow).
    int GridChildren() const {
        int n = 0;
        // Objects marked for destruction can still be listed as children, so they are left out of
        // the count.
        for (int i = 0; i < Grid()->childCount(); ++i) n += Grid()->GetChild(i)->IsDestroying() ? 0 : 1;
        return n;
    }
    // A finger drag on the list's centre by `dy` screen pixels (up is positive), then a few frames.
    void DragBy(float dy) {
        engine::UICamera::Drag(engine::Vector2(360, 640), engine::Vector2(360, 640 + dy), 6);
        Frames(4);
    }

    engine::GameObject* root = nullptr;
    InfiniteListPopulator* list = nullptr;
};
