#pragma once
// The message every sender uses: a name and an optional payload.
#include "gui/GUIMsg.h"

#include <cstdint>
#include <string>

class QuickParamMsg : public GUIMsg {
public:
    explicit QuickParamMsg(std::string_view name) : GUIMsg(name) {}

    int32_t _int = 0;
    int64_t _long = 0;
    float _float = 0.0f;
    std::string _string;
    bool _bool = false;
};
