#include "gui/guide/AccwizFactory.h"

#include "gui/guide/AccwizMgr.h"
#include "gui/guide/AccwizType.h"

// The hinted widgets belong to screens this game does not have; the hints
// stay registered but only a caller of StartAccwiz would show them.
void AccwizFactory::BuildAllInfo(AccwizMgr& mgr) {
    mgr.Register(AccwizType::eTest, Accwiz::GameNew("accwizTest/step1", "accwiz_test_1"));
    mgr.Register(AccwizType::eTest, Accwiz::GameNew("accwizTest/step2", "accwiz_test_2"));
    mgr.Register(AccwizType::eTest, Accwiz::GameNew("accwizTest/step3", "accwiz_test_3"));
    mgr.Register(AccwizType::eAdjustCustomerQueue, Accwiz::GameNew("accwizQueue/btn", "accwiz_queue"));
    mgr.Register(AccwizType::eCheckStarRule, Accwiz::GameNew("accwizStar/btn", "accwiz_star"));
    mgr.Register(AccwizType::eSwitchShop, Accwiz::GameNew("accwizShop/btn1", "accwiz_shop_1"));
    mgr.Register(AccwizType::eSwitchShop, Accwiz::GameNew("accwizShop/btn2", "accwiz_shop_2"));
    mgr.Register(AccwizType::eSetting, Accwiz::GameNew("accwizSetting/btn", "accwiz_setting"));
    mgr.Register(AccwizType::eViewAllPossibleDishes, Accwiz::GameNew("accwizDishes/btn", "accwiz_dishes"));
}
