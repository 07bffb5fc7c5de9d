/*
 * Binds the component names that screen templates use to the C++ classes that implement them, in
 * the one component registry the engine keeps. It runs as a single straight pass: the effect types
 * go first through their own function, then the screen framework's wrappers, buttons, guide views,
 * dialogs, toasts, list entries and label helpers. A name has to be bound before a template that
 * uses it is built, so this belongs in start-up, ahead of the first screen.
 */
#include "gui/GuiTypes.h"

#include "gui/Adv2CoinWrapper.h"
#include "gui/Adv2ManaWrapper.h"
#include "gui/Adv2PromotionWrapper.h"
#include "gui/Adv2RaisePriceWrapper.h"
#include "gui/Adv2RecoverFatigueWrapper.h"
#include "gui/Adv2SaveTimeCardWrapper.h"
#include "gui/AutoAdjustWidthByLabelText.h"
#include "gui/OfflineBenefitsWrapper.h"
#include "gui/closeNewsPaperDlg.h"
#include "gui/newsPaperWrapper.h"
#include "gui/skipAdWrapper.h"
#include "gui/CommonDialogWrapper.h"
#include "gui/DynamicFontFix.h"
#include "gui/clickShowHint.h"
#include "gui/closeSubDlgEffect.h"
#include "gui/CompleteToastView.h"
#include "gui/GUIFrameWrapper.h"
#include "gui/FrameHelpGroup.h"
#include "gui/GameDialogWrapper.h"
#include "gui/HarvestFoodProdctionWrapper.h"
#include "gui/ItemWithData.h"
#include "gui/LabelItem.h"
#include "gui/RedDotItem.h"
#include "gui/RedDotResponder.h"
#include "gui/localizedLabel.h"
#include "gui/ScrollScreen.h"
#include "gui/ScrollScreenMsg.h"
#include "gui/SideMessageItem.h"
#include "gui/ToastView.h"
#include "gui/countDownDlgWrapper.h"
#include "gui/flightEventWrapper.h"
#include "gui/speedUpWrapper.h"
#include "gui/widgets/priceInfo.h"
#include "gui/Hold2SendMsg.h"
#include "gui/HoldBtn.h"
#include "gui/QuickIntMsgItem.h"
#include "gui/QuickMsgItem.h"
#include "gui/QuickStringMsgItem.h"
#include "gui/closeFrameEffect.h"
#include "gui/openFrameEffect.h"
#include "gui/CircleScreenClipWrapper.h"
#include "gui/TyperEffect.h"
#include "gui/guide/AccwizFrameWrapper.h"
#include "gui/guide/AccwizHintDrawer.h"
#include "gui/guide/NBGResponder.h"
#include "gui/guide/ScenarioItem.h"
#include "gui/guide/NBGuideWrapper.h"
#include "gui/guide/NPCDialogWrapper.h"
#include "gui/guide/ScenarioWrapper.h"
#include "gui/effects/UIEffectTypes.h"

#include "engine/core/TypeRegistry.h"

// To add a component, include its header above and bind it here. A class that is only included
// stays unknown to templates, and the compiler gives no warning of it.
void RegisterGuiTypes() {
    // The effects keep their own list in gui/effects, so a new effect is added there and not
    // below.
    RegisterUIEffectTypes();
    // Taken by reference so that the bindings land in the shared registry; a copy would lose them
    // all on return.
    auto& r = engine::TypeRegistry::Components();
    // The string is the key that templates carry, while the type in angle brackets is free to
    // change. Renaming a class therefore must leave its string alone, or the templates that name
    // it no longer find their component.
    r.Register<GUIFrameWrapper>("GUIFrameWrapper");
    r.Register<QuickMsgItem>("QuickMsgItem");
    r.Register<QuickIntMsgItem>("QuickIntMsgItem");
    r.Register<QuickStringMsgItem>("QuickStringMsgItem");
    // Both of these react to OnPress, but differ in what they send: Hold2SendMsg sends one message
    // name with a bool for down or up, HoldBtn sends separate hold and release messages and drives
    // a fill bar.
    r.Register<Hold2SendMsg>("Hold2SendMsg");
    r.Register<HoldBtn>("HoldBtn");
    r.Register<openFrameEffect>("openFrameEffect");
    r.Register<closeFrameEffect>("closeFrameEffect");
    r.Register<NBGuideWrapper>("NBGuideWrapper");
    r.Register<NPCDialogWrapper>("NPCDialogWrapper");
    r.Register<ScenarioWrapper>("ScenarioWrapper");
    r.Register<AccwizFrameWrapper>("AccwizFrameWrapper");
    r.Register<AccwizHintDrawer>("AccwizHintDrawer");
    r.Register<TyperEffect>("TyperEffect");
    r.Register<ScenarioItem>("ScenarioItem");
    r.Register<NBGResponder>("NBGResponder");
    r.Register<CircleScreenClipWrapper>("CircleScreenClipWrapper");
    r.Register<CommonDialogWrapper>("CommonDialogWrapper");
    // Case counts as part of the name: several of these begin with a small letter, just as their
    // classes do.
    r.Register<countDownDlgWrapper>("countDownDlgWrapper");
    r.Register<speedUpWrapper>("speedUpWrapper");
    r.Register<flightEventWrapper>("flightEventWrapper");
    // The dialogs show their prices with the price label of every screen.
    r.Register<priceInfo>("priceInfo");
    // The views of the game dialogs share one dialog view until their screens give them their own.
    r.Register<Adv2CoinWrapper>("Adv2CoinWrapper");
    r.Register<Adv2ManaWrapper>("Adv2ManaWrapper");
    r.Register<Adv2PromotionWrapper>("Adv2PromotionWrapper");
    r.Register<Adv2RecoverFatigueWrapper>("Adv2RecoverFatigueWrapper");
    r.Register<Adv2SaveTimeCardWrapper>("Adv2SaveTimeCardWrapper");
    r.Register<Adv2RaisePriceWrapper>("Adv2RaisePriceWrapper");
    // This view looks up a priceInfo component on its "bg/coin" child, so it relies on the
    // priceInfo binding above; without that component the price is left out.
    r.Register<OfflineBenefitsWrapper>("OfflineBenefitsWrapper");
    r.Register<newsPaperWrapper>("newsPaperWrapper");
    r.Register<closeNewsPaperDlg>("closeNewsPaperDlg");
    r.Register<skipAdWrapper>("skipAdWrapper");
    // The plain two-button shape is the whole of these views.
    for (const char* view : {"doubleGetDlgWrapper"}) r.Register<GameDialogWrapper>(view);
    // The spelling matches the class name letter for letter; correcting it here alone would break
    // the match with templates that use it.
    r.Register<HarvestFoodProdctionWrapper>("HarvestFoodProdctionWrapper");
    r.Register<ToastView>("ToastView");
    r.Register<CompleteToastView>("CompleteToastView");
    r.Register<SideMessageItem>("SideMessageItem");
    r.Register<ScrollScreen>("ScrollScreen");
    r.Register<ScrollScreenMsg>("ScrollScreenMsg");
    r.Register<RedDotItem>("RedDotItem");
    r.Register<FrameHelpGroup>("FrameHelpGroup");
    r.Register<RedDotResponder>("RedDotResponder");
    r.Register<LabelItem>("LabelItem");
    r.Register<ItemWithData>("ItemWithData");
    r.Register<localizedLabel>("localizedLabel");
    r.Register<closeSubDlgEffect>("closeSubDlgEffect");
    r.Register<DynamicFontFix>("DynamicFontFix");
    r.Register<clickShowHint>("clickShowHint");
    r.Register<AutoAdjustWidthByLabelText>("AutoAdjustWidthByLabelText");
}
