#pragma once
// The empty base of every state entry parameter.
class GameStateParam {
public:
    virtual ~GameStateParam() = default;
};
