#include "engine/core/DataFolder.h"
#include "engine/fs/FileSystem.h"
#include "online/AnalyticsUtil.h"
#include "online/AttributionUtil.h"
#include "online/EventRecorder.h"

#include <gtest/gtest.h>

TEST(EventRecorder, EachEventIsKeptAndAppendedAsOneJsonLine) {
    auto fs = std::make_shared<engine::MemoryFileSystem>();
    engine::FileSystem::SetCurrent(fs);
    fs->CreateDirectories("/data");
    engine::DataFolder::SetCurrent("/data");
    EventRecorder::Reset();
    EventRecorder::SetFileOutput(true);
    AnalyticsUtil::Track("level_up", "level", int64_t{3});
    AttributionUtil::SendEvent("airline_3");
    AnalyticsUtil::UserSet("tmp_level", int64_t{3});
    EventRecorder::SetFileOutput(false);
    AnalyticsUtil::Track("not_written");
    engine::FileSystem::SetCurrent(std::make_shared<engine::DiskFileSystem>());

    ASSERT_EQ(EventRecorder::Events().size(), 4u);
    std::string text;
    ASSERT_TRUE(fs->ReadAll("/data/events.jsonl", text));
    EXPECT_EQ(
        text,
        "{\"service\":\"analytics\",\"kind\":\"track\",\"name\":\"level_up\",\"properties\":{\"level\":3}}\n"
        "{\"service\":\"attribution\",\"kind\":\"event\",\"name\":\"airline_3\",\"properties\":{}}\n"
        "{\"service\":\"analytics\",\"kind\":\"user_set\",\"name\":\"tmp_level\",\"properties\":{\"tmp_level\":3}}\n");
    EventRecorder::Reset();
    AttributionUtil::Reset();
}
