/*
 * Keeps the label's template text as the key in Start, because each refresh overwrites the label
 * with the translated text.
 */
#include "gui/localizedLabel.h"

#include "assets/StringResMgr.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

void localizedLabel::Start() {
    myLabel = gameObject()->GetComponent<engine::UILabel>();
    if (!myLabel) return;
    s = myLabel->text();
    RefreshLocalization();
}

void localizedLabel::RefreshLocalization() {
    if (myLabel) myLabel->SetText(StringResMgr::Current().GetMutiText(s));
}
