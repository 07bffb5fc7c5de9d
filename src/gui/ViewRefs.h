#pragma once
// What views read from their template's properties: lists of component and node
// references, and the labels whose template text is a text key.
#include "engine/core/Handle.h"
#include "engine/ui/PropertyBag.h"

#include <string_view>
#include <vector>

namespace engine {
class UILabel;
}

template <class T>
std::vector<engine::Handle<T>> RefList(const engine::PropertyBag& p, std::string_view key) {
    std::vector<engine::Handle<T>> out;
    const engine::PropertyValue* v = p.Raw(key);
    if (!v) return out;
    for (const auto& item : v->items)
        out.emplace_back(dynamic_cast<T*>(
            p.ResolveComponent(item, [](engine::Component* c) { return dynamic_cast<T*>(c) != nullptr; })));
    return out;
}

// A list of node references (a missing node reads as an empty handle).
inline std::vector<engine::Handle<engine::GameObject>> ObjectRefList(const engine::PropertyBag& p,
                                                                     std::string_view key) {
    std::vector<engine::Handle<engine::GameObject>> out;
    if (const engine::PropertyValue* v = p.Raw(key))
        for (const auto& item : v->items) out.emplace_back(p.ResolveObject(item));
    return out;
}

// Each label's text, a text key in the template, becomes its text in the current language.
void LocalizeLabels(const std::vector<engine::Handle<engine::UILabel>>& labels);
