#pragma once
// Two colour codes of the label text: a name's colour and the end of a colour.
class GameConstant {
public:
    static constexpr const char* nameBBCode = "[ed8732]";
    static constexpr const char* endBBCode = "[-]";
};
