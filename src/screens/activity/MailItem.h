#pragma once
// One mail of the mail list: date, title, days left and an icon by its state.
#include "gui/LocalizationLabels.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

struct MailData;
namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class MailItem : public engine::Component {
public:
    MailItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Init(const std::shared_ptr<MailData>& mail);
    void OnClick();

    engine::Handle<engine::UILabel> lb_title;
    engine::Handle<engine::UISprite> sp_icon;
    engine::Handle<engine::UILabel> lb_startDate;
    engine::Handle<engine::UILabel> lb_dayzLeft;
    LocalizationLabels localization;
    std::shared_ptr<MailData> data;
};
