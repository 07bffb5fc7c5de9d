// What the screens decide on the rules' change notices: the rules say what changed, and
// the screens start their guide by what they show.
#include "screens/MainScreenFixture.h"

#include "gui/GUIFrameFact.h"
#include "model/DataSysUser.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "screens/operations/FoodFrame.h"
#include "support/UITestUtil.h"

// Checks which newbie guide starts once the dialog for a finished dish is confirmed. Each case
// opens some screens, sets the number of researched dishes, calls OnConfirmFoodCompletedDialog and
// reads the guide's current gid. With one dish, an open food screen gives 52004, even with the
// main screen open too, and the main screen alone gives 52002. A second or third dish starts
// nothing.
TEST_F(MainScreenTest, TheFirstDishLeadsOnToTheGuideOfTheKitchenOrOfTheMainScreenWhicheverIsOpen) {
    auto built = GUIFrameFact::BuildFrame<FoodFrame>(GUIFrameID::FoodFrame);
    Frames(2);
    struct Case {
        bool foodOpen;
        bool mainOpen;
        int dishes;
        int done;  // a chapter already done
        int started;  // 0: none
    };
    const Case cases[] = {
        {true, true, 1, 0, 52004},  {true, false, 1, 0, 52004}, {false, true, 1, 0, 52002}, {true, true, 1, 52004, 0},
        {false, true, 1, 52002, 0}, {false, false, 1, 0, 0},    {true, true, 2, 0, 0},      {false, true, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.foodOpen) + std::to_string(c.mainOpen) + " dishes " + std::to_string(c.dishes));
        Guide().bEnable = true;
        for (int gid : {52002, 52004}) {
            Guide().InitNBG(gid, {Row(gid, 1, "noSuchButton")});
            // Only the gid equal to c.done is marked done. With both screens open and 52004 done
            // the result is 0: there is no falling back to 52002.
            User().viewUser->NBGStatusDic.Set(gid, gid == c.done);
        }
        Guide().CurrentNewbieGuideGid = 0;
        Guide().CurrentNewbieGuideList = nullptr;
        Guide().ActiveNewbieGuide = nullptr;
        if (c.mainOpen) OpenAirport();
        if (c.foodOpen) Gui().Active(GUIFrameID::FoodFrame);
        Pump(3);
        // Emptied first so that the count is exactly c.dishes, whatever the previous case added.
        Company().foodsResearched = decltype(Company().foodsResearched)::Empty();
        for (int i = 1; i <= c.dishes; ++i) Company().foodsResearched.Add(i);
        User().OnConfirmFoodCompletedDialog();
        EXPECT_EQ(Guide().CurrentNewbieGuideGid, c.started);
        Guide().CurrentNewbieGuideList = nullptr;
        Guide().ActiveNewbieGuide = nullptr;
        for (int id : {GUIFrameID::FoodFrame, GUIFrameID::MainUIFrame}) Gui().DeActive(id);
        Pump(40);
    }
}
