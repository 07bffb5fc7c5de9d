/*
 * Prepares the main screen, shop, resource bar and sign-in frames with purchases on and the guide
 * off, and leaves opening them to the tests.
 */
#include "screens/MainScreenFixture.h"

void MainScreenTest::SetUp() {
    GuideTest::SetUp();
    Game& g = *App::Game();
    g.purchaseMgr = std::make_unique<IAPMgr>();
    g.purchaseMgr->Initialize();
    g.bIAPEnabled = true;
    g.NewbieGuideMgr()->bEnable = false;
    auto b1 = GUIFrameFact::BuildFrame<MainUIFrame>(GUIFrameID::MainUIFrame);
    auto b2 = GUIFrameFact::BuildFrame<ShopFrame>(GUIFrameID::ShopUIFrame);
    auto b3 = GUIFrameFact::BuildFrame<ResBarFrame>(GUIFrameID::ResBar);
    auto b4 = GUIFrameFact::BuildFrame<GUIFrame>(GUIFrameID::SignInRewardFrame);
    Frames(2);
    // A static flag, cleared here and again in TearDown.
    BuildState::bPendingShowOfflineBenefits(false);
    // The campaign list is in: opening the screen asks no server.
    Fields().availableCommersials.Ensure();
}
