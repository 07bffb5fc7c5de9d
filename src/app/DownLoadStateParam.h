#pragma once
#include "app/GameStateParam.h"

class DownLoadStateParam : public GameStateParam {};
