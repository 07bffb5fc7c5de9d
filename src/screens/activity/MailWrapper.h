/*
 * Holds the widgets and the state of the mail view. ReadProps fills the handles from the template,
 * and MailFrame then drives the view, by operation name for most requests and by a direct call for
 * ShowMailContent. A handle may be empty, so code that uses a widget checks Get() first.
 */
#pragma once
// The view of the mail screen: the list of mails, the empty-box marker and the
// detail panel with the attachments and the take button.
#include "gui/ViewNames.h"
#include "gui/LocalizationLabels.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>

struct MailData;
namespace engine {
class BoxCollider;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine

class MailWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    MailWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;

    void InitMailUI();
    void ShowMailContent(const std::shared_ptr<MailData>& mail);
    void HideMailContent();
    void OnMailAttachmentGot();

    engine::Handle<engine::UIGrid> mailGrid;
    // Default row template, used unless the properties name another; its root should carry a
    // MailItem, or the row stays unfilled.
    std::string mailItemPrefab = "Prefab/MailItem";
    engine::Handle<engine::GameObject> nomail;
    engine::Handle<engine::GameObject> mailDetailGroup;
    engine::Handle<engine::UILabel> lb_mailDetail_Titile;
    engine::Handle<engine::UILabel> lb_mailDetail_From;
    engine::Handle<engine::UILabel> lb_mailDetail_Content;
    std::string attachmentPrefab = "Prefab/UnlockItem";
    engine::Handle<engine::UIGrid> attachmentGrid;
    engine::Handle<engine::UISprite> sp_mailDetail_bg;
    engine::Handle<engine::GameObject> mailDetail_getAttachment;
    engine::Handle<engine::UILabel> lb_mailDetail_getAttachment;
    engine::Handle<engine::UISprite> sp_mailDetail_getAttachment;
    engine::Handle<engine::BoxCollider> bc_mailDetail_getAttachment;
    // Shares ownership, so the record outlives its removal from the user's list until the panel is
    // hidden.
    std::shared_ptr<MailData> currentMail;
    LocalizationLabels localization;

private:
    void SetTaken(bool taken);
};
