// The screen table: every row names a template that loads, a frame class that is the one
// it makes, and an id of its own.
#include "gui/GUIFrameID.h"
#include "gui/GuiFixture.h"
#include "screens/ScreenTable.h"

#include "engine/ui/TemplateLibrary.h"

#include <cxxabi.h>

#include <cstdlib>
#include <set>
#include <typeinfo>

namespace {
// Walks the screen table and holds each row against what it leads to: its template, its lookup by
// id and the frame it makes. ClassOf supplies the frame's real class name, which must equal the
// name written in the row.
std::string ClassOf(const GUIFrame& frame) {
    int status = 0;
    char* plain = abi::__cxa_demangle(typeid(frame).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : "";
    // The demangler allocates its result with malloc, so it is freed here after the copy; freeing
    // null is harmless.
    std::free(plain);
    return name;
}
}  // namespace

class ScreenTableTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        UseShippedScreens();
    }
};

TEST_F(ScreenTableTest, EveryRowHasItsTemplateItsClassAndAnIdOfItsOwn) {
    std::set<int> ids;
    // Taken by reference, since FindScreen's result is compared with the row's own address.
    for (const ScreenRow& row : ScreenTable()) {
        SCOPED_TRACE(row.id);
        EXPECT_TRUE(ids.insert(row.id).second) << "id listed twice";
        ASSERT_NE(row.templateName, nullptr);
        EXPECT_NE(engine::TemplateLibrary::Load(row.templateName), nullptr) << row.templateName;
        EXPECT_EQ(FindScreen(row.id), &row);
        EXPECT_EQ(row.make == nullptr, row.className == nullptr);
        if (row.group != ScreenGroup::none) { EXPECT_NE(row.make, nullptr) << "a group builds only frame classes"; }
        // A row without a maker is complete here: it has no class name either, as checked above.
        if (!row.make) continue;
        auto frame = row.make(row.id);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->ID(), row.id);
        EXPECT_EQ(ClassOf(*frame), row.className);
    }
    EXPECT_EQ(FindScreen(GUIFrameID::BattleUIFrame), nullptr);
}
