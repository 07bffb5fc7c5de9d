#include "screens/MainScreenFixture.h"

#include "design/GameDesignHolder.h"
#include "model/PBViewCompany.h"
#include "screens/main/DiscountFrame.h"

class DiscountTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        // The elites come from the shipped design.
        App::Game()->GDHolder()->InitGameConfigWithLocalData();
        auto b = GUIFrameFact::BuildFrame<DiscountFrame>(GUIFrameID::discountFrame);
        Pump(2);
        Gui().Active(GUIFrameID::discountFrame);
        Pump(2);
    }
    DiscountFrame& Frame() { return *DiscountFrame::Instance; }
    void Send(const char* msg) {
        Gui().GUIMsgMgr()->SendMsg(msg);
        Pump();
    }
    size_t Staff() { return Company().allEmployees.size(); }
};

TEST_F(DiscountTest, DiscountFrameHiresTheRecruitOnceAndCloses) {
    auto person = User().TryRecruit(0, 2, true, true);
    ASSERT_TRUE(person);
    Frame().recruitResultPeopleId = person->id;
    const size_t before = Staff();
    Send("HireStaffMsg");
    Send("HireStaffMsg");  // the second tap of a double tap
    EXPECT_EQ(Staff(), before + 1);
    EXPECT_FALSE(IsOpen(GUIFrameID::discountFrame));
    EXPECT_EQ(UITestUtil::Toasts().size(), 1u);
}

// An elite already on the payroll: the failure shows and the offer stays.
TEST_F(DiscountTest, DiscountFrameHiringSomeoneAlreadyEmployedKeepsTheOffer) {
    auto person = User().TryRecruit(0, 2, true, true);
    ASSERT_TRUE(person);
    ASSERT_TRUE(User().AddNewEmployee(person->id));
    Player().discountChanceUsed = true;  // the recruit advert used it
    Frame().recruitResultPeopleId = person->id;
    const size_t before = Staff();
    Send("HireStaffMsg");
    EXPECT_EQ(Staff(), before);
    EXPECT_FALSE(Player().discountChanceUsed);
    EXPECT_TRUE(IsOpen(GUIFrameID::discountFrame));
    ASSERT_EQ(UITestUtil::Toasts().size(), 1u);
    EXPECT_EQ(UITestUtil::Toasts()[0], StringResMgr::Current().GetMutiText("employAlreadyHired"));
}
