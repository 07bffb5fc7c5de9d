#pragma once
// Game tunables fixed in code beside the design tables, and the way codes that
// name the source or spending category of every change of cash or diamonds.
#include <cstdint>
#include <string>
#include <vector>

// The game server's base address, a deployment setting of the run, kept by the
// engine that runs the game: the address a run or a test sets goes with its engine
// and the next engine starts from the default. It is set once an engine runs. Set
// before, it would be lost and every request would go to the default address, so
// such a write is refused, with an error in the log, and reported to the caller.
class ServerURLSetting {
public:
    static inline const std::string kDefault = "https://127.0.0.1/air/server/";

    constexpr ServerURLSetting() = default;
    // A copy would read as a snapshot; the setting is read where it is used.
    ServerURLSetting(const ServerURLSetting&) = delete;

    // False, and an error in the log, while no engine runs.
    bool Set(const std::string& address) const;
    const ServerURLSetting& operator=(const std::string& address) const {
        Set(address);
        return *this;
    }
    std::string get() const;
    operator std::string() const { return get(); }
};

class GameConfig {
public:
    // A widget colour (red, green, blue, alpha, each 0 to 1).
    struct RGBA {
        float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
    };

    // Fast-forward.
    static inline const int32_t accelerationPowerMax = 36;
    static inline const float accelerationPowerRecoverSpeed = 0.01f;

    // Diamond prices and rewards.
    static inline const int32_t manaGotFromAdv = 10;
    static inline const int32_t manaGotFromAdvIAP = 10;
    static inline const int32_t manaGotCitySpotUnlock = 2;
    static inline const int32_t manaCost4Bonus = 2;
    static inline const int32_t manaCost4Recruit = 30;
    static inline const int32_t manaCost4Recruit2 = 10;
    static inline const int32_t manaCost4Speedup = 10;
    static inline const int32_t manaCostForStorageGrid = 10;
    // The diamond price of a doubled harvest of the kitchen lines: the same whatever the lines hold.
    static int32_t GetHarvestFoodByManaCost(int32_t foodCount) { return 20; }
    static inline const int32_t manaCostForTigerMachineTicket = 5;
    static inline const int32_t manaCostForTigerMachineTicketIAP = 5;
    static inline const int32_t skipAdTicketPrice = 50;
    static inline const int32_t skipAdTicketPricePackCount = 3;

    // Advert allowances a day.
    static inline const int32_t maxTimesAdv2ManaPerDay = 10;
    static inline const int32_t maxTimesAdv2ManaPerDayIAP = 5;
    static inline const int32_t maxTimesAdv2CoinPerDay = 10;
    static inline const int32_t maxTimesAdv2CoinPerDayIAP = 10;
    static inline const int32_t maxTimesAdv2SaveTimeCardPerDay = 3;
    static inline const int32_t maxTimesLeftForAdv2SpeedUpFoodProduction = 5;

    // Plays and cool-downs.
    static inline const int32_t maxLotteryPerDay = 3;
    static inline const int32_t maxTrainBookGameTimes = 3;
    static inline const int32_t maxTrainBookGameMoreTimes = 3;
    static inline const int32_t maxTrainBookGameCoolDownDuration = 600;

    // Company and routes.
    static inline const int32_t maxEnergy = 40;
    static inline const int32_t maxStorageGrid = 32;
    static inline const int32_t shopInitialStorageGridCount = 4;
    static inline const float coefIncrease = 1.1f;
    static inline const float priceRaiseCoef = 0.5f;
    static inline const int32_t priceRaiseTotalSeconds = 300;
    static inline const int32_t priceRaiseTotalSecondsVIP = 600;
    static inline const int32_t promotionHotnessDuration = 2;
    static inline const int32_t promotionHotnessCount = 3;
    static inline const int32_t routeMaxReview = 30;

    // Crew.
    static inline const int32_t maxStaffLevel = 6;
    static inline const int32_t maxStaffSalary = 600;
    static inline const int32_t maxSkillAddon = 5;
    static inline const int32_t maxMoodAddon = 5;
    static inline const int32_t maxRecoverPerDay = 2;

    // The player's flags: the first two are toggled by the settings screen, the last
    // two reset by a new game. They belong to the run, so the current engine keeps
    // them: with no engine current each reads its first value and a write is dropped.
    struct PlayerFlags {
        bool bRightBtnVisible = true;
        bool bDiamondSupply = true;
        bool bEnergyMode = false;
        bool bVibrate = true;
    };
    static const PlayerFlags& Flags();
    // Null with no engine current.
    static PlayerFlags* MutableFlags();

    // The loading screen only reads the length: it always shows "tip_1".
    static inline const std::vector<std::string> tips = {"tip_1"};

    // Colour codes inside texts, each closed by "[-]".
    static inline const std::string commonTextColorCode = "[3a3a3a]";
    static inline const std::string highLightColorCode = "[15aa35]";
    static inline const std::string negativeTextColorCode = "[FF5900]";
    static inline const std::string speciaColorCodeInNPCDialog = "[2B7DC0]";
    static inline const std::string routeSafeLevel1Color = "[599a58]";
    static inline const std::string routeSafeLevel3Color = "[FF5900]";
    static inline const std::string peopleQualityColor1 = "[44aa44]";
    static inline const std::string peopleQualityColor2 = "[0044aa]";
    static inline const std::string peopleQualityColor3 = "[aa11aa]";

    // Widget colours.
    static inline const RGBA commonAvatarBgCode{0.990566f, 0.9465112f, 0.9204788f, 1.0f};
    static inline const RGBA selectedFilterColorCode{0.972549f, 0.427451f, 0.3019608f, 1.0f};
    static inline const RGBA selectedFilterColorCode2{1.0f, 0.804f, 0.694f, 1.0f};
    static inline const RGBA itemQualityColor1{0.825f, 0.5364f, 0.78f, 1.0f};
    static inline const RGBA itemQualityColor2{0.3881f, 0.7799f, 0.9245f, 1.0f};
    static inline const RGBA itemQualityColor3{0.6f, 0.88f, 0.556f, 1.0f};
    static inline const RGBA itemQualityColor4{0.99f, 0.54f, 0.47f, 1.0f};
    static inline const RGBA barBgColorDark{0.0f, 0.33f, 0.56f, 1.0f};
    static inline const RGBA barBgColorLight{0.51f, 0.67f, 0.81f, 1.0f};

    // The game server's base address: a deployment setting of the run (the path is fixed).
    static constexpr ServerURLSetting officalServerURL{};
    static std::string GetServerURL() { return officalServerURL; }
    // The host of the privacy and user-agreement pages: a deployment setting.
    static inline const std::string legalPagesURL = "https://127.0.0.1";

    // Sources of diamonds.
    class ManaWay {
    public:
        static inline const int32_t mw_achivement = 212;
        static inline const int32_t mw_adv = 213;
        static inline const int32_t mw_advTimesToday = 214;
        static inline const int32_t mw_dailyTask = 215;
        static inline const int32_t mw_mainTask = 216;
        static inline const int32_t mw_signIn = 217;
        static inline const int32_t mw_lottery = 218;
        static inline const int32_t mw_iap = 219;
        static inline const int32_t mw_debug = 220;
    };

    // Sources of cash. The vending machine and the advert board share 322.
    class CoinWay {
    public:
        static inline const int32_t cw_iap = 311;
        static inline const int32_t cw_achivement = 312;
        static inline const int32_t cw_tigerMachine = 313;
        static inline const int32_t cw_ticket = 314;
        static inline const int32_t cw_dailyTask = 315;
        static inline const int32_t cw_mainTask = 316;
        static inline const int32_t cw_signIn = 317;
        static inline const int32_t cw_newbieGuideHelp = 318;
        static inline const int32_t cw_offline = 319;
        static inline const int32_t cw_lottery = 320;
        static inline const int32_t cw_adv = 321;
        static inline const int32_t cw_clickSaleMachine = 322;
        static inline const int32_t cw_airportAdv = 322;
        static inline const int32_t cw_airportShop = 323;
        static inline const int32_t cw_city_minigame = 324;
        static inline const int32_t cw_city_investIncome = 325;
        static inline const int32_t cw_diamond = 326;
        static inline const int32_t cw_debug = 329;
    };

    // Categories of spending.
    class CoinCostWay {
    public:
        static inline const int32_t ccw_wage = 410;
        static inline const int32_t ccw_newRoute = 411;
        static inline const int32_t ccw_invest = 412;
        static inline const int32_t ccw_construction = 413;
        static inline const int32_t ccw_routeUpgade = 414;
        static inline const int32_t ccw_fuel = 415;
        static inline const int32_t ccw_other = 416;
        static inline const int32_t ccw_payDebt = 417;
    };

    // An entry of the frequently-asked-questions list (created empty, never filled).
    struct FAQItem {
        int32_t id = 0;
        std::string question;
        std::string answer;
    };
};
