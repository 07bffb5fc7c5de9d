#pragma once
// The city detail screen, as far as the company model calls it.
class CityDetailFrame {
public:
    static inline CityDetailFrame* Instance = nullptr;
    // Redraws the energy and the time to the next die.
    void RefreshEnergy() { ++energyRefreshes; }
    int energyRefreshes = 0;
};
