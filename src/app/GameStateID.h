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

    // The constant's name ("ST_BUILDING"), or "" for a number that names no state.
    static const char* Name(int id) {
        switch (id) {
            case ST_BOOT: return "ST_BOOT";
            case ST_LOADING: return "ST_LOADING";
            case ST_LOGIN: return "ST_LOGIN";
            case ST_DOWNLOAD: return "ST_DOWNLOAD";
            case ST_BUILDING: return "ST_BUILDING";
            case ST_BATTLE: return "ST_BATTLE";
            case ST_MAP: return "ST_MAP";
            case ST_SWITCHING: return "ST_SWITCHING";
            default: return "";
        }
    }
};
