/*
 * Gives widgets one null-tolerant way to reach the message bus, the guide and the sound manager.
 * While the service they need is absent, calls do nothing, so a message sent too early is lost and
 * not kept for later.
 */
#include "gui/MsgSender.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/SoundControl.h"
#include "gui/GUIFrameMgr.h"
#include "gui/guide/NewbieGuideMgr.h"

void MsgSender::Send(std::shared_ptr<QuickParamMsg> msg) {
    Game* game = App::Game();
    if (game && game->GUIFrameMgr()) game->GUIFrameMgr()->GUIMsgMgr()->SendMsg(std::move(msg));
}

void MsgSender::CheckGuide(const std::string& widgetName, bool always) {
    Game* game = App::Game();
    NewbieGuideMgr* guide = game ? game->NewbieGuideMgr() : nullptr;
    if (!guide) return;
    if (always || guide->IsDoingGuide()) guide->CheckNewBieGuide(widgetName);
}

void MsgSender::PlayClick() {
    if (App::Instance() && App::SndMgr()) App::SndMgr()->Play("snd_click", false, 1.0f, false);
}

void MsgSender::MarkButtonClicked() {
    Game* game = App::Game();
    if (game && game->GUIFrameMgr()) game->GUIFrameMgr()->IsRespondingButtonClick(true);
}
