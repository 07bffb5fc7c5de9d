#pragma once
// A long list shown by a fixed pool of row objects inside a clipped scroll
// view: rows that scroll out of sight move to the other end of the pool and
// take the data of their new position. Headers ("sections") may be
// interleaved; the grid's per-line count gives the columns.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Variant.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class UIGrid;
class UIScrollView;
}  // namespace engine

inline constexpr const char* listItemTag = "listItem";
inline constexpr const char* listSectionTag = "listSection";

class InfiniteListPopulator : public engine::Component {
public:
    enum class InitAcimationType { NONE = 0, UP = 1, DOWN = 2 };

    std::vector<std::function<void(int32_t, bool)>> InfiniteItemIsPressedEvent;
    std::vector<std::function<void(int32_t)>> InfiniteItemIsClickedEvent;

    bool enableLog = true;
    std::string itemPrefab;  // template of a row (tag "listItem")
    std::string sectionPrefab;  // template of a header (tag "listSection")
    engine::Handle<engine::UIGrid> grid;
    engine::Handle<engine::UIScrollView> draggablePanel;
    float cellHeight = 94.0f;
    int32_t poolSize = 6;
    std::vector<engine::Handle<engine::GameObject>> itemsPool;
    int32_t extraBuffer = 12;
    int32_t startIndex = 0;
    std::map<int32_t, int32_t> dataTracker;  // position -> pool index
    float showingSize = 0.0f;
    float dragY = 0.0f;
    std::vector<engine::Variant> originalData;
    std::vector<engine::Variant> dataList;  // with an empty entry at each header position
    int32_t numberOfSections = 0;
    std::vector<int32_t> sectionsIndices;
    InitAcimationType actionType = InitAcimationType::NONE;
    bool isUpdatingList = false;

    InfiniteListPopulator();

    void InitTableView(const std::vector<engine::Variant>& inDataList, const std::vector<int32_t>* inSectionsIndices,
                       int32_t inStartIndex, InitAcimationType type = InitAcimationType::NONE);
    void RefreshTableView();
    void SetStartIndex(int32_t dataIndex) { startIndex = GetJumpIndexForItem(dataIndex); }
    void SetOriginalData(const std::vector<engine::Variant>& list) { originalData = list; }
    void SetSectionIndices(const std::vector<int32_t>& list) {
        sectionsIndices = list;
        numberOfSections = static_cast<int32_t>(list.size());
    }
    int32_t GetdataListCount() const { return static_cast<int32_t>(dataList.size()); }
    const std::vector<engine::Variant>& GetDataList() const { return dataList; }
    int32_t GetIndexOfObj(const engine::Variant& value) const;
    void UpdateDataList(const engine::Variant& value, int32_t position);
    void UpdateDataList(const std::vector<engine::Variant>& list) { dataList = list; }
    void UpdateItemInfo(int32_t position);
    void RemoveItemData(int32_t position);
    void RemoveItemData(const engine::Variant& value);
    int32_t GetRealIndexForItem(int32_t position) const;
    int32_t GetJumpIndexForItem(int32_t dataIndex) const;
    std::string GetTitleForSection(int32_t i) const { return "Section " + std::to_string(i); }
    void RepositionList();

    // Each pool object tests its visibility (once a frame, whoever asks first);
    // those that have become hidden start the recycling around them.
    void UpdateVisibility();
    // Recycles around the object in a pool slot that has become hidden.
    engine::Routine ItemIsInvisible(int32_t itemNumber);
    void ItemIsPressed(int32_t itemDataIndex, bool isDown);
    void ItemClicked(int32_t itemDataIndex);

    // The pool object showing a position (null when none does).
    engine::GameObject* ObjectAt(int32_t position) const;
    // The last visibility its object saw (false without one).
    bool IsVisibleAt(int32_t position) const;
    int32_t columns() const;
    float clipHeight() const;

    void Start() override;
    void ReadProps(const engine::PropertyBag& p) override;

private:
    void InitPool();
    void SetupRow(engine::GameObject* go, int32_t position);
    void SetupSection(int32_t poolIndex, int32_t position, const engine::Vector3* localPos);
    void MoveTo(int32_t poolIndex, int32_t oldPos, int32_t newPos);
    void RefreshDragSwitch();
    void SyncVisibility();
    int64_t visibilityFrame_ = -1;
    bool IsSection(int32_t position) const;
    int32_t SectionOrdinal(int32_t position) const;
    void Deliver(engine::GameObject* go, const engine::Variant& data);
};
