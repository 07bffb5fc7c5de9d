#pragma once
// The view of the staff detail screen: the employee's card (avatar, stars,
// ability, wage, mood with its bar, route and crew, pending job change, skills,
// couple bond), the action buttons with their prices, the consumables the
// actions use and the panel offering missing train books for diamonds.
#include "gui/ViewNames.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class TweenAlpha;
class TweenScale;
class UILabel;
class UISprite;
}  // namespace engine
struct PBViewEmployee;
class SkillItem;
class clickShowHint;

class StaffDetailWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    StaffDetailWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Start() override;

    void Refresh();
    void RefreshStars();
    void RefreshMood();
    void RefreshTrainBook();
    void RefreshJobChange();
    void OnClickBg();
    void ShowBuyBook();
    void HideBuyBook();
    void ShowLinkDetail();

    // Header.
    engine::Handle<engine::TweenScale> ts_staffDetail;
    engine::Handle<engine::TweenAlpha> ta_avatar;
    engine::Handle<engine::UISprite> sp_staffDetail_avatar, sp_type, sp_quality;
    engine::Handle<engine::UILabel> lb_staffDetail_name, lb_quality;
    std::vector<engine::Handle<engine::UISprite>> sp_stars;
    std::vector<engine::Handle<engine::TweenScale>> ts_stars;
    // Ability and wage.
    engine::Handle<engine::UILabel> lb_staffDetail_paramType, lb_staffDetail_param, lb_staffDetail_salary, lb_maxMood;
    // Route.
    engine::Handle<engine::GameObject> routeGroup, noRouteGroup;
    engine::Handle<engine::UILabel> lb_staffDetail_route, lb_routeTeam, lb_dutyStatus;
    // Buttons.
    engine::Handle<engine::GameObject> staffDetailBtnGroup_common, staffDetailBtnGroup_selectMode;
    engine::Handle<engine::GameObject> btnSalaryPrice, btnTrainPrice, btnBonusPrice;
    engine::Handle<engine::UILabel> lb_salaryPrice, lb_salaryMax, lb_trainPrice, lb_trainMax, lb_bonusPrice;
    engine::Handle<engine::UISprite> sp_staffDetail_trainBook;
    // Mood.
    engine::Handle<engine::UILabel> lb_mood, lb_moodName, lb_moodValue, lb_moodHint;
    engine::Handle<engine::UISprite> sp_mood, sp_moodBarFg;
    // Job change.
    engine::Handle<engine::UILabel> lb_jobChange;
    // Skills.
    engine::Handle<engine::GameObject> skillsGroup;
    std::vector<engine::Handle<SkillItem>> skillItems;
    std::vector<engine::Handle<clickShowHint>> otherHints;
    // Consumables.
    engine::Handle<engine::UISprite> sp_trainBook;
    engine::Handle<engine::UILabel> lb_trainBookCount, lb_steminaDrinkCount;
    // Buy train books.
    engine::Handle<engine::GameObject> BuyTrainBookGroup;
    engine::Handle<engine::UISprite> sp_trainBook2Buy;
    engine::Handle<engine::UILabel> lb_trainBookCount2Buy, lb_manaNeeded2BuyTrainBook;
    // Couple bond.
    engine::Handle<engine::GameObject> bondGroup, linkDetailInfoGroup;
    engine::Handle<engine::UILabel> lb_link, lb_linkDetail1, lb_linkDetail2;
    engine::Handle<engine::TweenScale> ts_linkDetail;
    engine::Handle<engine::UISprite> sp_linkPeople, sp_linkPeopleBg;

    std::vector<engine::Handle<engine::UILabel>> lb_localizations;
    // A price the player cannot pay now shows in this colour.
    static inline const engine::Color kUnaffordable{1.0f, 0.0f, 0.0f, 1.0f};

private:
    std::shared_ptr<PBViewEmployee> Shown() const;
    void RefreshRoute(const PBViewEmployee& ve);
    void RefreshBondLine(const PBViewEmployee& ve);
    void RefreshBonusPrice();
    void RefreshSkills(const PBViewEmployee& ve);
    // Each price label's template colour, used while the price is affordable.
    engine::Color trainPriceColor_ = engine::Color::White(), bonusPriceColor_ = engine::Color::White(),
                  buyPriceColor_ = engine::Color::White();
};
