/*
 * Shares a few render textures among 3D rows by keeping slots 0 to maxRenderTextIdx on
 * neighbouring rows. InitData resets the state and builds the list, rows then register as they
 * start, and each hidden row that held a slot shifts the window by one.
 */
#include "gui/widgets/InfiniteItemWith3DMgr.h"

#include "gui/widgets/InfiniteItemWith3D.h"
#include "gui/widgets/InfiniteListPopulator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

void InfiniteItemWith3DMgr::ReadProps(const engine::PropertyBag& p) {
    maxRenderTextIdx = p.GetInt("maxRenderTextIdx", maxRenderTextIdx);
    if (p.Has("listPopulator")) listPopulator = p.Get<InfiniteListPopulator>("listPopulator");
}

void InfiniteItemWith3DMgr::InitData(const std::vector<int32_t>& ids) {
    currentRenderTextIdx = 0;
    // Emptied before the list builds new rows, because Register numbers rows by the size of items.
    items.clear();
    inDataList = ids;
    InfiniteListPopulator* list = listPopulator.Get();
    if (!list) return;
    list->actionType = InfiniteListPopulator::InitAcimationType::NONE;
    std::vector<engine::Variant> data(ids.begin(), ids.end());
    list->InitTableView(data, nullptr, 0, InfiniteListPopulator::InitAcimationType::NONE);
}

// Order of registration decides the character: the third row to start gets itemIdx 2 and
// inDataList[2]. A row beyond the ids keeps its default character.
void InfiniteItemWith3DMgr::Register(InfiniteItemWith3D* item) {
    item->itemIdx = static_cast<int32_t>(items.size());
    if (item->itemIdx < static_cast<int32_t>(inDataList.size()))
        item->characterID = inDataList[static_cast<size_t>(item->itemIdx)];
    item->gameObject()->SetName(item->gameObject()->name() + "_" + std::to_string(item->itemIdx));
    items.emplace_back(item);
    // The maximum is itself a valid slot, so 5 gives six rows slots 0 to 5 and the seventh gets
    // -1.
    if (currentRenderTextIdx > maxRenderTextIdx) {
        item->SetRenderTexIdx(-1);
    } else {
        item->SetRenderTexIdx(currentRenderTextIdx);
        ++currentRenderTextIdx;
    }
}

void InfiniteItemWith3DMgr::OnItemHidden(InfiniteItemWith3D* hidden) {
    const int32_t t = hidden->renderTexIdx;
    if (t < 0) return;
    const int32_t c = hidden->itemIdx, m = maxRenderTextIdx;
    if (t != 0) {
        // Left at the bottom: the window moves up by one.
        for (auto& h : items)
            if (InfiniteItemWith3D* it = h.Get(); it && it->renderTexIdx >= 0)
                it->SetRenderTexIdx(it->renderTexIdx + 1);
        for (auto& h : items)
            if (InfiniteItemWith3D* it = h.Get(); it && it->itemIdx == c - m - 1) it->SetRenderTexIdx(0);
    } else {
        // With a maximum of 5 and row 3 leaving from slot 0, rows 4 to 8 drop to slots 0 to 4 and
        // row 9 takes slot 5.
        for (auto& h : items)
            if (InfiniteItemWith3D* it = h.Get(); it && it->renderTexIdx > 0) it->SetRenderTexIdx(it->renderTexIdx - 1);
        for (auto& h : items)
            if (InfiniteItemWith3D* it = h.Get(); it && it->itemIdx == c + m + 1) it->SetRenderTexIdx(m);
    }
    hidden->SetRenderTexIdx(-1);
}
