/*
 * Declares the manager that owns the poster row's shared state: the shown index, the slot count
 * and the auto-move switch that movers read. Start publishes it through Instance and the
 * destructor withdraws it.
 */
#pragma once
// A carousel of animated posters on a horizontal scroll view, one template
// per poster type, with a row of page indicators.
#include "gui/GuiInstances.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

#include <string>
#include <vector>

namespace engine {
class UIGrid;
class UISprite;
}  // namespace engine
class UIScrollViewAutoMove;

class UIPosterMgr : public engine::Component {
public:
    static constexpr engine::OwnedField<&GuiInstances::uIPosterMgr> Instance{};
    int32_t contentWidth = 0;
    engine::Handle<engine::UIGrid> indicatorGrid;
    // Written by the movers, not by this class: the one resting at x = 0 stores its idx here.
    int32_t currentPosterIdx = 0;
    int32_t posterCount = 0;
    std::vector<engine::Handle<UIScrollViewAutoMove>> posters;
    // Parallel to posters: entry i marks the poster in entry i.
    std::vector<engine::Handle<engine::UISprite>> indicators;
    bool bAutoMove = true;

    ~UIPosterMgr() override;
    int32_t PosterCount() const { return posterCount; }
    // Strings are taken by value because the coroutine outlives the caller's arguments while it
    // waits for the load.
    engine::Task<void> AddPoster(int32_t type, std::string info, std::string msgName, int32_t msgData);
    engine::Task<void> CreateIndicators();
    void MoveForward();
    void MoveBackward();
    void MoveAtOnce();
    void RefreshIndicators();
    void Move2Poster(int32_t destType);

    void Start() override { Instance = this; }
    void ReadProps(const engine::PropertyBag& p) override;
};
