// The answers of Game that the layers below the application ask for: built in the root's
// own library, so no layer below links the application's code.
#include "app/Game.h"

#include "model/PBViewUser.h"
#include "model/UserLookup.h"

bool Game::SkipAdv() const {
    if (!bIAPEnabled) return false;
    // Only screens ask, with a player record loaded; without one there is nothing bought.
    auto user = UserLookup::Current();
    return user && user->viewUser && user->viewUser->bSkipAdv;
}
