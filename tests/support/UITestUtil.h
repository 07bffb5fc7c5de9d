#pragma once
// What a player sees of the UI services, read from the widget tree under
// "UI Root", and taps on it through the UI camera.
#include "gui/Adv2CoinWrapper.h"
#include "gui/GameDialogWrapper.h"
#include "gui/OfflineBenefitsWrapper.h"
#include "gui/GuiTypes.h"
#include "gui/ScrollScreen.h"
#include "gui/ScrollScreenMsg.h"
#include "gui/ToastView.h"
#include "gui/UIUtil.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fs/FileSystem.h"
#include "engine/ui/RegisterUITypes.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>
#include "support/SourcePaths.h"

namespace UITestUtil {

inline engine::GameObject* UIRootObject() {
    return engine::Engine::Current() ? engine::GameObject::FindInScene("UI Root") : nullptr;
}

// A "UI Root" on a 1080 x 1920 screen, made when the scene has none, with the
// component types the services' templates name.
inline engine::GameObject* EnsureUIRoot() {
    engine::RegisterUITypes();
    RegisterGuiTypes();
    if (engine::GameObject* r = UIRootObject()) return r;
    engine::UIRoot::SetScreenSize(1080, 1920);
    engine::GameObject* r = engine::GameObject::Create("UI Root");
    if (!r) return nullptr;
    r->AddComponent<engine::UIRoot>()->manualHeight = 1920;
    engine::GameObject::DontDestroyOnLoad(r);
    return r;
}

// The dialogs open under "UI Root" and not closing, by template name, oldest first.
inline std::vector<GameDialogWrapper*> OpenDialogViews() {
    std::vector<GameDialogWrapper*> out;
    engine::GameObject* root = UIRootObject();
    if (!root) return out;
    for (int32_t i = 0; i < root->childCount(); ++i) {
        engine::GameObject* c = root->GetChild(i);
        auto* v = c ? c->GetComponent<GameDialogWrapper>() : nullptr;
        if (v && !v->bClosing && c->activeSelf()) out.push_back(v);
    }
    return out;
}
inline std::vector<std::string> OpenDialogs() { return UIUtil::OpenDialogNames(); }
inline int CountOpen(const std::string& name) {
    int n = 0;
    for (auto* v : OpenDialogViews()) n += v->kindName == name;
    return n;
}
// The newest open dialog of a template, or null.
inline GameDialogWrapper* Dialog(const std::string& name) {
    GameDialogWrapper* found = nullptr;
    for (auto* v : OpenDialogViews())
        if (v->kindName == name) found = v;
    return found;
}
// A label of an open dialog ("bg/msg", "bg/caption", "bg/coin", "bg/btnConfirm/Label", ...).
inline std::string DialogText(const std::string& name, const std::string& path = "bg/msg") {
    GameDialogWrapper* v = Dialog(name);
    return v ? v->Text(path) : std::string();
}
// Taps a child of the newest open dialog of a template through the UI camera; what was hit.
// A dialog's active descendant of a name, depth first (buttons may sit inside a button group).
inline engine::GameObject* FindActiveNamed(engine::GameObject* go, const std::string& name) {
    for (int32_t i = 0; go && i < go->childCount(); ++i) {
        engine::GameObject* c = go->GetChild(i);
        if (!c || !c->activeSelf()) continue;
        if (c->name() == name) return c;
        if (engine::GameObject* found = FindActiveNamed(c, name)) return found;
    }
    return nullptr;
}
inline engine::GameObject* TapDialog(const std::string& name, const std::string& child) {
    GameDialogWrapper* v = Dialog(name);
    if (!v) return nullptr;
    engine::GameObject* target = v->gameObject()->Find(child);
    if (!target) target = FindActiveNamed(v->gameObject(), child.substr(child.rfind('/') + 1));
    return target ? engine::UICamera::TapObject(target) : nullptr;
}
// An advert offer learns that an advert can be played (as when one has loaded).
inline void MarkAdvertReady(const std::string& name) {
    if (auto* v = dynamic_cast<Adv2CoinWrapper*>(Dialog(name))) v->bAdLoaed = true;
    if (auto* v = dynamic_cast<OfflineBenefitsWrapper*>(Dialog(name))) v->bAdLoaed = true;
}
inline engine::GameObject* Confirm(const std::string& name) { return TapDialog(name, "bg/btnConfirm"); }
inline engine::GameObject* Cancel(const std::string& name) { return TapDialog(name, "bg/btnCancel"); }

// The common family (common, cost and maid dialogs) shares one slot.
inline std::string OpenCommonDialog() {
    for (const char* n : {"commonDlg", "commonCostDlg", "maidDlg"})
        if (Dialog(n)) return n;
    return "";
}
inline bool CommonDialogOpen() { return !OpenCommonDialog().empty(); }
inline engine::GameObject* ConfirmCommon() { return Confirm(OpenCommonDialog()); }
inline engine::GameObject* CancelCommon() { return Cancel(OpenCommonDialog()); }

// The texts of the toasts under "UI Root" that the frame has not yet removed, oldest first.
inline std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    engine::GameObject* root = UIRootObject();
    if (!root) return out;
    for (int32_t i = 0; i < root->childCount(); ++i) {
        engine::GameObject* c = root->GetChild(i);
        if (auto* t = c ? c->GetComponent<ToastView>() : nullptr)
            out.push_back(t->MessageLabel ? t->MessageLabel->text() : "");
    }
    return out;
}
// Objects under "UI Root" whose name starts with `prefix` ("networking(Clone)", ...).
inline int CountUnderRoot(const std::string& prefix, bool activeOnly = true) {
    int n = 0;
    engine::GameObject* root = UIRootObject();
    if (!root) return 0;
    for (int32_t i = 0; i < root->childCount(); ++i) {
        engine::GameObject* c = root->GetChild(i);
        if (c && c->name().rfind(prefix, 0) == 0 && (!activeOnly || c->activeSelf())) ++n;
    }
    return n;
}
inline bool NetworkingShown() { return CountUnderRoot("networking(Clone)") > 0; }

// The marquee's notices, in order.
inline std::vector<std::string> ScrollMessages() {
    std::vector<std::string> out;
    if (ScrollScreen* s = ScrollScreen::Instance())
        for (auto& m : s->msgList)
            if (m) out.push_back(m->Text());
    return out;
}

// Destroys everything under "UI Root" at once (between cases of a test).
inline void ClearUIRoot() {
    engine::GameObject* root = UIRootObject();
    if (!root) return;
    while (root->childCount() > 0) engine::Object::DestroyImmediate(root->GetChild(root->childCount() - 1));
}

// Copies templates of the shipped content folder into a test's in-memory folder `root`.
inline void CopyContent(engine::MemoryFileSystem& fs, const std::string& root,
                        std::initializer_list<const char*> paths) {
    for (const char* t : paths) {
        std::ifstream in(std::string(AIRLINE_CONTENT_DIR) + "/" + t + ".json");
        std::stringstream text;
        text << in.rdbuf();
        const std::string file = root + "/" + t + ".json";
        fs.CreateDirectories(file.substr(0, file.rfind('/')));
        fs.WriteAll(file, text.str());
    }
}

// A clean UI between the cases of a test: the tree under "UI Root" and the services' state.
inline void ResetUI() {
    ClearUIRoot();
    UIUtil::ResetState();
}

}  // namespace UITestUtil
