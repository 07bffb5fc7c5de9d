// Every shipped template takes the quick reader's path and reads to the same
// nodes as through the general JSON reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/ui/TemplateReader.h"
#include "support/TemplateDump.h"
#include "support/SourcePaths.h"

// Reads the same text twice, once by each reader, and compares dumps of the two node trees.
// ReadQuick is called directly and must succeed by itself, so a template it cannot handle fails
// here.
TEST(TemplateReaders, EveryShippedTemplateReadsQuicklyToTheGeneralReadersNodes) {
    namespace fs = std::filesystem;
    int files = 0;
    for (const char* folder : {"UI", "Prefab", "Scenes"}) {
        for (auto& e : fs::recursive_directory_iterator(fs::path(AIRLINE_CONTENT_DIR) / folder)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            // Binary mode hands both readers the file's exact bytes, with no line end changes.
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const std::string name = fs::relative(e.path(), AIRLINE_CONTENT_DIR).string();
            engine::PrefabNode general, quick;
            ASSERT_TRUE(engine::template_reader::ReadGeneral(text.str(), name, general)) << name;
            ASSERT_TRUE(engine::template_reader::ReadQuick(text.str(), quick)) << name;
            // An empty string means no difference; otherwise the failure prints the first one
            // found.
            EXPECT_EQ(template_dump::FirstDifference(template_dump::Node(quick), template_dump::Node(general)), "")
                << name;
            ++files;
        }
    }
    // Guards against passing because the folders held no templates.
    EXPECT_GT(files, 100);
}
