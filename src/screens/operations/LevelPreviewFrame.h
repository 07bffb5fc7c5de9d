#pragma once
// The company-level screen, as far as the company model calls it.
class LevelPreviewFrame {
public:
    // The screen shows a level-up rather than a preview.
    static inline bool bUpgrading = false;
    static void ResetPage() { ++pageResets; }
    static inline int pageResets = 0;
};
