#pragma once
// The sprite of a reward type on the activity screens' entries; `pack`: the pack variant.
#include <string>

class RewardSprite {
public:
    static std::string Name(int type, bool pack) {
        switch (type) {
            case 0: return pack ? "moneyPack" : "money";
            case 1:
            case 3: return pack ? "diamondPack" : "diamond";
            case 4: return "trainbook1";
            case 5: return "trainbook2";
            case 6: return "steminaDrink";
            case 7: return "dice";
            case 8: return "remote";
            case 9: return "skipTicket";
            case 10: return "savetimecard";
            case 1001:
            case 1002: return "commersialTicket";
            case 1102: return "commersial2Lottery";
            default: return {};
        }
    }
};
