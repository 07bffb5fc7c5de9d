#include "engine/ui/RegisterUITypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void RegisterUITypes() {
    TypeRegistry& r = TypeRegistry::Components();
    r.Register<UIRoot>("UIRoot");
    r.Register<UIPanel>("UIPanel");
    r.Register<UIWidget>("UIWidget");
    r.Register<UILabel>("UILabel");
    r.Register<UISprite>("UISprite");
    r.Register<UITexture>("UITexture");
    r.Register<BoxCollider>("BoxCollider");
    r.Register<UIButton>("UIButton");
    r.Register<UIEventListener>("UIEventListener");
    r.Register<UICamera>("UICamera");
}

}  // namespace engine
