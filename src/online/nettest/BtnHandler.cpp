/*
 * Passes a click straight on to the Android side as a static call.
 */
#include "online/nettest/BtnHandler.h"

#include "platform/AndroidSide.h"

void BtnHandler::OnClick() { platform::AndroidSide::Shared().CallStatic("loadMap", {}); }
