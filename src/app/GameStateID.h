#pragma once
// The ids of the game states. There is no state 8 or 9.
class GameStateID {
public:
    static constexpr int ST_BOOT = 1;
    static constexpr int ST_LOADING = 2;
    static constexpr int ST_LOGIN = 3;
    static constexpr int ST_DOWNLOAD = 4;
    static constexpr int ST_BUILDING = 5;
    static constexpr int ST_BATTLE = 6;
    static constexpr int ST_MAP = 7;
    static constexpr int ST_SWITCHING = 10;
};
