/*
 * Gives access to the player flags and the server address, both kept by the current engine rather
 * than in globals. Reads of the flags fall back to first values when no engine is current.
 */
#include "design/GameConfig.h"

#include "engine/core/Engine.h"
#include "engine/core/OwnedField.h"
#include "engine/core/Log.h"

const GameConfig::PlayerFlags& GameConfig::Flags() {
    // Static, so the returned reference stays valid after the call.
    static constexpr PlayerFlags kFirst{};
    const PlayerFlags* f = MutableFlags();
    return f ? *f : kFirst;
}

GameConfig::PlayerFlags* GameConfig::MutableFlags() { return engine::Engine::CurrentOwned<PlayerFlags>(); }

namespace {
struct ServerAddress {
    std::string url = ServerURLSetting::kDefault;
};
constexpr engine::OwnedField<&ServerAddress::url> kAddress{};
}  // namespace

bool ServerURLSetting::Set(const std::string& address) const {
    // A null slot means there is nowhere to keep the address, so the write is refused and logged.
    if (std::string* url = kAddress.slot()) {
        *url = address;
        return true;
    }
    engine::Log::Error("GameConfig: the game server address {} was set with no engine running; requests would go to {}",
                       address, kDefault);
    return false;
}

std::string ServerURLSetting::get() const { return kAddress.get(); }
