#pragma once
// The screens the company rules refresh, and what the rules ask of the open screens.
// The game installs the set that reaches them; the defaults refresh nothing.
class ScreenHooks {
public:
    virtual ~ScreenHooks() = default;

    virtual void RefreshResbarResource() {}
    // No screen that takes the player's taps is open.
    virtual bool CanResponseClick() { return true; }
};
