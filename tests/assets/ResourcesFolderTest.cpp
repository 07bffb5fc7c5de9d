// The content folder is the installation's, found beside the executable; a test
// may point it elsewhere, and the tests' one reset puts it back.
#include "support/ProcessReset.h"

#include "design/ResourcesFolder.h"

#include <gtest/gtest.h>

TEST(ResourcesFolder, TheTestsResetPutsBackTheInstallationsContent) {
    EXPECT_TRUE(ResourcesFolder::HoldsContent(ResourcesFolder::Installed())) << ResourcesFolder::Installed();
    ResourcesFolder::SetRoot("/elsewhere");
    EXPECT_EQ(ResourcesFolder::FilePath("Json/city"), "/elsewhere/Json/city.json");
    ProcessReset::All();
    EXPECT_EQ(ResourcesFolder::Root(), ResourcesFolder::Installed());
}
