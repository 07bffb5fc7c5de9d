// The training-game cool-downs of the heartbeat.
#include "model/DataSysUser.h"

#include "design/GameConfig.h"

void DataSysUser::OnTrainBook1GameCoolDownCompleted() {
    auto& c = Company();
    c.trainBook1GameCoolDownStartTick = 0;
    c.trainBook1GameCoolDownSeconds = 0;
    c.trainBook1GameTimes = GameConfig::maxTrainBookGameTimes;
}

void DataSysUser::OnTrainBook2GameCoolDownCompleted() {
    auto& c = Company();
    c.trainBook2GameCoolDownStartTick = 0;
    c.trainBook2GameCoolDownSeconds = 0;
    c.trainBook2GameTimes = GameConfig::maxTrainBookGameTimes;
}
