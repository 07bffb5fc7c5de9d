#pragma once
// The mail screen (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class MailFrame : public GUIFrame {
public:
    explicit MailFrame(int id = GUIFrameID::MailFrame);
    ~MailFrame() override;
    static inline MailFrame* Instance = nullptr;

    // What the mail replies call while the screen has no behaviour yet: counted.
    static void RefreshMailList() { ++mailListRefreshes; }
    static void OnMailAttachmentGot() { ++attachmentsGot; }
    static void OnSingleMailDeleted() { ++mailsDeleted; }
    static void OnSingleMailRead() { ++mailsRead; }
    static inline int mailListRefreshes = 0;
    static inline int attachmentsGot = 0;
    static inline int mailsDeleted = 0;
    static inline int mailsRead = 0;
};
