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

    enum class State {
        Game,  // the application and its game exist
        IAPEnabled,
        SkipAdv,  // the player skips adverts (false while purchases are disabled)
        Sound,  // the sound control exists
        SoundOn,
        MusicOn,
    };
    // The defaults: nothing exists, and the sound and music switches are on.
    virtual bool Is(State state) { return state == State::SoundOn || state == State::MusicOn; }
    // The sound and music switches.
    virtual void Switch(State which, bool on) {}
    // The game's data systems (Game.dataControl), or null.
    virtual DataSysMgr* DataMgr() { return nullptr; }
    // The application's clock, or null.
    virtual Clock* TimeClock() { return nullptr; }
    // The application's string table, or null (the rules then read the current table).
    virtual StringResMgr* Strings() { return nullptr; }
    virtual int32_t CurrentSaveSlot() { return 0; }
    // The id of the active game state, 0 without one.
    virtual int32_t ActiveStateId() { return 0; }
    // The offline-benefits dialog waits until the airport is shown.
    virtual void SetPendingShowOfflineBenefits(bool pending) {}
    // Plays a clip once at full volume.
    virtual void PlaySound(const std::string& name) {}

    bool HasGame() { return Is(State::Game); }
    bool IsIAPEnabled() { return Is(State::IAPEnabled); }
    bool SkipAdv() { return Is(State::SkipAdv); }
    bool HasSound() { return Is(State::Sound); }
    bool SoundEnable() { return Is(State::SoundOn); }
    void SoundEnable(bool enable) { Switch(State::SoundOn, enable); }
    bool MusicEnable() { return Is(State::MusicOn); }
    void MusicEnable(bool enable) { Switch(State::MusicOn, enable); }
};
