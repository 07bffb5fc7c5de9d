#include "online/GoogleAuthMgr.h"

#include "online/JavaBridge.h"

void GoogleAuthMgr::SignInWithGoogle() { JavaBridge::Send("callGoogleLogin", {{"id", "0"}}); }
