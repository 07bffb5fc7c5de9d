#include "gui/GuiTypes.h"

#include "gui/GUIFrameWrapper.h"
#include "gui/Hold2SendMsg.h"
#include "gui/HoldBtn.h"
#include "gui/QuickIntMsgItem.h"
#include "gui/QuickMsgItem.h"
#include "gui/QuickStringMsgItem.h"
#include "gui/closeFrameEffect.h"
#include "gui/openFrameEffect.h"
#include "gui/CircleScreenClipWrapper.h"
#include "gui/TyperEffect.h"
#include "gui/guide/AccwizWrapper.h"
#include "gui/guide/NBGResponder.h"
#include "gui/guide/ScenarioItem.h"
#include "gui/guide/NBGuideWrapper.h"
#include "gui/guide/NPCDialogWrapper.h"
#include "gui/guide/ScenarioWrapper.h"

#include "engine/core/TypeRegistry.h"

void RegisterGuiTypes() {
    auto& r = engine::TypeRegistry::Components();
    r.Register<GUIFrameWrapper>("GUIFrameWrapper");
    r.Register<QuickMsgItem>("QuickMsgItem");
    r.Register<QuickIntMsgItem>("QuickIntMsgItem");
    r.Register<QuickStringMsgItem>("QuickStringMsgItem");
    r.Register<Hold2SendMsg>("Hold2SendMsg");
    r.Register<HoldBtn>("HoldBtn");
    r.Register<openFrameEffect>("openFrameEffect");
    r.Register<closeFrameEffect>("closeFrameEffect");
    r.Register<NBGuideWrapper>("NBGuideWrapper");
    r.Register<NPCDialogWrapper>("NPCDialogWrapper");
    r.Register<ScenarioWrapper>("ScenarioWrapper");
    r.Register<AccwizWrapper>("AccwizWrapper");
    r.Register<TyperEffect>("TyperEffect");
    r.Register<ScenarioItem>("ScenarioItem");
    r.Register<NBGResponder>("NBGResponder");
    r.Register<CircleScreenClipWrapper>("CircleScreenClipWrapper");
}
