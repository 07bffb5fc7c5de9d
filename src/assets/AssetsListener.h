#pragma once
// What asset and scene loading tell the layers above: a scene's old objects are being
// cleared, a failed download is tried again. The gameplay managers and the screens sit
// above assets, so it speaks to them through this listener, which the application installs
// at start; with none installed nobody is told.
#include "engine/core/InstalledListener.h"

class AssetsListener : public engine::InstalledListener<AssetsListener> {
public:
    virtual ~AssetsListener() = default;

    // Before a new scene loads: the airport's logic lets go of the old scene's objects.
    virtual void OldSceneClearing() {}
    // The player chose to try a failed download again: its notice closes.
    virtual void DownloadRetried() {}
};
