/*
 * Books one play of a training-book game on the company, with separate counters for kinds 1 and 2,
 * and starts the cooldown when the last play is used.
 */
#include "screens/map/TrainBookGamePlay.h"

#include "app/Clock.h"
#include "design/GameConfig.h"
#include "model/ModelContext.h"
#include "model/PBViewCompany.h"

void TrainBookGamePlay::Use(PBViewCompany& c, int32_t kind) {
    // Another kind changes nothing.
    if (kind != 1 && kind != 2) return;
    const bool first = kind == 1;
    int32_t& times = first ? c.trainBook1GameTimes : c.trainBook2GameTimes;
    int32_t& done = first ? c.trainBook1GamesDone : c.trainBook2GamesDone;
    const int32_t before = times;
    times -= 1;
    done += 1;
    // Going from 3 plays to 2 ends here, while going from 1 to 0 continues and sets the cooldown.
    if (before != 1) return;
    Clock* clock = ModelContext::TimeClock();
    (first ? c.trainBook1GameCoolDownStartTick : c.trainBook2GameCoolDownStartTick) = clock ? clock->Now().Ticks() : 0;
    (first ? c.trainBook1GameCoolDownSeconds : c.trainBook2GameCoolDownSeconds) =
        GameConfig::maxTrainBookGameCoolDownDuration;
}
