/*
 * Shows a long data list through a small pool of grid children that are moved and refilled as they
 * scroll out of view. InitTableView builds the pool, places headers among the data, fills the
 * first positions and schedules RepositionList for layout and scroll. From then on
 * UpdateVisibility finds objects that have just become hidden, ItemIsInvisible chooses which to
 * recycle, and MoveTo gives them new positions. The shared state is dataList, indexed by position
 * with headers counted, itemsPool, indexed by slot, and dataTracker, which maps a held position to
 * its slot; these must change together.
 */
#include "gui/widgets/InfiniteListPopulator.h"

#include "app/Logger.h"
#include "gui/widgets/InfiniteItemBehavior.h"
#include "gui/widgets/InfiniteSectionBehavior.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

using engine::GameObject;
using engine::Variant;

namespace {
bool SameValue(const Variant& a, const Variant& b) {
    // Kinds must match first, so an Int 5 and a Long 5 count as different values.
    if (a.GetKind() != b.GetKind()) return false;
    switch (a.GetKind()) {
        case Variant::Kind::None: return true;
        case Variant::Kind::Int:
        case Variant::Kind::Long:
        case Variant::Kind::Bool: return a.AsLong() == b.AsLong();
        case Variant::Kind::Float: return a.AsFloat() == b.AsFloat();
        case Variant::Kind::String: return a.AsString() == b.AsString();
        case Variant::Kind::Object: return a.AsObject() == b.AsObject();
    }
    return false;
}

void SetLayerRecursively(GameObject* go, int32_t layer) {
    go->SetLayer(layer);
    for (int32_t i = 0; i < go->childCount(); ++i) SetLayerRecursively(go->GetChild(i), layer);
}
}  // namespace

InfiniteListPopulator::InfiniteListPopulator() {
    // InitTableView reaches this operation by name through Invoke, so the two strings must stay
    // the same.
    ExposeOperation("RepositionList", [this](const Variant&) { RepositionList(); });
}

void InfiniteListPopulator::ReadProps(const engine::PropertyBag& p) {
    enableLog = p.GetBool("enableLog", enableLog);
    itemPrefab = p.GetAsset("itemPrefab");
    sectionPrefab = p.GetAsset("sectionPrefab");
    if (p.Has("grid")) grid = p.Get<engine::UIGrid>("grid");
    if (p.Has("draggablePanel")) draggablePanel = p.Get<engine::UIScrollView>("draggablePanel");
    cellHeight = p.GetFloat("cellHeight", cellHeight);
    // The poolSize read here lasts only until InitPool computes its own, and extraBuffer is kept
    // only for a single-column grid.
    poolSize = p.GetInt("poolSize", poolSize);
    extraBuffer = p.GetInt("extraBuffer", extraBuffer);
}

// Checks the setup and builds nothing; the pool waits for InitTableView. A prefab without a tag is
// treated as "Untagged" and so fails the tag test.
void InfiniteListPopulator::Start() {
    if (itemPrefab.empty()) {
        if (enableLog) Logger::LogError("InfiniteListPopulator:: itemPrefab is not assigned");
        return;
    }
    auto prefab = engine::TemplateLibrary::Load(itemPrefab);
    if (prefab && prefab->root().tag.value_or("Untagged") != listItemTag && enableLog)
        Logger::LogError("InfiniteListPopulator:: itemPrefab tag should be listItem");
}

int32_t InfiniteListPopulator::columns() const {
    const engine::UIGrid* g = grid.Get();
    // At least 1 even without a grid, because callers divide by it.
    return g && g->maxPerLine > 1 ? g->maxPerLine : 1;
}

float InfiniteListPopulator::clipHeight() const {
    engine::UIScrollView* sv = draggablePanel.Get();
    engine::UIPanel* p = sv ? sv->panel() : nullptr;
    return p ? p->baseClipRegion.height : 0.0f;
}

// Null means that no pool slot holds this position now, or that the slot's object is gone. Callers
// use it to find the ends of the held range.
GameObject* InfiniteListPopulator::ObjectAt(int32_t position) const {
    auto it = dataTracker.find(position);
    if (it == dataTracker.end() || it->second < 0 || it->second >= static_cast<int32_t>(itemsPool.size()))
        return nullptr;
    return itemsPool[static_cast<size_t>(it->second)].Get();
}

void InfiniteListPopulator::InitPool() {
    engine::UIScrollView* sv = draggablePanel.Get();
    engine::UIGrid* g = grid.Get();
    // Without a scroll view, panel or grid the previous pool and sizes stay as they were.
    if (!sv || !sv->panel() || !g) return;
    // The division needs a cellHeight other than zero. A clip height of 500 with cells of 100
    // shows 5 rows.
    showingSize = clipHeight() / cellHeight;
    const int32_t cols = columns();
    if (cols >= 2) {
        extraBuffer = 4 * cols;
        // Four spare lines are added, so 3 columns and 5 visible rows give 15 + 12 = 27 objects.
        // The result is always a multiple of the column count, which lets MoveTo shift an object
        // by whole lines without changing its column.
        poolSize = cols * static_cast<int32_t>(showingSize) + 4 * cols;
    } else {
        poolSize = static_cast<int32_t>(showingSize) + extraBuffer;
    }
    for (auto& h : itemsPool)
        if (GameObject* go = h.Get()) engine::Object::Destroy(go);
    itemsPool.clear();
    auto prefab = engine::TemplateLibrary::Load(itemPrefab);
    if (!prefab) return;
    const int32_t layer = g->gameObject()->layer();
    for (int32_t i = 0; i < poolSize; ++i) {
        GameObject* go = prefab->Instantiate(g->gameObject());
        // The pool can end up shorter than poolSize, so loops over it are bounded by
        // itemsPool.size().
        if (!go) break;
        if (go->layer() != layer) SetLayerRecursively(go, layer);
        // Pool objects stay inactive until InitTableView gives them a position.
        go->SetActive(false);
        // itemNumber is the slot in itemsPool. It stays with the row through recycling, while
        // itemDataIndex changes.
        if (auto* row = go->GetComponent<InfiniteItemBehavior>()) row->itemNumber = i;
        go->SetName("item" + std::to_string(i));
        itemsPool.emplace_back(go);
    }
}

void InfiniteListPopulator::InitTableView(const std::vector<Variant>& inDataList,
                                          const std::vector<int32_t>* inSectionsIndices, int32_t inStartIndex,
                                          InitAcimationType type) {
    actionType = type;
    // Must come before first is computed, which needs the new poolSize.
    InitPool();
    if (engine::UIScrollView* sv = draggablePanel.Get()) sv->SetEnabled(true);
    dataTracker.clear();
    // Kept without the header entries inserted below, so that RefreshTableView can build the list
    // again from plain data.
    originalData = inDataList;
    dataList = inDataList;
    const int32_t count = static_cast<int32_t>(inDataList.size());
    const int32_t start = std::max(0, inStartIndex);
    // Near the end of the list the pool starts earlier, so that it stays full. With 30 entries, a
    // pool of 14 and a start of 20, first is 16 and the pool holds 16 to 29.
    const int32_t first = std::max(0, std::min(start, count - poolSize));
    startIndex = start;

    sectionsIndices.clear();
    numberOfSections = 0;
    if (inSectionsIndices) {
        numberOfSections = static_cast<int32_t>(inSectionsIndices->size());
        for (size_t i = 0; i < inSectionsIndices->size(); ++i) {
            const int32_t given = (*inSectionsIndices)[i];
            // Each header already inserted pushes later data down by one, so given indices 0 and 5
            // become positions 0 and 6. This counts on ascending indices.
            const int32_t pos = given + static_cast<int32_t>(sectionsIndices.size());
            if (pos >= 0 && pos < static_cast<int32_t>(dataList.size())) {
                dataList.emplace(dataList.begin() + pos);  // a header's empty entry
                sectionsIndices.push_back(pos);
            } else {
                if (enableLog)
                    Logger::LogWarning("InfiniteListPopulator.InitTableView() section timeCaveId " +
                                       std::to_string(given) +
                                       " value is larger than last data timeCaveId and is ignored");
                // Keeps numberOfSections equal to the size of sectionsIndices when an index is
                // skipped.
                --numberOfSections;
            }
        }
    }

    const int32_t display = GetdataListCount();
    for (int32_t p = 0; first + p < display && p < static_cast<int32_t>(itemsPool.size()); ++p) {
        GameObject* go = itemsPool[static_cast<size_t>(p)].Get();
        if (!go) continue;
        go->SetActive(true);
        const int32_t position = first + p;
        // SetupSection replaces the pooled row in slot p with a header object, while SetupRow
        // fills the row that is there.
        if (IsSection(position) && go->GetComponent<InfiniteItemBehavior>()) SetupSection(p, position, nullptr);
        else SetupRow(go, position);
    }
    // Makes up for the earlier first position by scrolling within the pool's surplus. With start
    // 20, first 16, a pool of 14 and 10 rows showing, it is 4 / 4 = 1, the far end. It must be set
    // before RepositionList reads it.
    dragY = start != first ? static_cast<float>(start - first) / (static_cast<float>(poolSize) - showingSize) : 0.0f;
    Invoke("RepositionList", 0.0f);
}

void InfiniteListPopulator::RefreshTableView() {
    if (originalData.empty() && enableLog)
        Logger::LogWarning("InfiniteListPopulator.InitTableView() trying to refresh with no data");
    // The stored header positions are taken again as section indices.
    const std::vector<int32_t> sections = sectionsIndices;
    // The copy is needed because InitTableView clears sectionsIndices before it reads the indices
    // passed in. The list opens again at the start index last asked for, not at the present scroll
    // position.
    InitTableView(originalData, &sections, startIndex, InitAcimationType::NONE);
}

// Headers have no InfiniteItemBehavior and are passed over. An empty value sends no message, so
// the row keeps what it was showing.
void InfiniteListPopulator::Deliver(GameObject* go, const Variant& data) {
    if (auto* row = go ? go->GetComponent<InfiniteItemBehavior>() : nullptr) row->SetData(data);
}

void InfiniteListPopulator::SetupRow(GameObject* go, int32_t position) {
    auto* row = go->GetComponent<InfiniteItemBehavior>();
    if (!row) return;
    // Index, list and panel are set before Deliver, so the receiver of the data can already rely
    // on them.
    row->itemDataIndex = position;
    row->listPopulator = this;
    if (engine::UIScrollView* sv = draggablePanel.Get()) row->panel = sv->panel();
    go->SetName("item" + std::to_string(position));
    Deliver(go, dataList[static_cast<size_t>(position)]);
    // Relies on itemNumber being the row's slot; a wrong number would make ObjectAt return another
    // row.
    dataTracker[position] = row->itemNumber;
}

// Swaps the object in a slot for a new header. A null localPos means that the header takes over
// the old object's place, as in the first fill; MoveTo passes a position instead.
void InfiniteListPopulator::SetupSection(int32_t poolIndex, int32_t position, const engine::Vector3* localPos) {
    GameObject* old = itemsPool[static_cast<size_t>(poolIndex)].Get();
    const engine::Vector3 at = localPos ? *localPos : (old ? old->transform()->localPosition() : engine::Vector3(0.0f));
    const int32_t sibling = old ? old->GetSiblingIndex() : -1;
    if (old) {
        old->SetActive(false);
        engine::Object::Destroy(old);
    }
    engine::UIGrid* g = grid.Get();
    GameObject* go = g ? engine::TemplateLibrary::Instantiate(sectionPrefab, g->gameObject()) : nullptr;
    if (!go) {
        // The slot stays in the pool but empty, so the numbers of the other slots do not shift and
        // ObjectAt gives null for this position.
        itemsPool[static_cast<size_t>(poolIndex)] = nullptr;
        dataTracker[position] = poolIndex;
        return;
    }
    go->transform()->SetLocalPosition(at);
    // In the replaced object's place among the grid's children, so a layout keeps it there.
    if (sibling >= 0) go->SetSiblingIndex(sibling);
    go->SetName("item" + std::to_string(position));
    if (auto* s = go->GetComponent<InfiniteSectionBehavior>()) {
        s->itemNumber = poolIndex;
        s->itemDataIndex = position;
        s->listPopulator = this;
        if (engine::UIScrollView* sv = draggablePanel.Get()) s->panel = sv->panel();
        if (engine::UILabel* l = s->label.Get()) l->SetText(GetTitleForSection(SectionOrdinal(position)));
    }
    itemsPool[static_cast<size_t>(poolIndex)] = go;
    dataTracker[position] = poolIndex;
}

bool InfiniteListPopulator::IsSection(int32_t position) const {
    return std::find(sectionsIndices.begin(), sectionsIndices.end(), position) != sectionsIndices.end();
}

int32_t InfiniteListPopulator::SectionOrdinal(int32_t position) const {
    auto it = std::find(sectionsIndices.begin(), sectionsIndices.end(), position);
    // With headers at 0 and 6, position 6 gives 1. A position that is no header would give the
    // number of headers, so callers test IsSection first.
    return static_cast<int32_t>(it - sectionsIndices.begin());
}

void InfiniteListPopulator::RepositionList() {
    engine::UIGrid* g = grid.Get();
    // Layout comes first, because the tweens below take each object's laid-out position as their
    // end point.
    if (g) g->Reposition();
    engine::UIScrollView* sv = draggablePanel.Get();
    if (sv) {
        // No scroll bars here: the list is always placed by its drag amount.
        sv->SetDragAmount(0.0f, dragY, false);
        sv->ResetPosition();
        sv->SetDragAmount(0.0f, dragY, false);
    }
    const int32_t cols = columns();
    if (actionType == InitAcimationType::UP) {
        for (size_t i = 0; i < itemsPool.size(); ++i) {
            GameObject* go = itemsPool[i].Get();
            if (!go) continue;
            const int32_t row = static_cast<int32_t>(i) / cols;
            const engine::Vector3 place = go->transform()->localPosition();
            auto* t = go->GetComponent<engine::TweenPosition>();
            if (!t) t = go->AddComponent<engine::TweenPosition>();
            t->from = place - engine::Vector3(0.0f, 1000.0f, 0.0f);
            t->to = place;
            // Objects of one line share a duration and later lines take longer, so lines arrive
            // one after another. With 3 columns, slot 7 is in row 2 and takes 0.4 + 0.15 = 0.55
            // seconds.
            t->duration = 0.4f + 0.05f * static_cast<float>(row + 1);
            t->style = engine::UITweener::Style::Once;
            t->ResetToBeginning();
            t->Play(true);
        }
    } else if (actionType == InitAcimationType::DOWN) {
        // Only what fits in view, plus one object, is animated: a clip height of 500, cells of 100
        // and one column give slots 5 down to 0. An empty pool gives -1 and the loop does not run.
        const int32_t fromIdx = std::min(static_cast<int32_t>(std::ceil(clipHeight() / cellHeight)) * cols,
                                         static_cast<int32_t>(itemsPool.size()) - 1);
        for (int32_t i = fromIdx; i >= 0; --i) {
            GameObject* go = itemsPool[static_cast<size_t>(i)].Get();
            if (!go) continue;
            const engine::Vector3 place = go->transform()->localPosition();
            auto* t = go->GetComponent<engine::TweenPosition>();
            if (!t) t = go->AddComponent<engine::TweenPosition>();
            t->from = place + engine::Vector3(0.0f, 1000.0f, 0.0f);
            t->to = place;
            t->duration = 0.45f;
            t->style = engine::UITweener::Style::Once;
            t->animationCurve = engine::AnimationCurve::Linear();
            t->animationCurve.AddKey({0.4f, 1.01f, 0.0f, 0.0f});
            t->ResetToBeginning();
            t->Play(true);
        }
    }
    SyncVisibility();
    RefreshDragSwitch();
}

void InfiniteListPopulator::UpdateVisibility() {
    // Many rows may ask in the same frame; the first call does the pass for all of them and the
    // rest return here.
    if (visibilityFrame_ == engine::Time::frameCount) return;
    visibilityFrame_ = engine::Time::frameCount;
    // Every object sees its new state before any recycling runs: a pass judges
    // its neighbours by their state, which must not lag within one frame.
    std::vector<int32_t> hidden;
    for (size_t i = 0; i < itemsPool.size(); ++i) {
        GameObject* go = itemsPool[i].Get();
        if (!go || !go->activeInHierarchy()) continue;
        bool nowHidden = false;
        if (auto* r = go->GetComponent<InfiniteItemBehavior>()) nowHidden = r->SeeVisibility();
        else if (auto* s = go->GetComponent<InfiniteSectionBehavior>()) nowHidden = s->SeeVisibility();
        if (nowHidden) hidden.push_back(static_cast<int32_t>(i));
    }
    // Slots are passed rather than objects, since recycling one may replace the object that a slot
    // holds.
    for (int32_t slot : hidden) StartRoutine(ItemIsInvisible(slot));
}

void InfiniteListPopulator::SyncVisibility() {
    // Rows start out as "visible"; left so, the first scroll would take the rows
    // below the window for hidden ones that had left it and recycle them away.
    engine::UIScrollView* sv = draggablePanel.Get();
    engine::UIPanel* panel = sv ? sv->panel() : nullptr;
    if (!panel) return;
    for (auto& h : itemsPool) {
        GameObject* go = h.Get();
        if (!go || !go->activeSelf()) continue;
        // The flag is written directly, not through SeeVisibility, so OnShow and OnHide do not run
        // and no recycling starts.
        if (auto* r = go->GetComponent<InfiniteItemBehavior>())
            r->isVisible = panel->IsVisible(r->backgroundSprite.Get());
        else if (auto* s = go->GetComponent<InfiniteSectionBehavior>()) s->isVisible = panel->IsVisible(s->label.Get());
    }
}

void InfiniteListPopulator::RefreshDragSwitch() {
    engine::UIScrollView* sv = draggablePanel.Get();
    if (!sv) return;
    // One row less than fits is already enough for dragging: a height of 500, cells of 100 and 3
    // columns need 3 * 4 = 12 entries.
    const int32_t need = columns() * static_cast<int32_t>(clipHeight() / cellHeight - 1.0f);
    sv->SetEnabled(GetdataListCount() >= need);
}

// Answers from the state recorded at the last pass, without testing the panel again. A position
// the pool does not hold counts as not visible.
bool InfiniteListPopulator::IsVisibleAt(int32_t position) const {
    GameObject* go = ObjectAt(position);
    if (!go) return false;
    if (auto* r = go->GetComponent<InfiniteItemBehavior>()) return r->isVisible;
    if (auto* s = go->GetComponent<InfiniteSectionBehavior>()) return s->isVisible;
    return false;
}

engine::Routine InfiniteListPopulator::ItemIsInvisible(int32_t itemNumber) {
    if (isUpdatingList) co_yield engine::WaitForNextFrame{};
    isUpdatingList = true;
    const int32_t count = GetdataListCount();
    GameObject* hidden = itemNumber >= 0 && itemNumber < static_cast<int32_t>(itemsPool.size())
        ? itemsPool[static_cast<size_t>(itemNumber)].Get()
        : nullptr;
    // When the pool covers the whole list there is nowhere to move a row to.
    if (count > poolSize && hidden) {
        int32_t h = -1;
        if (auto* r = hidden->GetComponent<InfiniteItemBehavior>()) h = r->itemDataIndex;
        else if (auto* s = hidden->GetComponent<InfiniteSectionBehavior>()) h = s->itemDataIndex;
        // Half the buffer stays behind next to the visible rows, so a small scroll back finds them
        // still in place.
        const int32_t half = extraBuffer / 2;
        // Moving toward later positions: the hidden row left at the top.
        if (ObjectAt(h + 1) && IsVisibleAt(h + 1)) {
            // With a pool of 14 holding 0 to 13, a buffer of 4 and row 3 just hidden, k starts at
            // 1: row 1 moves to 15 and row 0 to 14, while 2 and 3 stay. The walk ends at the first
            // position not held, and a target past the end of the list is skipped.
            for (int32_t k = h - half; k >= 0 && ObjectAt(k); --k) {
                if (IsVisibleAt(k)) continue;
                if (k + poolSize < count) MoveTo(dataTracker[k], k, k + poolSize);
            }
        }
        // Moving toward earlier positions: it left at the bottom.
        if (ObjectAt(h - 1) && IsVisibleAt(h - 1)) {
            // The mirror case: with 5 to 18 held and row 14 just hidden, rows 16, 17 and 18 move
            // to 2, 3 and 4.
            for (int32_t k = h + half; k < count && ObjectAt(k); ++k) {
                if (IsVisibleAt(k)) continue;
                if (k - poolSize >= 0) MoveTo(dataTracker[k], k, k - poolSize);
            }
        }
    }
    isUpdatingList = false;
}

// Reuses the object of one slot for a position one pool length away. Callers check that newPos
// lies within the list, since dataList is read there without a test.
void InfiniteListPopulator::MoveTo(int32_t poolIndex, int32_t oldPos, int32_t newPos) {
    GameObject* go = itemsPool[static_cast<size_t>(poolIndex)].Get();
    if (!go) return;
    const int32_t cols = columns();
    const float rows = static_cast<float>(cols > 1 ? poolSize / cols : poolSize);
    // Earlier positions lie higher, so moving toward the start adds to y.
    const float sign = newPos < oldPos ? 1.0f : -1.0f;
    if (IsSection(newPos)) {
        const engine::Vector3 at = go->transform()->localPosition() +
            engine::Vector3(0.0f, sign * cellHeight * static_cast<float>(poolSize), 0.0f);
        // Only the old position is dropped here; SetupSection records the new one for the same
        // slot.
        dataTracker.erase(oldPos);
        SetupSection(poolIndex, newPos, &at);
        return;
    }
    if (!go->GetComponent<InfiniteItemBehavior>()) {
        // A header gives its slot to a new row at its place, which then moves as a row.
        const engine::Vector3 at = go->transform()->localPosition();
        const int32_t sibling = go->GetSiblingIndex();
        go->SetActive(false);
        engine::Object::Destroy(go);
        engine::UIGrid* g = grid.Get();
        GameObject* row = g ? engine::TemplateLibrary::Instantiate(itemPrefab, g->gameObject()) : nullptr;
        if (!row) return;
        row->transform()->SetLocalPosition(at);
        row->SetSiblingIndex(sibling);
        if (auto* r = row->GetComponent<InfiniteItemBehavior>()) {
            // This row did not come from InitPool, so it needs its slot number, list and panel
            // here.
            r->itemNumber = poolIndex;
            r->itemDataIndex = oldPos;
            r->listPopulator = this;
            if (engine::UIScrollView* sv = draggablePanel.Get()) r->panel = sv->panel();
        }
        itemsPool[static_cast<size_t>(poolIndex)] = row;
        go = row;
    }
    // Moves by the height of the whole pool: 27 objects in 3 columns are 9 lines, so with cells of
    // 100 position 0 goes down 900 to become position 27.
    go->transform()->SetLocalPosition(go->transform()->localPosition() +
                                      engine::Vector3(0.0f, sign * cellHeight * rows, 0.0f));
    auto* r = go->GetComponent<InfiniteItemBehavior>();
    if (!r) return;
    r->itemDataIndex = newPos;
    go->SetName("item" + std::to_string(newPos));
    Deliver(go, dataList[static_cast<size_t>(newPos)]);
    // The slot number stays and only its position changes. After slot 1 moves from 1 to 15,
    // dataTracker[15] is 1 and position 1 is no longer held.
    dataTracker.erase(oldPos);
    dataTracker[newPos] = poolIndex;
}

// Returns the first match as a position with headers counted, or -1. Later duplicates are not
// reached.
int32_t InfiniteListPopulator::GetIndexOfObj(const Variant& value) const {
    for (size_t i = 0; i < dataList.size(); ++i)
        if (SameValue(dataList[i], value)) return static_cast<int32_t>(i);
    return -1;
}

void InfiniteListPopulator::UpdateDataList(const Variant& value, int32_t position) {
    if (position < 0 || position >= GetdataListCount()) {
        if (enableLog)
            Logger::LogError("InfiniteList dataNumber error: dataNumber:" + std::to_string(position) +
                             "   dataCount:" + std::to_string(GetdataListCount()));
        return;
    }
    // Only dataList changes; originalData, from which RefreshTableView rebuilds, keeps its value.
    dataList[static_cast<size_t>(position)] = value;
    if (GameObject* go = ObjectAt(position)) Deliver(go, value);
}

void InfiniteListPopulator::UpdateItemInfo(int32_t position) {
    if (position < 0 || position >= GetdataListCount()) return;
    // A position outside the pool needs nothing now, because MoveTo reads dataList when a row
    // arrives there.
    if (GameObject* go = ObjectAt(position)) Deliver(go, dataList[static_cast<size_t>(position)]);
}

void InfiniteListPopulator::RemoveItemData(const Variant& value) {
    const int32_t pos = GetIndexOfObj(value);
    if (pos >= 0) RemoveItemData(pos);
}

void InfiniteListPopulator::RemoveItemData(int32_t position) {
    if (position < 0 || position >= GetdataListCount()) return;
    dataList.erase(dataList.begin() + position);
    const int32_t count = GetdataListCount();
    auto it = dataTracker.find(position);
    if (it != dataTracker.end()) {
        // Walk from the removed row's slot to the end of the pool (every slot taken as a row).
        for (size_t p = static_cast<size_t>(it->second); p < itemsPool.size(); ++p) {
            GameObject* go = itemsPool[p].Get();
            if (!go || !go->activeSelf()) break;
            auto* r = go->GetComponent<InfiniteItemBehavior>();
            if (!r) continue;
            const int32_t pos = r->itemDataIndex;
            // Rows keep their positions and take the entry that has moved up. With A to E and B
            // removed, positions 1 to 3 now show C, D and E, and position 4, past the end, is
            // hidden because 4 less the pool size is negative.
            if (pos < count) {
                Deliver(go, dataList[static_cast<size_t>(pos)]);
            } else if (pos - poolSize < 0) {
                go->SetActive(false);
                dataTracker.erase(pos);
            } else {
                // In a longer list the row left over at the end goes to the front of the pool:
                // with 19 entries remaining and a pool of 14, position 19 becomes 5.
                MoveTo(static_cast<int32_t>(p), pos, pos - poolSize);
            }
        }
    }
    // The shorter list may have fallen below the number of entries needed for dragging.
    RefreshDragSwitch();
}

// Turns a position into an index in the data without headers by subtracting the headers before it.
// With headers at 0 and 6, position 7 gives 5 and position 3 gives 2.
int32_t InfiniteListPopulator::GetRealIndexForItem(int32_t position) const {
    if (sectionsIndices.empty() || sectionsIndices.front() >= position) return position;
    for (int32_t j = static_cast<int32_t>(sectionsIndices.size()) - 1; j >= 0; --j)
        if (sectionsIndices[static_cast<size_t>(j)] < position) return position - (j + 1);
    return position;
}

int32_t InfiniteListPopulator::GetJumpIndexForItem(int32_t dataIndex) const {
    if (sectionsIndices.empty() || sectionsIndices.front() >= dataIndex) return dataIndex;
    for (int32_t j = static_cast<int32_t>(sectionsIndices.size()) - 1; j >= 0; --j)
        if (sectionsIndices[static_cast<size_t>(j)] < dataIndex) return dataIndex + (j + 1);
    return dataIndex;
}

void InfiniteListPopulator::ItemIsPressed(int32_t itemDataIndex, bool isDown) {
    // Handlers run from a copy, so one that adds or removes handlers does not disturb this loop.
    const auto handlers = InfiniteItemIsPressedEvent;
    for (auto& h : handlers)
        if (h) h(GetRealIndexForItem(itemDataIndex), isDown);
}

// Rows report their position in dataList; handlers receive the index without headers.
void InfiniteListPopulator::ItemClicked(int32_t itemDataIndex) {
    const auto handlers = InfiniteItemIsClickedEvent;
    for (auto& h : handlers)
        if (h) h(GetRealIndexForItem(itemDataIndex));
}
