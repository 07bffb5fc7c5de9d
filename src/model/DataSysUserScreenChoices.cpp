// The choices the screens hand to the rules through commands, so no rule reads a screen.
#include "model/DataSysUser.h"

void DataSysUser::ChooseTrainBook(int32_t trainType) { trainBookChosen = trainType; }

void DataSysUser::ShowKitchenProduction(bool shown) { kitchenProductionShown = shown; }
