#pragma once
// The game's hook sets for the rules: dialogs, toasts and effects through the UI services,
// the shared widgets' refreshes on the rules' change notices, events through the analytics and attribution
// services, the server, bridge, adverts, store and login through the online services, and
// the airport scene and world map, and the newbie guide.
// The application installs them at its start.
#include <memory>

class AppHooks;

void InstallGameRulesHooks();
// The silent sets again, and the shared widgets no longer follow the notices.
void UninstallGameRulesHooks();
// What the rules read of the application: its data systems, clock, strings, sound and state.
std::shared_ptr<AppHooks> MakeGameAppHooks();
