/*
 * Keeps the reported id in a record reached through the current engine; a read before the first
 * report gives an empty string, the same as with no engine.
 */
#include "online/GoogleAuthMgr.h"

#include "online/JavaBridge.h"

#include "engine/core/Engine.h"

namespace {
struct GoogleIdentity {
    std::string uid;
};
}  // namespace

void GoogleAuthMgr::LoginStatus(const std::string& openId) {
    if (GoogleIdentity* g = engine::Engine::CurrentOwned<GoogleIdentity>()) g->uid = openId;
}

const std::string& GoogleAuthMgr::UID() {
    static const std::string kNone;
    const GoogleIdentity* g = engine::Engine::CurrentFound<GoogleIdentity>();
    return g ? g->uid : kNone;
}

void GoogleAuthMgr::SignInWithGoogle() { JavaBridge::Send("callGoogleLogin", {{"id", "0"}}); }
