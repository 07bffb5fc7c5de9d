#pragma once
// Screen ids.
#include <cstdint>

class GUIFrameID {
public:
    static constexpr int32_t loginFrame = 1;
    static constexpr int32_t LoadingFrame = 2;
    static constexpr int32_t MsgBoxFrame = 3;
    static constexpr int32_t MainUIFrame = 10;
    static constexpr int32_t SettingsUIFrame = 11;
    static constexpr int32_t ShopUIFrame = 12;
    static constexpr int32_t ShopManaFrame = 13;
    static constexpr int32_t RouteFrame = 20;
    static constexpr int32_t RouteDetailFrame = 21;
    static constexpr int32_t StaffFrame = 30;
    static constexpr int32_t MapFrame = 40;
    static constexpr int32_t TaskFrame = 50;
    static constexpr int32_t CityDetailFrame = 41;
    static constexpr int32_t LevelPreviewFrame = 60;
    static constexpr int32_t BattleUIFrame = 70;
    static constexpr int32_t ResBar = 80;
};
