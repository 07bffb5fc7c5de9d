#pragma once
// The one read-only store of all design data for the run.
#include <cstdint>

class GameDesignHolder {
public:
    GameDesignHolder();
};
