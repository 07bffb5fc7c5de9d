#pragma once
// The settings screen, as far as the platform bridge calls it. Until the
// screen exists each call is counted.
class SettingFrame {
public:
    static void OnLogout() { ++logouts; }
    static void OnBindSuccess() { ++bindSuccesses; }
    static inline int logouts = 0;
    static inline int bindSuccesses = 0;
};
