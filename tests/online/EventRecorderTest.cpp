/*
 * Records events straight through EventRecorder or through the analytics and attribution helpers,
 * then compares what stays in memory with the JSON lines in the data folder's events file. Each
 * test puts an in-memory file system in place and sets the data folder before it turns file output
 * on, because setting the folder stops the output again. The recorder, the file system and the
 * device are shared by the whole process, so the tests put them back before they end.
 */
#include "engine/core/DataFolder.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/fs/FileSystem.h"
#include "online/AnalyticsUtil.h"
#include "online/AttributionUtil.h"
#include "online/EventRecorder.h"
#include "online/HttpSender.h"
#include "online/LoginCredential.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// Three events are recorded with file output on and a fourth with it off, so memory holds 4 events
// while the file holds 3 lines. The expected text also fixes the key order and the newline after
// each line.
TEST(EventRecorder, EachEventIsKeptAndAppendedAsOneJsonLine) {
    engine::Engine eng;  // the recorder is the run's
    auto fs = std::make_shared<engine::MemoryFileSystem>();
    engine::FileSystem::SetCurrent(fs);
    fs->CreateDirectories("/data");
    engine::DataFolder::SetCurrent("/data");
    EventRecorder::Reset();
    EventRecorder::SetFileOutput(true);
    AnalyticsUtil::Track("level_up", "level", int64_t{3});
    AttributionUtil::SendEvent("airline_3");
    // A user property has no event name of its own: the line carries the property's name both as
    // its name and as the key in its properties.
    AnalyticsUtil::UserSet("tmp_level", int64_t{3});
    EventRecorder::SetFileOutput(false);
    AnalyticsUtil::Track("not_written");
    // The disk becomes the current file system again before the checks. The local pointer keeps
    // the in-memory one alive, so its file can still be read.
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

// The events file never names the device or the account: their values are withheld
// there (the game keeps them in memory for its own use), and a credential never leaves.
TEST(EventRecorder, TheEventsFileWithholdsWhatNamesThePlayer) {
    engine::Engine eng;
    auto fs = std::make_shared<engine::MemoryFileSystem>();
    engine::FileSystem::SetCurrent(fs);
    fs->CreateDirectories("/data");
    engine::DataFolder::SetCurrent("/data");
    engine::Device device = engine::Device::Current();
    // The device is replaced for the whole process, so a copy is kept and set again before the
    // checks.
    const engine::Device before = device;
    device.deviceUniqueIdentifier = "0123456789abcdef0123456789abcdef";
    engine::Device::SetCurrent(device);
    EventRecorder::Reset();
    EventRecorder::SetFileOutput(true);
    const std::string id = device.deviceUniqueIdentifier;
    // The device id is tried in three forms: under a property named after something else, under
    // its plain name, and inside a longer text. In the last form the whole value is replaced, not
    // just the part that matches.
    EventRecorder::Record("analytics", "track", "register", {{"#first_check_id", id}, {"level", int64_t{1}}});
    EventRecorder::Record("analytics", "super_properties", "super_properties",
                          {{"channel", std::string("gp")}, {"device_id", id}, {"note", "seen on " + id}});
    EventRecorder::Record("analytics", "login", "login", {{"account_id", std::string("100001")}});
    EventRecorder::Record("analytics", "track", "x", {{"credential", std::string(64, 'a')}});
    EventRecorder::SetFileOutput(false);
    engine::FileSystem::SetCurrent(std::make_shared<engine::DiskFileSystem>());
    engine::Device::SetCurrent(before);

    std::string text;
    // The searches below would also succeed on an empty text, so the file must be there, and the
    // later checks look for the lines with their withheld values.
    ASSERT_TRUE(fs->ReadAll("/data/events.jsonl", text));
    EXPECT_EQ(text.find(id), std::string::npos) << text;
    EXPECT_EQ(text.find("100001"), std::string::npos) << text;
    EXPECT_EQ(text.find(std::string(64, 'a')), std::string::npos) << text;
    EXPECT_NE(text.find(R"x("#first_check_id":"(withheld)","level":1)x"), std::string::npos) << text;
    EXPECT_NE(text.find(R"x("channel":"gp","device_id":"(withheld)","note":"(withheld)")x"), std::string::npos) << text;
    // In memory the game still has what it recorded.
    EXPECT_EQ(std::get<std::string>(EventRecorder::Last("register")->props.at(0).second), id);
    EventRecorder::Reset();
}

// What names the player is withheld by its value, whatever the property is called: the
// account number the login gave, a channel login id, the credential and the session id.
TEST(EventRecorder, ThePlayersIdsAreWithheldUnderAnyName) {
    engine::Engine eng;
    auto fs = std::make_shared<engine::MemoryFileSystem>();
    engine::FileSystem::SetCurrent(fs);
    fs->CreateDirectories("/data");
    engine::DataFolder::SetCurrent("/data");
    const std::string credential(64, 'c'), session = "0123456789abcdef0123456789abcdef";
    // The credential and the session id are taken from where the game holds them, while the
    // account number and the channel id have to be named through Withhold.
    LoginCredential::SetCurrent(credential);
    HttpSender::sessionId = session;
    EventRecorder::Withhold("100001");
    EventRecorder::Withhold("google-uid-77");
    EventRecorder::Withhold("0");  // too short to name anyone
    EventRecorder::SetFileOutput(true);
    // The first six properties hold an id as text, as a number, inside a JSON list or within a
    // longer text, and must be hidden. The last four must stay: 1000010 only begins with 100001, 0
    // was too short to withhold, and in 100001x a letter follows the digits directly.
    const EventRecorder::Props props = {
        {"char_id", std::string("100001")},
        {"who", int64_t{100001}},
        {"ids", EventRecorder::Json{R"(["x","100001"])"}},
        {"login", std::string("via google-uid-77")},
        {"note", "key " + credential},
        {"sid", session + "/x"},
        {"amount", std::string("1000010")},
        {"count", int64_t{1000010}},
        {"zero", int64_t{0}},
        {"when", std::string("2024-03-01 100001x")},
    };
    EventRecorder::Record("analytics", "user_set_once", "char_id", props);
    EventRecorder::SetFileOutput(false);
    engine::FileSystem::SetCurrent(std::make_shared<engine::DiskFileSystem>());
    // Both are static, so a value left here would go on being withheld in later tests.
    HttpSender::sessionId = std::string();
    LoginCredential::SetCurrent({});

    std::string text;
    ASSERT_TRUE(fs->ReadAll("/data/events.jsonl", text));
    // The single recorded event makes the file one line, so it can be parsed as one JSON document.
    const auto j = nlohmann::json::parse(text)["properties"];
    for (const char* hidden : {"char_id", "who", "ids", "login", "note", "sid"})
        EXPECT_EQ(j[hidden], "(withheld)") << hidden << " in " << text;
    EXPECT_EQ(j["amount"], "1000010") << "a longer number is another value";
    EXPECT_EQ(j["count"], 1000010);
    EXPECT_EQ(j["zero"], 0);
    EXPECT_EQ(j["when"], "2024-03-01 100001x");
    // The quotes belong to the search: the bare digits are still in the file, as part of 1000010
    // and 100001x.
    EXPECT_EQ(text.find("\"100001\""), std::string::npos) << text;
    EventRecorder::Reset();
}

// The application's teardown outlives its engine: what it records then still reaches the
// data folder's events file, though no run keeps it in memory.
TEST(EventRecorder, ALineRecordedWithNoEngineStillReachesTheEventsFile) {
    auto fs = std::make_shared<engine::MemoryFileSystem>();
    engine::FileSystem::SetCurrent(fs);
    fs->CreateDirectories("/data");
    engine::DataFolder::SetCurrent("/data");
    EventRecorder::SetFileOutput(true);
    {
        // The engine lives only in this block. The first line is recorded during its run and the
        // second after its end, and both must stand in the file in that order.
        engine::Engine eng;
        AnalyticsUtil::Track("page_start", "page", std::string("cityDetailUI"));
    }
    AnalyticsUtil::Track("page_end", "page", std::string("cityDetailUI"));
    // The list is empty although page_start was recorded during the run: the events in memory went
    // with the engine.
    EXPECT_TRUE(EventRecorder::Events().empty());
    engine::DataFolder::SetCurrent("/data");  // a folder set anew takes no lines until asked
    AnalyticsUtil::Track("not_written");
    engine::FileSystem::SetCurrent(std::make_shared<engine::DiskFileSystem>());

    std::string text;
    ASSERT_TRUE(fs->ReadAll("/data/events.jsonl", text));
    EXPECT_EQ(text,
              "{\"service\":\"analytics\",\"kind\":\"track\",\"name\":\"page_start\",\"properties\":{\"page\":"
              "\"cityDetailUI\"}}\n"
              "{\"service\":\"analytics\",\"kind\":\"track\",\"name\":\"page_end\",\"properties\":{\"page\":"
              "\"cityDetailUI\"}}\n");
}
