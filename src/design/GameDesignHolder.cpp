#include "design/GameDesignHolder.h"

GameDesignHolder::GameDesignHolder() = default;
