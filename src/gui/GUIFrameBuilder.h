#pragma once
// The template registry (frame id to template path) and the builder of frames.
#include "gui/GUIFrame.h"

#include "engine/core/Task.h"

#include <map>
#include <memory>
#include <string>

class GUIFrameMgr;

class GUIFrameBuilder {
public:
    struct FrameGoInfo {
        std::string asset;
    };
    using LoadFinishCallback = std::function<void(const std::string& name, int id)>;

    explicit GUIFrameBuilder(GUIFrameMgr* mgr) : mgr(mgr) {}

    void Start() {}
    void Shutdown() { assetDic.clear(); }
    // The first registration of an id stays.
    void RegisterGuiAsset(int id, const std::string& asset);
    // Null, with a warning, for an id without a template.
    const FrameGoInfo* GetGuiAssetInfo(int id) const;
    void TransformLanguage(engine::GameObject*) {}

    // Creates the frame, registers it and loads its template into the cache.
    template <class T>
    engine::Task<void> BuildGuiFrame(int id) {
        return Build(id, [id] { return std::unique_ptr<GUIFrame>(new T(id)); });
    }
    engine::Task<void> Build(int id, std::function<std::unique_ptr<GUIFrame>()> make);

    std::map<int, FrameGoInfo> assetDic;
    static inline const std::string i18nPrefix = "i#";

private:
    GUIFrameMgr* mgr;
};
