/*
 * Fills the shared component registry, pairing C++ component types with the names templates know
 * them by. It is one function with no state of its own; what it adds lives in the registry that
 * TypeRegistry::Components() returns. The template reader stores a component's type as plain text
 * and does not look it up here, so a misspelt name passes the reading.
 */
#include "engine/ui/RegisterUITypes.h"

#include "engine/render/Animation.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// Run this before making templates that use these types. The strings are part of the template
// format: a class can be renamed freely while its string stays, but a changed string no longer
// matches existing files.
void RegisterUITypes() {
    TypeRegistry& r = TypeRegistry::Components();
    r.Register<UIRoot>("UIRoot");
    r.Register<Animation>("Animation");
    r.Register<UIPanel>("UIPanel");
    r.Register<UIWidget>("UIWidget");
    r.Register<UILabel>("UILabel");
    r.Register<UISprite>("UISprite");
    r.Register<UITexture>("UITexture");
    r.Register<BoxCollider>("BoxCollider");
    r.Register<UIButton>("UIButton");
    r.Register<UIEventListener>("UIEventListener");
    r.Register<UICamera>("UICamera");
    r.Register<UIToggle>("UIToggle");
    r.Register<UIProgressBar>("UIProgressBar");
    r.Register<UISlider>("UISlider");
    r.Register<UIGrid>("UIGrid");
    r.Register<UITable>("UITable");
    r.Register<UIScrollView>("UIScrollView");
    r.Register<UIDragScrollView>("UIDragScrollView");
    r.Register<UIInput>("UIInput");
    r.Register<TweenAlpha>("TweenAlpha");
    r.Register<TweenColor>("TweenColor");
    r.Register<TweenPosition>("TweenPosition");
    r.Register<TweenRotation>("TweenRotation");
    r.Register<TweenScale>("TweenScale");
}

}  // namespace engine
