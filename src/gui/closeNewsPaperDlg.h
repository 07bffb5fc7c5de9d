#pragma once
// The newspaper's full-page tap: ignored for its first 2 seconds, so a tap
// meant for the screen below does not throw the news away unread.
#include "engine/core/Component.h"

class closeNewsPaperDlg : public engine::Component {
public:
    closeNewsPaperDlg();

    void Start() override;
    void CanClose() { bCanClose = true; }
    void OnClick();

    bool bCanClose = false;
};
