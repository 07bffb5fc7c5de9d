#pragma once
// A statistics helper without state or operations; nothing uses it.
class StaticsUtil {
public:
    static const StaticsUtil& GetInstance() {
        static const StaticsUtil instance{};
        return instance;
    }
};
