#pragma once
// The route list screen, as far as the company model calls it.
class RouteFrame {
public:
    // The open screen's view, null while it is closed.
    static inline RouteFrame* Instance = nullptr;
    // Redraws the route list, from scratch with bReset.
    void Refresh(bool bReset) { ++refreshes; }
    // Redraws the list after the ticket-price raise ended.
    void OnRaisePriceCompleted() { ++raisePriceCompleted; }
    int refreshes = 0;
    int raisePriceCompleted = 0;
};
