#pragma once
// What the rules read of the application that runs them: its player data, clock, string
// table, sound, save slot and state. The application installs its set when it is created
// and removes it when it goes; the defaults stand for no application at all, the answers
// the rules always gave while none existed.
#include <cstdint>
#include <string>

class Clock;
class DataSysMgr;
class StringResMgr;

class AppHooks {
public:
    virtual ~AppHooks() = default;

    // The application and its game exist.
    virtual bool HasGame() { return false; }
    // The game's data systems (Game.dataControl), or null.
    virtual DataSysMgr* DataMgr() { return nullptr; }
    // The application's clock, or null.
    virtual Clock* TimeClock() { return nullptr; }
    // The application's string table, or null (the rules then read the current table).
    virtual StringResMgr* Strings() { return nullptr; }
    virtual int32_t CurrentSaveSlot() { return 0; }
    // The id of the active game state, 0 without one.
    virtual int32_t ActiveStateId() { return 0; }
    virtual bool IsIAPEnabled() { return false; }
    // The player skips adverts (false while purchases are disabled).
    virtual bool SkipAdv() { return false; }
    // The offline-benefits dialog waits until the airport is shown.
    virtual void SetPendingShowOfflineBenefits(bool pending) {}

    // The sound control exists; its plays and its two switches.
    virtual bool HasSound() { return false; }
    // Plays a clip once at full volume.
    virtual void PlaySound(const std::string& name) {}
    virtual bool SoundEnable() { return true; }
    virtual void SoundEnable(bool enable) {}
    virtual bool MusicEnable() { return true; }
    virtual void MusicEnable(bool enable) {}
};
