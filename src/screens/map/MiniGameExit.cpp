/*
 * Closes a frame by its id and then, if the market and the player's level allow it, asks AdsMgr
 * for an interstitial.
 */
#include "screens/map/MiniGameExit.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameMgr.h"
#include "model/UserLookup.h"
#include "online/AdsMgr.h"

void MiniGameExit::CloseWithInterstitial(int frameId) {
    Game* g = App::Game();
    GUIFrameMgr* frames = g ? g->GUIFrameMgr() : nullptr;
    GUIFrame* frame = frames ? frames->GetFrame(frameId) : nullptr;
    // A frame that is already closed stops here, so a repeated call brings no second ad.
    if (!frame || !frame->IsActive()) return;
    frames->DeActive(frameId);
    auto user = UserLookup::Current();
    if (StringResMgr::Current().IsTier3Market() && user && user->GetPlayerLevel4FunctionalityOpen() > 3 &&
        AdsMgr::instance)
        AdsMgr::instance->TryShowInterstitialAd();
}
