#include "ListFixture.h"

#include "gui/widgets/InfiniteItemWith3D.h"
#include "gui/widgets/InfiniteItemWith3DMgr.h"

#include "engine/ui/TweenScale.h"
#include "engine/ui/UITexture.h"

#include <cmath>
#include <set>

namespace {

// Every position whose row rectangle overlaps the clip window, from the scroll
// view's offset: what a player sees, whatever the pool did.
std::vector<int> PositionsInWindow(engine::UIScrollView* sv, engine::GameObject* grid, int count) {
    const engine::Rect clip = sv->panel()->finalClipRegion();
    const float gridY = grid->transform()->localPosition().y;
    std::vector<int> out;
    for (int p = 0; p < count; ++p) {
        const float centre = gridY - 94.0f * static_cast<float>(p);
        if (centre + 47.0f > clip.y - clip.height / 2 && centre - 47.0f < clip.y + clip.height / 2) out.push_back(p);
    }
    return out;
}

}  // namespace

class InfiniteListShows : public ListTest {
protected:
    // Each position in the window has an active row, placed at its position and showing its own data.
    void ExpectWindowShown(int count) {
        const auto window = PositionsInWindow(Scroll(), Grid(), count);
        for (int p : window) {
            engine::GameObject* go = list->ObjectAt(p);
            if (!go) {
                std::string dump;
                for (auto [pos, slot] : list->dataTracker)
                    dump += std::to_string(pos) + (list->IsVisibleAt(pos) ? "v " : " ");
                std::string win;
                for (int q : window) win += std::to_string(q) + " ";
                ADD_FAILURE() << "tracker " << dump << " window " << win;
            }
            ASSERT_NE(go, nullptr) << "no row for position " << p;
            EXPECT_TRUE(go->activeSelf()) << p;
            EXPECT_EQ(go->GetComponent<RowView>()->shown, "row " + std::to_string(p));
            EXPECT_FLOAT_EQ(go->transform()->localPosition().y, -94.0f * static_cast<float>(p)) << p;
            EXPECT_EQ(go->name(), "item" + std::to_string(p));
        }
    }
    // Every tracked position is held by one slot, and each slot by one position.
    void ExpectTrackerConsistent() {
        std::set<int> slots;
        for (auto [pos, slot] : list->dataTracker) {
            EXPECT_TRUE(slots.insert(slot).second) << "slot " << slot << " twice";
            auto* row = list->itemsPool[static_cast<size_t>(slot)]->GetComponent<InfiniteItemBehavior>();
            EXPECT_EQ(row->itemDataIndex, pos);
        }
    }
};

TEST_F(InfiniteListShows, InfiniteListPoolAtSmallCounts) {
    // Clip 600 / cell 94: 6.38 rows visible, a pool of 6 + 12. Draggable from 5 rows (a band less one row).
    struct Case {
        int count;
        int activeRows;
        bool draggable;
    };
    for (const Case c : {Case{0, 0, false}, Case{1, 1, false}, Case{6, 6, true}, Case{18, 18, true}}) {
        SCOPED_TRACE(c.count);
        list->InitTableView(Rows(c.count), nullptr, 0);
        Frames(2);
        EXPECT_EQ(list->poolSize, 18);
        EXPECT_EQ(GridChildren(), 18);
        int active = 0;
        for (auto& h : list->itemsPool) active += h->activeSelf() ? 1 : 0;
        EXPECT_EQ(active, c.activeRows);
        EXPECT_EQ(Scroll()->enabled(), c.draggable);
        ExpectWindowShown(c.count);

        // No recycling while the whole list has its own rows: a drag leaves every row where it was.
        std::vector<int> deliveries;
        for (auto& h : list->itemsPool) deliveries.push_back(h->GetComponent<RowView>()->deliveries);
        DragBy(200);
        DragBy(-400);
        for (size_t i = 0; i < list->itemsPool.size(); ++i)
            EXPECT_EQ(list->itemsPool[i]->GetComponent<RowView>()->deliveries, deliveries[i]) << i;
        ExpectWindowShown(c.count);
        EXPECT_EQ(GridChildren(), 18);
    }
}

TEST_F(InfiniteListShows, InfiniteListScrollsAThousandRowsThroughThePool) {
    list->InitTableView(Rows(1000), nullptr, 0);
    Frames(2);
    ASSERT_TRUE(Scroll()->enabled());
    ExpectWindowShown(1000);
    const auto rowIds = [&] {
        std::set<const engine::GameObject*> s;
        for (auto& h : list->itemsPool) s.insert(h.Get());
        return s;
    };
    const auto pool = rowIds();

    // Down the list, a finger's swipe at a time, and back up part of the way.
    int reached = 0;
    for (int i = 0; i < 60; ++i) {
        DragBy(250);
        ExpectWindowShown(1000);
        ExpectTrackerConsistent();
        if (HasFailure()) return;
        reached = PositionsInWindow(Scroll(), Grid(), 1000).back();
    }
    EXPECT_GT(reached, 150);
    for (int i = 0; i < 25; ++i) {
        DragBy(-250);
        ExpectWindowShown(1000);
        ExpectTrackerConsistent();
        if (HasFailure()) return;
    }
    // The same 18 objects all the way: recycled, none made or leaked.
    EXPECT_EQ(rowIds(), pool);
    EXPECT_EQ(GridChildren(), 18);
    EXPECT_EQ(static_cast<int>(list->dataTracker.size()), 18);
}

TEST_F(InfiniteListShows, InfiniteListStopsAtTheLastRow) {
    list->InitTableView(Rows(40), nullptr, 0);
    Frames(2);
    for (int i = 0; i < 30; ++i) DragBy(300);
    const auto window = PositionsInWindow(Scroll(), Grid(), 40);
    ASSERT_FALSE(window.empty());
    EXPECT_EQ(window.back(), 39);  // pulled back so the last row sits at the bottom
    ExpectWindowShown(40);
    for (int i = 0; i < 30; ++i) DragBy(-300);
    EXPECT_EQ(PositionsInWindow(Scroll(), Grid(), 40).front(), 0);
    ExpectWindowShown(40);
    EXPECT_EQ(GridChildren(), 18);
}

TEST_F(InfiniteListShows, InfiniteListStartIndexNearTheEnd) {
    // A start within the last pool of entries: the pool begins at count - pool, scrolled by the drag amount.
    list->InitTableView(Rows(30), nullptr, 25);
    Frames(2);
    EXPECT_EQ(list->startIndex, 25);
    EXPECT_EQ(list->itemsPool[0]->GetComponent<InfiniteItemBehavior>()->itemDataIndex, 12);
    EXPECT_FLOAT_EQ(list->dragY, 13.0f / (18.0f - 600.0f / 94.0f));
    list->InitTableView(Rows(30), nullptr, 0);
    EXPECT_FLOAT_EQ(list->dragY, 0.0f);
}

TEST_F(InfiniteListShows, InfiniteListTapReportsDataIndexAndScalesTheRow) {
    std::vector<std::pair<int, bool>> presses;
    std::vector<int> clicks;
    list->InfiniteItemIsPressedEvent.push_back([&](int i, bool d) { presses.emplace_back(i, d); });
    list->InfiniteItemIsClickedEvent.push_back([&](int i) { clicks.push_back(i); });
    // A header before data index 2: position 3 shows data index 2.
    const std::vector<int32_t> sections{2};
    list->InitTableView(Rows(10), &sections, 0);
    Frames(2);
    engine::GameObject* row = list->ObjectAt(3);
    ASSERT_NE(row, nullptr);
    const auto at = engine::UICamera::ScreenPointOf(row);
    ASSERT_TRUE(at.has_value());
    engine::UICamera::Press(*at);
    Frames(15);  // 0.25 s
    EXPECT_NEAR(row->transform()->localScale().x, 0.98f, 1e-4f);
    engine::UICamera::Release(*at);
    Frames(15);
    EXPECT_NEAR(row->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(presses, (std::vector<std::pair<int, bool>>{{2, true}, {2, false}}));
    EXPECT_EQ(clicks, std::vector<int>{2});
}

TEST_F(InfiniteListShows, InfiniteListSectionsBeyondTheDataAreDropped) {
    const std::vector<int32_t> sections{5, 100, 200};
    list->InitTableView(Rows(10), &sections, 0);
    Frames(2);
    EXPECT_EQ(list->numberOfSections, 1);
    EXPECT_EQ(list->sectionsIndices, std::vector<int32_t>{5});
    EXPECT_EQ(list->GetdataListCount(), 11);
    EXPECT_TRUE(list->GetDataList()[5].IsNone());
    engine::GameObject* header = list->ObjectAt(5);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->FindInChildren("label")->GetComponent<engine::UILabel>()->text(), "Section 0");
    EXPECT_EQ(list->ObjectAt(6)->GetComponent<RowView>()->shown, "row 5");
    // Positions to data indices on both sides of the header; a jump to the
    // first entry under a header lands on the header itself.
    struct Case {
        int from, to;
    };
    for (const Case c : {Case{0, 0}, Case{4, 4}, Case{6, 5}, Case{10, 9}})
        EXPECT_EQ(list->GetRealIndexForItem(c.from), c.to) << c.from;
    for (const Case c : {Case{0, 0}, Case{5, 5}, Case{6, 7}, Case{9, 10}})
        EXPECT_EQ(list->GetJumpIndexForItem(c.from), c.to) << c.from;
    EXPECT_EQ(GridChildren(), 18);
}

TEST_F(InfiniteListShows, InfiniteListUpdatesAndRemovesEntries) {
    list->InitTableView(Rows(5), nullptr, 0);
    Frames(2);
    list->UpdateDataList(engine::Variant("changed"), 2);
    EXPECT_EQ(list->ObjectAt(2)->GetComponent<RowView>()->shown, "changed");
    list->UpdateDataList(engine::Variant("x"), 5);  // beyond the data: nothing changes
    EXPECT_EQ(list->GetdataListCount(), 5);
    EXPECT_EQ(list->GetIndexOfObj(engine::Variant("row 3")), 3);
    list->RemoveItemData(engine::Variant("row 1"));
    EXPECT_EQ(list->GetdataListCount(), 4);
    // Rows from the removed one on show their new entries; the last one, now past the data, is hidden.
    EXPECT_EQ(list->ObjectAt(1)->GetComponent<RowView>()->shown, "changed");
    EXPECT_EQ(list->ObjectAt(3)->GetComponent<RowView>()->shown, "row 4");
    EXPECT_FALSE(list->itemsPool[4]->activeSelf());
    list->RemoveItemData(engine::Variant("absent"));
    EXPECT_EQ(list->GetdataListCount(), 4);
}

TEST_F(InfiniteListShows, InfiniteItemWith3DSlidesItsAvatarSlots) {
    Add("Prefab/Row3D", R"({"name": "Row", "tag": "listItem", "components": [
        {"type": "UIWidget", "props": {"width": 400, "height": 94}},
        {"type": "BoxCollider", "props": {"size": [400, 94, 0]}},
        {"type": "UIDragScrollView"},
        {"type": "InfiniteItemWith3D", "props": {"backgroundSprite": {"ref": "", "component": "UIWidget"},
          "avatarTextures": [{"ref": "a0", "component": "UITexture"}, {"ref": "a1", "component": "UITexture"}]}}],
        "children": [{"name": "a0", "components": [{"type": "UITexture"}]}, {"name": "a1", "components": [{"type": "UITexture"}]}]})");
    list->itemPrefab = "Prefab/Row3D";
    auto* mgr = list->draggablePanel->gameObject()->AddComponent<InfiniteItemWith3DMgr>();
    mgr->listPopulator = list;
    std::vector<int32_t> ids;
    for (int i = 0; i < 30; ++i) ids.push_back(1901001 + i);
    mgr->InitData(ids);
    Frames(2);
    ASSERT_EQ(mgr->items.size(), 18u);
    // Registration order: the first six rows take slots 0 to 5, the rest none.
    auto slotOf = [&](int position) {
        return list->ObjectAt(position)->GetComponent<InfiniteItemWith3D>()->renderTexIdx;
    };
    for (int p = 0; p < 8; ++p) EXPECT_EQ(slotOf(p), p < 6 ? p : -1) << p;
    EXPECT_EQ(list->ObjectAt(0)->GetComponent<InfiniteItemWith3D>()->characterID, 1901001);
    EXPECT_TRUE(list->ObjectAt(1)->FindInChildren("a1")->GetComponent<engine::UITexture>()->enabled());
    EXPECT_FALSE(list->ObjectAt(1)->FindInChildren("a0")->GetComponent<engine::UITexture>()->enabled());
    // Two rows leave at the top: the window of slots moves down by two.
    DragBy(250);
    for (int p = 0; p < 9; ++p) EXPECT_EQ(list->ObjectAt(p) ? slotOf(p) : -1, p >= 2 && p < 8 ? p - 2 : -1) << p;
}

TEST_F(InfiniteListShows, InfiniteListScrollsThroughHeaders) {
    // A header before every 10th entry: rows and headers trade pool slots as they scroll.
    std::vector<int32_t> sections;
    for (int i = 0; i < 200; i += 10) sections.push_back(i);
    list->InitTableView(Rows(200), &sections, 0);
    Frames(2);
    const int count = list->GetdataListCount();
    ASSERT_EQ(count, 220);
    auto check = [&] {
        for (int p : PositionsInWindow(Scroll(), Grid(), count)) {
            engine::GameObject* go = list->ObjectAt(p);
            ASSERT_NE(go, nullptr) << p;
            EXPECT_FLOAT_EQ(go->transform()->localPosition().y, -94.0f * static_cast<float>(p)) << p;
            if (p % 11 == 0) {
                ASSERT_NE(go->FindInChildren("label"), nullptr) << p;
                EXPECT_EQ(go->FindInChildren("label")->GetComponent<engine::UILabel>()->text(),
                          "Section " + std::to_string(p / 11));
            } else {
                ASSERT_NE(go->GetComponent<RowView>(), nullptr) << p;
                EXPECT_EQ(go->GetComponent<RowView>()->shown, "row " + std::to_string(list->GetRealIndexForItem(p)))
                    << p;
            }
        }
        EXPECT_EQ(GridChildren(), 18);
    };
    for (int i = 0; i < 30; ++i) {
        DragBy(250);
        check();
        if (HasFailure()) return;
    }
    for (int i = 0; i < 15; ++i) {
        DragBy(-250);
        check();
        if (HasFailure()) return;
    }
}
