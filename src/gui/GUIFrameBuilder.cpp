/*
 * Keeps the id-to-template map and builds frames; Build never reads that map. A build creates the
 * frame, passes ownership to the manager, then waits for the frame to work out its panel depth.
 * Without a manager, or with an id already registered, it ends before creating anything.
 */
#include "gui/GUIFrameBuilder.h"

#include "gui/GUIFrameMgr.h"

#include "engine/core/Log.h"

void GUIFrameBuilder::RegisterGuiAsset(int id, const std::string& asset) {
    if (assetDic.count(id)) {
        engine::Log::Error("duplicate id when RegisterGuiAsset, frame name: {}  asset name: {}", id, asset);
        return;
    }
    assetDic[id] = FrameGoInfo{asset};
}

const GUIFrameBuilder::FrameGoInfo* GUIFrameBuilder::GetGuiAssetInfo(int id) const {
    auto it = assetDic.find(id);
    if (it == assetDic.end()) {
        engine::Log::Warning("can not find GetGuiAssetInfo: {}", id);
        return nullptr;
    }
    // Map nodes don't move, so the pointer stays good while other ids are added, until this entry
    // is erased or Shutdown clears the map.
    return &it->second;
}

engine::Task<void> GUIFrameBuilder::Build(int id, std::function<std::unique_ptr<GUIFrame>()> make) {
    if (!mgr) co_return;
    if (mgr->IsRegister(id)) {
        engine::Log::Warning("duplicate create frame: {}", id);
        co_return;
    }
    GUIFrame* frame = nullptr;
    {
        auto made = make();
        // The raw pointer is taken before ownership moves and is used below only once Register has
        // accepted the frame. A null result from make is refused there too, so it is never
        // dereferenced.
        frame = made.get();
        if (!mgr->Register(std::move(made))) co_return;
    }
    co_await frame->CalculateInitialRootPanelDepth();
}
