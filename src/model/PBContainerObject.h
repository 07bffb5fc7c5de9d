#pragma once
// An airport object: its type, level (or gate number), child part levels and served routes.
#include "engine/core/Containers.h"

#include <cstdint>
#include <memory>

struct PBContainerObject {
    static constexpr const char* kTypeName = "PBContainerObject";

    int32_t type = 0;
    int32_t level = 0;
    engine::Dict<int32_t, int32_t> children;
    engine::List<int32_t> paramList;

    template <class A>
    void Fields(A& a) {
        a("type", type);
        a("level", level);
        a("children", children);
        a("paramList", paramList);
    }

    static std::shared_ptr<PBContainerObject> New() { return std::make_shared<PBContainerObject>(); }
};
