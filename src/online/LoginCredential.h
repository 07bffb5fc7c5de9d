#pragma once
// The secret that claims this device's accounts at the game server: made once from
// the system's cryptographic source (never the game's seeded one, whose stream can
// be predicted), kept in the data folder's "credential" file beside the device id,
// and sent with every login. The server keeps only its hash; an account that has
// one is refused to a login without it. It never goes to the log, the report or
// the events file.
#include <string>

namespace engine {
class DataFolder;
class FileSystem;
}  // namespace engine

class LoginCredential {
public:
    // The folder's credential, made and kept when there is none or it is damaged
    // (a damaged one is moved to "credential.damaged"). Empty only when the system's
    // source fails; the login then goes without one, as an older game's does.
    static std::string LoadOrCreate(engine::FileSystem& fs, const engine::DataFolder& folder);
    static std::string Path(const engine::DataFolder& folder);
    // 64 lower-case hex digits.
    static bool IsValid(const std::string& text);

    // The credential the logins of this run send (empty: none). It is the current
    // engine's run's: with no engine current it reads empty and setting it keeps nothing.
    static const std::string& Current();
    static void SetCurrent(std::string credential);

    // The secret of the game server this run started in its own data folder (empty:
    // none, or a server elsewhere). Sent with each login to that server alone, it
    // proves the folder: an account whose credential file was lost or damaged takes
    // the new credential instead of refusing its own player.
    static const std::string& OwnerProof();
    static void SetOwnerProof(std::string proof);

    // Whether the run's last login was refused for want of the account's credential
    // (a later login that succeeds clears it).
    static bool Refused();
    static void NoteRefused(bool refused);
};
