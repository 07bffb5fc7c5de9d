#pragma once
// What a guide step points at.
#include <string>

struct ArrowStruct {
    std::string mNameTarget;
    std::string mMsgName;  // always empty
};
