#pragma once
// What the company records (routes, flights, crew) reach of the application
// around them: the player data service, the world clock, texts and the save
// slot. Each answer has a safe default while the application does not exist.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

class DataSysUser;
class Clock;

class ModelContext {
public:
    // Data system 10, or null.
    static DataSysUser* User();
    // The game clock, or null.
    static Clock* TimeClock();
    // Clock.Now in date-time ticks.
    static int64_t NowTicks();
    static int32_t WorldHour();
    static int32_t WorldMinute();
    static int32_t WorldDay();
    static int32_t CurrentSaveSlot();
    static std::string Text(const std::string& key);
    // Replaces "{0}", "{1}", ... with the arguments in order.
    static std::string Format(std::string text, std::initializer_list<std::string> args);
    static void SaveUser();
};
