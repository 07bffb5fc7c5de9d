#pragma once
// The screen manager. Open and close requests take effect at the next frame
// pump, in request order. Screens are known by id once built; their views
// come with the GUI framework.
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

class GUIFrameMgr {
public:
    GUIFrameMgr();

    void Start();
    // The frame pump: applies the queued open and close requests.
    void Update();
    void Shutdown();

    // Makes a screen id known (the frame factory builds it).
    bool RegisterFrame(int id);
    bool IsRegistered(int id) const { return registered.count(id) > 0; }
    size_t RegisteredCount() const { return registered.size(); }

    void Active(int id);
    void DeActive(int id, bool forceWithOutAni = false);
    void DeActiveAll();
    // Open, or queued for opening.
    bool IsActive(int id) const;
    bool IsOpen(int id) const { return open.count(id) > 0; }

    // The adjusted screen height, from the UI root's adaptation when there is one.
    int32_t adjustedScreenHeight = 0;

private:
    struct Request { int id; bool open; };
    std::set<int> registered;
    std::set<int> open;
    std::vector<Request> requests;
};
