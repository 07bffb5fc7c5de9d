#pragma once
// An analytics component the game carries but does not use.
#include "engine/core/Component.h"
#include "engine/core/OwnedField.h"

#include <map>
#include <string>

class UMeng : public engine::Component {
public:
    void Start() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    static UMeng* getInstance() { return instance; }
    void OnEventObj(const std::string& /*eventId*/, const std::map<std::string, std::string>& /*dictionary*/) {}
    static constexpr engine::ScopedCurrent<UMeng> instance{};
};
