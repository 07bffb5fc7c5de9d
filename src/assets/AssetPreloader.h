#pragma once
// A preloading component: loads every template its keys stand for and keeps them by address.
// Nothing in the game runs it.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class Prefab;
}

class AssetPreloader : public engine::Component {
public:
    void Start() override {}
    // The preload routine: every location of the keys, loaded as one group, then `Done`.
    engine::Routine LoadAndAssociateResultWithKey1(std::vector<std::string> keys);

    // What the preloads of the scene keep, shared by every preloader: kept by the
    // current engine, so the templates go with it. Null with no engine current.
    struct Loaded {
        bool Done = false;
        std::map<std::string, std::shared_ptr<engine::Prefab>> objDic;
    };
    static Loaded* Kept();

    template <class T>
    static std::shared_ptr<T> GetRes(const std::string& address) {
        if constexpr (std::is_same_v<T, engine::Prefab>) {
            const Loaded* kept = Kept();
            if (!kept) return nullptr;
            auto it = kept->objDic.find(address);
            return it == kept->objDic.end() ? nullptr : it->second;
        } else {
            return nullptr;
        }
    }
    std::vector<std::string> keys{"Prefab/airPlane"};
    // Raised by nothing.
    std::function<void()> Ready;
};
