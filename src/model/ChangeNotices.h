#pragma once
// What the company rules announce when something the player may be looking at changed:
// one notice with what changed and which id, dispatched at once to every listener in the
// order they subscribed. The rules name no screen; each screen that shows the data
// listens while it is open and decides itself whether and what to refresh.
#include <cstdint>
#include <functional>
#include <memory>

// What changed. A kind names the company's data, never a screen.
enum class Change {
    Resources,  // cash, diamonds or energy
    Income,  // an hour's income came in: id = the coin way, value = the amount
    Acceleration,  // the speed-up power recovered
    AccelerationSpent,  // the speed-up power ran out
    Energy,  // the energy or its recovery countdown
    Staff,  // the training games' counts
    StaffRecruitAsked,  // the player confirmed going to recruit
    Tasks,  // the main tasks or their accumulated reward
    TaskProgress,  // a facility was added: the tasks may be done
    PriceRaiseDone,  // the routes' price rise ended
    RouteOpened,  // a new route came into service: id = the route's type
    RouteRepaired,  // a route's aeroplane came back from repair: id = the route's type
    NewsConfirmed,  // the player confirmed a finished job's news (a new route, a dish)
    NewRouteAsked,  // the player asked to see the new route
    Level,  // the company reached a higher level: id = the level of the functions
    LevelReached,  // the company's level went up and was saved: id = the new level
    Functions,  // the functions open at the company's level: id = the level
    TakingOff,  // a flight is taking off: id = the aeroplane's level
    FirstTakeOff,  // a take-off of a level-one company before the first guide chapter: id = the flight
    SaveTimeCard,  // a time card was given: id = its unlock type, value = the count
    FoodResearched,  // a dish was researched: id = the dish
    FoodResearchSeen,  // the player closed the research dialog: value = dishes researched
    KitchenLines,  // the kitchen lines' production or speed-up
    KitchenSpeedUp,  // the kitchen's speed-up started
    KitchenLineFood,  // a line's food went to the storage: id = the line
    Price,  // money came in that may pay a price shown
    AdvMana,  // today's diamonds from adverts
    CloudSave,  // a cloud save was downloaded and waits for the player's word
    ManaShort,  // a cost of diamonds could not be paid: value = the cost
};

struct ChangeNotice {
    Change what = Change::Resources;
    int32_t id = 0;
    int64_t value = 0;
};

class ChangeNotices {
public:
    using Listener = std::function<void(const ChangeNotice&)>;

    // Holds a listener until it is dropped (or Cancel is called).
    class Subscription {
    public:
        Subscription() = default;
        explicit Subscription(uint64_t token) : token(token) {}
        Subscription(Subscription&& o) noexcept : token(o.token) { o.token = 0; }
        Subscription& operator=(Subscription&& o) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { Cancel(); }
        void Cancel();
        bool Active() const { return token != 0; }

    private:
        uint64_t token = 0;
    };

    [[nodiscard]] static Subscription Subscribe(Listener listener);
    // Calls every listener subscribed now, in subscription order. A listener cancelled
    // during the dispatch is not called after; one added during it hears the next notice.
    static void Post(const ChangeNotice& notice);
    static void Post(Change what, int32_t id = 0, int64_t value = 0) { Post(ChangeNotice{what, id, value}); }
    static int ListenerCount();
};
