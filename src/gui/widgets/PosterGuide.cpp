/*
 * Answers the posters from the game's guide manager, looked up anew on each call; without a game
 * or a manager both questions give false and the step does nothing.
 */
#include "gui/widgets/PosterGuide.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/guide/NewbieGuideMgr.h"

namespace {
NewbieGuideMgr* Guide() {
    Game* game = App::Game();
    return game ? game->NewbieGuideMgr() : nullptr;
}
}  // namespace

bool PosterGuideFromHelp() {
    NewbieGuideMgr* g = Guide();
    return g && g->bGuideFromUIHelp;
}

bool PosterGuideBlocks() {
    NewbieGuideMgr* g = Guide();
    return g && g->IsDoingGuide() && !PosterGuideFromHelp();
}

void PosterGuideNextStep() {
    if (NewbieGuideMgr* g = Guide()) g->NextStep();
}
