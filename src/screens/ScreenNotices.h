#pragma once
// The screens' side of the rules' change notices: one listener for as long as the game's
// hooks are installed, handing each notice to every screen class in a fixed order. Each
// screen decides itself whether it shows that data (open, built) and what to redraw.
#include "model/ChangeNotices.h"

[[nodiscard]] ChangeNotices::Subscription FollowChangesOnScreens();
// Open, or queued for opening, in the game's frame manager.
bool ScreenShown(int frameId);
