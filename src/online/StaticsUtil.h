#pragma once
// A statistics helper without state or operations; nothing uses it.
class StaticsUtil {
public:
    static StaticsUtil& GetInstance() {
        static StaticsUtil instance;
        return instance;
    }
};
