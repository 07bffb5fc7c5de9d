#pragma once
// The recruit result card: one person of the design lists (name, wage, mood,
// quality, type, stars, skills, couple bond) with the hire or compensation
// buttons; also shown as a preview by the shops and campaigns, and compact by
// the pack offers.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class TweenAlpha;
class TweenScale;
class UILabel;
class UISprite;
}  // namespace engine
class PeopleConfig;
class SkillItem;

class recruitResult : public engine::Component {
public:
    recruitResult();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;

    void Refresh(const std::shared_ptr<PeopleConfig>& peopleCfg, bool bCheckDuplicate, bool preview);
    void RefreshCompact(const std::shared_ptr<PeopleConfig>& peopleCfg);
    void ShowStars();
    void Check2ShowLink();
    void OnClickBg();
    void ShowLinkDetail();
    // The couple's colour code by quality, as the bond details write it.
    static std::string CoupleColorCode(int32_t quality);
    // The bond shared with the staff detail: the couple's portrait and quality
    // colour, and the detail bubble's two lines for a person (false when the
    // couple has no row).
    static void FillLinkPeople(int32_t coupleId, engine::UISprite* people, engine::UISprite* bg);
    static bool LinkDetailLines(const PeopleConfig& self, std::string& line1, std::string& line2);

    std::shared_ptr<PeopleConfig> myCfg;
    bool bPreviewMode = false;
    engine::Handle<engine::TweenScale> ts_staffDetail;
    engine::Handle<engine::TweenAlpha> ta_avatar;
    engine::Handle<engine::UILabel> lb_staffDetail_name, lb_staffDetail_salary, lb_maxMood, lb_quality,
        lb_staffDetail_paramType, lb_staffDetail_param, lb_duplicated, lb_link, lb_linkDetail1, lb_linkDetail2;
    engine::Handle<engine::UISprite> sp_type, sp_quality, sp_linkPeople, sp_linkPeopleBg;
    std::vector<engine::Handle<engine::UISprite>> sp_stars;
    std::vector<engine::Handle<engine::TweenScale>> ts_stars;
    engine::Handle<engine::GameObject> skillsGroup, commonBtnGroup, duplicatedBtnGroup, cancelBtnGo, bondGroup,
        linkDetailInfoGroup;
    engine::Handle<engine::TweenScale> ts_linkDetail;
    std::vector<engine::Handle<SkillItem>> skillItems;
    bool bAlready = false;
    int32_t recruitMethold = 0;
    std::vector<engine::Handle<engine::UILabel>> lb_localizations;
    bool localizationDone = false;

private:
    void Localize();
    void FillCommon(const PeopleConfig& cfg);
};
