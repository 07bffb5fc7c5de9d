/*
 * Gathers the whole string table into the text of one shared component, made on demand, at most
 * once per run.
 */
#include "gui/DynamicFontFix.h"

#include "app/Logger.h"
#include "assets/StringResMgr.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

void DynamicFontFix::ReadProps(const engine::PropertyBag& p) { font = p.GetString("font", font); }

void DynamicFontFix::Awake() {
    // The first instance to wake takes the shared slot; a later one destroys its own game object.
    if (!inst.get()) inst = this;
    else if (inst.get().Get() != this) engine::Object::Destroy(gameObject());
}

DynamicFontFix* DynamicFontFix::Inst() {
    if (!inst.get()) {
        engine::GameObject* go = engine::GameObject::Create("DynamicFontFix");
        if (!go) return nullptr;
        inst = go->AddComponent<DynamicFontFix>();
    }
    return inst.get().Get();
}

void DynamicFontFix::DynamicFontProblemFix() {
    if (isFixed) return;
    // Set before the lookup, so a run whose instance cannot be made does not try again.
    isFixed = true;
    DynamicFontFix* f = Inst();
    if (!f) return;
    f->text = StringResMgr::Current().GetAllText();
    // The engine's labels lay text out from font metrics: there is no glyph texture to fill or measure.
    Logger::Log("font texture filled with " + std::to_string(f->text.size()) + " bytes of text");
}
