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

    template <class T>
    static std::shared_ptr<T> GetRes(const std::string& address) {
        if constexpr (std::is_same_v<T, engine::Prefab>) {
            auto it = objDic.find(address);
            return it == objDic.end() ? nullptr : it->second;
        } else {
            return nullptr;
        }
    }

    static inline bool Done = false;
    static inline std::map<std::string, std::shared_ptr<engine::Prefab>> objDic;
    std::vector<std::string> keys{"Prefab/airPlane"};
    // Raised by nothing.
    std::function<void()> Ready;
};
