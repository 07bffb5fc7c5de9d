#include "online/LoginCredential.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"
#include "protocol/SecureToken.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>

namespace {
struct RunCredential {
    std::string credential;
    std::string ownerProof;
    bool refused = false;
};
constexpr size_t kBytes = 32;

// Makes the file the atomic write fills as readable by its owner only, before a
// byte of the secret is in it: the write truncates it and keeps its mode, so no
// moment leaves the secret open to other users.
void MakeOwnerOnlyFile(const std::string& path) {
    ::unlink(path.c_str());  // a stale one may carry a wider mode
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}
}  // namespace

std::string LoginCredential::Path(const engine::DataFolder& folder) {
    std::string root = folder.root();
    if (!root.empty() && root.back() != '/') root += '/';
    return root + "credential";
}

bool LoginCredential::IsValid(const std::string& text) {
    if (text.size() != kBytes * 2) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string LoginCredential::LoadOrCreate(engine::FileSystem& fs, const engine::DataFolder& folder) {
    const std::string path = Path(folder);
    // A folder in the credential's place is as damaged as a file that holds no credential.
    if (fs.Exists(path) || fs.DirectoryExists(path)) {
        std::string text;
        if (fs.ReadAll(path, text)) {
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
            if (IsValid(text)) return text;
        }
        // Moved, not copied: a folder in its place would otherwise block the new file too.
        if (const std::string aside = fs.MoveAside(path); !aside.empty())
            engine::Log::Error("login: the credential file {} is damaged; kept as {} and a new one made", path, aside);
        else
            engine::Log::Error("login: the credential file {} is damaged and cannot be set aside; a new one is made",
                               path);
    }
    const std::string made = protocol::SecureToken::NewHex(kBytes);
    if (made.empty()) {
        engine::Log::Error("login: the system's random source failed; no credential is sent");
        return {};
    }
    if (!fs.DirectoryExists(folder.root())) fs.CreateDirectories(folder.root());
    const bool onDisk = dynamic_cast<engine::DiskFileSystem*>(&fs) != nullptr;
    if (onDisk) MakeOwnerOnlyFile(path + ".tmp");
    if (!fs.WriteAtomic(path, made + "\n", true)) {
        engine::Log::Error("login: cannot keep the new credential in {}; it holds for this run only", path);
        return made;
    }
    // Also for a credential file an older version left with a wider mode.
    if (onDisk) {
        std::error_code ec;
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, ec);
    }
    return made;
}

const std::string& LoginCredential::Current() {
    static const std::string kNone;
    const RunCredential* c = engine::Engine::CurrentFound<RunCredential>();
    return c ? c->credential : kNone;
}

void LoginCredential::SetCurrent(std::string credential) {
    if (RunCredential* c = engine::Engine::CurrentOwned<RunCredential>()) c->credential = std::move(credential);
}

const std::string& LoginCredential::OwnerProof() {
    static const std::string kNone;
    const RunCredential* c = engine::Engine::CurrentFound<RunCredential>();
    return c ? c->ownerProof : kNone;
}

void LoginCredential::SetOwnerProof(std::string proof) {
    if (RunCredential* c = engine::Engine::CurrentOwned<RunCredential>()) c->ownerProof = std::move(proof);
}

bool LoginCredential::Refused() {
    const RunCredential* c = engine::Engine::CurrentFound<RunCredential>();
    return c && c->refused;
}

void LoginCredential::NoteRefused(bool refused) {
    if (RunCredential* c = engine::Engine::CurrentOwned<RunCredential>()) c->refused = refused;
}
