#pragma once
// On a pooled list's panel: hands a sliding window of render-texture slots
// (avatars) to the 3D rows as they scroll.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <vector>

class InfiniteItemWith3D;
class InfiniteListPopulator;

class InfiniteItemWith3DMgr : public engine::Component {
public:
    int32_t maxRenderTextIdx = 5;
    std::vector<engine::Handle<InfiniteItemWith3D>> items;
    engine::Handle<InfiniteListPopulator> listPopulator;
    std::vector<int32_t> inDataList;
    int32_t currentRenderTextIdx = 0;

    void InitData(const std::vector<int32_t>& ids);
    // A 3D row has started: takes its character and its first slot.
    void Register(InfiniteItemWith3D* item);
    // A row with a slot has become hidden: the window of slots moves by one.
    void OnItemHidden(InfiniteItemWith3D* item);

    void ReadProps(const engine::PropertyBag& p) override;
};
