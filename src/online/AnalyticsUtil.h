#pragma once
// The analytics wrapper.
class AnalyticsUtil {
public:
    static void Start() { started = true; }
    static bool IsStarted() { return started; }
    static inline bool started = false;
};
