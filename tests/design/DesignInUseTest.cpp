#include <gtest/gtest.h>

#include <memory>

#include "design/GameDesignHolder.h"
#include "design/StringResMgr.h"

namespace {

// The one in use is the latest made that is still alive, whatever order they go in;
// with none alive the same empty set answers, and it never becomes the one in use.
template <class T>
void LatestAliveIsInUse() {
    T& none = T::Current();
    EXPECT_EQ(&T::Current(), &none);
    auto a = std::make_unique<T>();
    EXPECT_EQ(&T::Current(), a.get());
    auto b = std::make_unique<T>();
    auto c = std::make_unique<T>();
    EXPECT_EQ(&T::Current(), c.get());
    b.reset();  // an earlier one goes: the latest stays
    EXPECT_EQ(&T::Current(), c.get());
    c.reset();  // the latest goes: the latest one still alive comes back, not the one gone
    EXPECT_EQ(&T::Current(), a.get());
    auto d = std::make_unique<T>();
    EXPECT_EQ(&T::Current(), d.get());
    a.reset();
    d.reset();
    EXPECT_EQ(&T::Current(), &none);
}

TEST(DesignInUse, TheLatestAliveIsInUseInWhateverOrderTheyGo) {
    LatestAliveIsInUse<GameDesignHolder>();
    LatestAliveIsInUse<StringResMgr>();
}

TEST(DesignInUse, WithNoneAliveAnEmptySetAnswers) {
    GameDesignHolder& tables = GameDesignHolder::Current();
    EXPECT_EQ(tables.Cfg, nullptr);
    EXPECT_EQ(tables.GetCityById(1), nullptr);
    EXPECT_TRUE(tables.GetAllCities().empty());
    EXPECT_EQ(tables.GetMaxCompanyLevel(), 0);
    EXPECT_EQ(tables.GetRandomSurName(), "");
    EXPECT_EQ(tables.seasonWeathers4Tropic[0].size(), 6u);  // made as any holder is
    StringResMgr& texts = StringResMgr::Current();
    EXPECT_EQ(texts.stringSS.Count(), 0);
    EXPECT_EQ(texts.GetMutiText("hi"), "Text :  hi  do not exist");
    EXPECT_EQ(texts.CurrentLanguage(), StringLanguage::lang_English);
    {
        // One made and gone while the empty set exists leaves the empty set answering.
        GameDesignHolder holder;
        StringResMgr strings;
        EXPECT_EQ(&GameDesignHolder::Current(), &holder);
        EXPECT_EQ(&StringResMgr::Current(), &strings);
    }
    EXPECT_EQ(&GameDesignHolder::Current(), &tables);
    EXPECT_EQ(&StringResMgr::Current(), &texts);
}

}  // namespace
