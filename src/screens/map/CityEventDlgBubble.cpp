/*
 * Fills the speech bubble: ReadProps binds the widgets the scene supplies, and SetText shows a
 * line with its avatar, skipping each widget that is not there.
 */
#include "screens/map/CityEventDlgBubble.h"

#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

void CityEventDlgBubble::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("lb_dlg")) lb_dlg = p.Get<engine::UILabel>("lb_dlg");
    if (p.Has("ts_bg")) ts_bg = p.Get<engine::TweenScale>("ts_bg");
    if (p.Has("sp_avatar")) sp_avatar = p.Get<engine::UISprite>("sp_avatar");
}

void CityEventDlgBubble::SetText(const std::string& text, const std::string& avatar) {
    if (engine::TweenScale* t = ts_bg.Get()) {
        // Rewound first, so the bounce plays from its start for every new line.
        t->ResetToBeginning();
        t->PlayForward();
    }
    if (engine::UILabel* l = lb_dlg.Get()) l->SetText(text);
    if (engine::UISprite* s = sp_avatar.Get()) s->spriteName = avatar;
}
