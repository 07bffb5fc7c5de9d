#pragma once
// The read-only store of the design data, filled once at boot.
class GameDesignHolder {
public:
    GameDesignHolder();
};
