#pragma once
// Component types made by name (templates name their components). Filled by
// explicit Register...Types() calls at start-up, never by static initialisers.
#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static TypeRegistry& Components();

    // False when the name is taken; the first registration stays.
    bool Register(const std::string& name, Factory factory);
    template <class T>
    bool Register(const std::string& name) {
        return Register(name, [] {
            auto c = std::make_unique<T>();
            c->steps_ = Component::StepsOf<T>();
            return c;
        });
    }
    bool Has(const std::string& name) const { return factories_.count(name) != 0; }
    // Null for an unknown name.
    std::unique_ptr<Component> Create(const std::string& name) const;
    std::vector<std::string> Names() const;
    // Forgets every registration: a process that runs several games in turn starts each from none.
    void Clear() { factories_.clear(); }

private:
    std::map<std::string, Factory> factories_;
};

// The engine's own component types.
void RegisterEngineTypes();

}  // namespace engine
