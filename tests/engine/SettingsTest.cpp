/*
 * Checks the settings a run depends on: the key-value store kept in one JSON file, the layered
 * configuration, the data folder's paths, and the language, country and id of the device. Tests
 * run mostly on an in-memory file system whose faults and counters they set and read, and reopen a
 * store or load again to prove what reached the file. Two store tests drive an engine frame by
 * frame, because changes made inside a frame are written at its end and those made outside it at
 * once. The last of these uses the real disk behind a gate, which lets the test hold a worker's
 * write while frames go on.
 */
#include "engine/core/Config.h"
#include "engine/core/DataFolder.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/VirtualTimeSource.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/fs/FileSystem.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>

#include <stdlib.h>

using namespace engine;

namespace {
// Silences the log echo for a scope in which errors are expected. The destructor turns the echo on
// whatever it was before, so an inner Quiet would end the silence of an outer one.
struct Quiet {
    Quiet() { Log::SetEcho(false); }
    ~Quiet() { Log::SetEcho(true); }
};
// Stands in for getenv: a name missing from the map gives nullptr, while one mapped to "" gives an
// empty string. Copies of the returned function share one map, so the pointers it hands out stay
// valid while any copy lives.
DataFolder::GetEnv Env(std::map<std::string, std::string> vars) {
    auto shared = std::make_shared<std::map<std::string, std::string>>(std::move(vars));
    return [shared](const char* k) -> const char* {
        auto it = shared->find(k);
        return it == shared->end() ? nullptr : it->second.c_str();
    };
}
}  // namespace

TEST(Prefs, ValuesPersistAcrossOpens) {
    MemoryFileSystem fs;
    {
        // The inner scope closes this store before the next one opens, so the values read below
        // can only come from the file.
        Prefs p(fs, "/d/prefs.json");
        EXPECT_TRUE(p.SetInt("language", 3));
        EXPECT_TRUE(p.SetString("lastEvtName", "day0"));
        EXPECT_TRUE(p.SetString("gone", "x"));
        EXPECT_TRUE(p.DeleteKey("gone"));
    }
    Prefs p(fs, "/d/prefs.json");
    EXPECT_EQ(p.GetInt("language"), 3);
    EXPECT_EQ(p.GetString("lastEvtName"), "day0");
    EXPECT_FALSE(p.HasKey("gone"));
    // A key read as the other kind gives the default.
    EXPECT_EQ(p.GetInt("lastEvtName", -1), -1);
    EXPECT_EQ(p.GetString("language", "none"), "none");
    // Three sets and one delete make four; opening the second store adds none.
    EXPECT_EQ(fs.flushCount, 4);  // each change flushed before its rename
    EXPECT_FALSE(fs.Exists("/d/prefs.json.tmp"));
}

TEST(Prefs, FailedWriteLeavesTheOldFile) {
    MemoryFileSystem fs;
    Prefs p(fs, "/d/prefs.json");
    ASSERT_TRUE(p.SetInt("a", 1));
    std::string before;
    fs.ReadAll("/d/prefs.json", before);

    Quiet q;
    LogCapture log;
    fs.faults.failWritesContaining = "prefs";
    fs.faults.partialBytes = 2;
    EXPECT_FALSE(p.SetInt("a", 2));
    // The two faults stop a save at different steps, first the write and then the rename. The
    // first has to be cleared, or the second save would never get as far as its rename.
    fs.faults.failWritesContaining.clear();
    fs.faults.failRenames = true;  // a crash between writing and renaming
    EXPECT_FALSE(p.SetInt("b", 5));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write"));
    std::string after;
    fs.ReadAll("/d/prefs.json", after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(p.GetInt("a"), 2);  // kept in memory
    EXPECT_TRUE(p.dirty());

    fs.faults.failRenames = false;
    EXPECT_TRUE(p.SetInt("c", 0));  // the next change writes everything
    Prefs again(fs, "/d/prefs.json");
    EXPECT_EQ(again.GetInt("a"), 2);
    EXPECT_EQ(again.GetInt("b"), 5);
}

TEST(Prefs, SettingTheHeldValueWritesNothing) {
    MemoryFileSystem fs;
    Prefs p(fs, "/d/prefs.json");
    ASSERT_TRUE(p.SetInt("a", 1));
    ASSERT_TRUE(p.SetString("s", "x"));
    // A baseline taken after the setup, so the checks below count only the writes that follow it.
    const int writes = fs.writeCount;
    EXPECT_TRUE(p.SetInt("a", 1));
    EXPECT_TRUE(p.SetString("s", "x"));
    EXPECT_EQ(fs.writeCount, writes);
    // The same digits as the other kind are a change.
    EXPECT_TRUE(p.SetString("a", "1"));
    EXPECT_EQ(fs.writeCount, writes + 1);

    // A store that still owes the disk a failed write writes it with the same value.
    Quiet q;
    fs.faults.failRenames = true;
    EXPECT_FALSE(p.SetInt("b", 2));
    fs.faults.failRenames = false;
    // Memory already holds b = 2 from the failed call, so comparing values alone would skip this
    // write and leave the file without b.
    EXPECT_TRUE(p.SetInt("b", 2));
    EXPECT_FALSE(p.dirty());
    EXPECT_EQ(Prefs(fs, "/d/prefs.json").GetInt("b"), 2);
}

TEST(Prefs, DamagedFileIsKeptAside) {
    MemoryFileSystem fs;
    fs.CreateDirectories("/d");
    // The JSON breaks off after the comma, so the store must open without "a" instead of taking
    // the part that could be read.
    fs.WriteAll("/d/prefs.json", "{\"a\": 1,");
    Quiet q;
    LogCapture log;
    Prefs p(fs, "/d/prefs.json");
    EXPECT_FALSE(p.HasKey("a"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
    std::string kept;
    ASSERT_TRUE(fs.ReadAll("/d/prefs.json.damaged", kept));
    EXPECT_EQ(kept, "{\"a\": 1,");
}

TEST(Prefs, ChangesOfOneFrameAreWrittenOnceAtItsEnd) {
    // Counts the store's writes that reached the disk.
    struct CountingFs : MemoryFileSystem {
        // The rename is the last step of a save, so counting those that succeed counts finished
        // saves.
        bool Rename(const std::string& from, const std::string& to) override {
            const bool ok = MemoryFileSystem::Rename(from, to);
            renames += ok;
            return ok;
        }
        int renames = 0;
    };
    // Runs the test's code from Update, which places its changes inside a frame.
    struct Setter : Component {
        std::function<void()> step;
        void Update() override {
            if (step) step();
        }
    };
    CountingFs fs;
    fs.CreateDirectories("/d");
    Engine eng(std::make_shared<VirtualTimeSource>(DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)));
    auto* setter = GameObject::Create("setter")->AddComponent<Setter>();
    {
        Prefs p(fs, "/d/prefs.json");
        bool onDiskDuringTheFrame = true;
        // The lambda refers to p and the flag, which both end with this block. It has to be
        // replaced before the engine steps again after the block, as is done below.
        setter->step = [&] {
            p.SetInt("mainVerCode", 1);
            p.SetInt("subVerCode", 1);
            p.SetString("lang", "en");
            onDiskDuringTheFrame = fs.Exists("/d/prefs.json");
        };
        eng.Step();
        EXPECT_FALSE(onDiskDuringTheFrame);
        // Three sets in one frame give one rename.
        EXPECT_EQ(fs.renames, 1);
        EXPECT_EQ(Prefs(fs, "/d/prefs.json").GetString("lang"), "en");
        // Outside a frame a change is written at once.
        p.SetInt("mainVerCode", 2);
        EXPECT_EQ(fs.renames, 2);
    }
    // A store that goes before its frame ends writes what waits as it goes, and
    // the frame-end call it asked for finds nothing to do.
    auto gone = std::make_unique<Prefs>(fs, "/d/prefs.json");
    setter->step = [&] {
        gone->SetInt("subVerCode", 7);
        // Destroys the store in the middle of the frame, while subVerCode = 7 is still waiting to
        // be written.
        gone.reset();
    };
    eng.Step();
    EXPECT_EQ(Prefs(fs, "/d/prefs.json").GetInt("subVerCode"), 7);
}

namespace {
// The disk, whose writes wait at a gate the test opens; counts the writes begun and
// the files renamed into place, and fails the writes while `fail` is set.
class GatedDisk : public DiskFileSystem {
public:
    // The write is counted before it waits, so AwaitBegun can see one that is held at the gate.
    // Waiting releases the mutex, which lets the test call Begun and Set meanwhile.
    bool WriteAll(const std::string& path, const std::string& data) override {
        std::unique_lock lock(m_);
        ++begun_;
        moved_.notify_all();
        moved_.wait(lock, [this] { return open_; });
        // Read after the gate opens, so the flag as it stands then decides the result, not its
        // value when the write began.
        if (fail_) return false;
        // The real write runs without the mutex, so the test's thread is not held up by the disk.
        lock.unlock();
        return DiskFileSystem::WriteAll(path, data);
    }
    bool Rename(const std::string& from, const std::string& to) override {
        // Moves the file first and counts afterwards, so once AwaitRenamed returns the file is
        // already in place.
        const bool ok = DiskFileSystem::Rename(from, to);
        std::lock_guard lock(m_);
        renamed_ += ok;
        moved_.notify_all();
        return ok;
    }
    // Changes both flags under one lock, so a waiting write never sees the gate open with the old
    // fail value.
    void Set(bool open, bool fail) {
        std::lock_guard lock(m_);
        open_ = open;
        fail_ = fail;
        moved_.notify_all();
    }
    // Waits without a time limit and steps no frames, so the frame that starts the write must
    // already have run.
    void AwaitBegun(int n) {
        std::unique_lock lock(m_);
        moved_.wait(lock, [&] { return begun_ >= n; });
    }
    void AwaitRenamed(int n) {
        std::unique_lock lock(m_);
        moved_.wait(lock, [&] { return renamed_ >= n; });
    }
    int Begun() {
        std::lock_guard lock(m_);
        return begun_;
    }

private:
    std::mutex m_;
    // Shared by the gate and both counters, hence notify_all: waking a single thread could pick
    // one whose condition still fails.
    std::condition_variable moved_;
    // The gate starts closed, so the first write stays held until Set opens it.
    bool open_ = false, fail_ = false;
    int begun_ = 0, renamed_ = 0;
};
}  // namespace

// On the disk a frame's changes go to a worker: the frame ends while the disk still
// holds the write, the changes of the frames meanwhile wait and go as one write after
// it, and a store that goes leaves the file with its last values. A write that fails
// on the worker is logged at a later frame's end and made again with the next change
// only, not at every frame.
TEST(Prefs, OnTheDiskAFramesChangesAreWrittenOffTheGameThread) {
    struct Setter : Component {
        std::function<void()> step;
        void Update() override {
            if (step) step();
        }
    };
    std::string dir = (std::filesystem::temp_directory_path() / "airline-prefs-XXXXXX").string();
    // mkdtemp replaces the X's inside dir's own buffer, so path can be built only after this call.
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const std::string path = dir + "/prefs.json";
    // A second view of the same disk, past the gate and the counters, for reading the file without
    // disturbing either.
    DiskFileSystem plain;
    Engine eng(std::make_shared<VirtualTimeSource>(DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)));
    auto* setter = GameObject::Create("setter")->AddComponent<Setter>();
    GatedDisk fs;
    // Frames until the worker's write `n` has begun (it ends at once with the gate open).
    auto stepUntilBegun = [&](int n) {
        for (int i = 0; i < 1000000 && fs.Begun() < n; ++i) eng.Step();
        ASSERT_EQ(fs.Begun(), n);
    };
    // Clears the step after its single frame, so later calls of eng.Step change no settings.
    auto frame = [&](std::function<void()> step) {
        setter->step = std::move(step);
        eng.Step();
        setter->step = nullptr;
    };
    Quiet q;
    LogCapture log;
    {
        Prefs p(fs, path);
        frame([&] { p.SetInt("a", 1); });
        // From here the worker is held at the gate with a = 1, and the next two frames pile up
        // behind it.
        fs.AwaitBegun(1);
        EXPECT_FALSE(plain.Exists(path)) << "the frame ended with its write still on the worker";
        frame([&] { p.SetInt("a", 2); });
        frame([&] {
            p.SetInt("a", 4);
            p.SetString("b", "x");
        });
        EXPECT_EQ(fs.Begun(), 1) << "one write at a time";
        fs.Set(true, false);
        fs.AwaitRenamed(1);
        // The held write carries the value of its own frame, although memory already had a = 4
        // when the gate opened.
        EXPECT_EQ(Prefs(plain, path).GetInt("a"), 1);
        stepUntilBegun(2);
        fs.AwaitRenamed(2);
        // The two waiting frames became one write, so a goes from 1 to 4 in the file and a = 2
        // never reaches it.
        EXPECT_EQ(Prefs(plain, path).GetInt("a"), 4);
        EXPECT_EQ(Prefs(plain, path).GetString("b"), "x");

        // An open gate with fail set lets the worker's write return at once with false.
        fs.Set(true, true);
        frame([&] { p.SetInt("c", 5); });
        // The failure happens on the worker and is logged only at a later frame's end, so frames
        // must run until the line appears.
        for (int i = 0; i < 1000000 && !log.Contains(LogLevel::Error, "cannot write"); ++i) eng.Step();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write"));
        for (int i = 0; i < 20; ++i) eng.Step();
        EXPECT_EQ(fs.Begun(), 3) << "a failed write waits for the next change";
        // Has to come before the next change, or its write could still read the old fail flag.
        fs.Set(true, false);
        frame([&] { p.SetInt("d", 6); });
    }
    // The four are a = 1, then a = 4 with b, the failed c, and d. The last one also carries c,
    // which is why both are read back below.
    EXPECT_EQ(fs.Begun(), 4);
    Prefs back(plain, path);
    EXPECT_EQ(back.GetInt("c"), 5);
    EXPECT_EQ(back.GetInt("d"), 6);
    std::filesystem::remove_all(dir);
}

TEST(Config, LayersOverrideInOrder) {
    MemoryFileSystem fs;
    fs.CreateDirectories("/c");
    fs.CreateDirectories("/d");
    fs.WriteAll(
        "/c/config.json",
        R"({"server_url": "", "signature_salt": "abcdefghijkl", "advert_app_id": "ad", "store_url_android": "s"})");
    fs.WriteAll("/d/config.json", R"({"server_url": "http://127.0.0.1:9000/air/server/", "advert_app_id": 7})");
    Quiet q;
    LogCapture log;
    // advert_app_id is "ad" in the defaults, 7 in the data folder and "cli" on the command line,
    // and the last wins. store_url_android appears only in the defaults and keeps them as its
    // source. "broken" has no equals sign, so it is logged and the other arguments still count.
    Config c = Config::Load(fs, "/c/config.json", "/d/config.json",
                            {"advert_app_id=cli", "signature_salt=secretsalt12", "broken"});
    EXPECT_EQ(c.Get(Config::ServerUrl), "http://127.0.0.1:9000/air/server/");
    EXPECT_EQ(c.SourceOf(Config::ServerUrl), Config::Layer::DataFolder);
    EXPECT_EQ(c.Get(Config::AdvertAppId), "cli");
    EXPECT_EQ(c.SourceOf(Config::AdvertAppId), Config::Layer::CommandLine);
    EXPECT_EQ(c.Get(Config::StoreUrlAndroid), "s");
    EXPECT_EQ(c.SourceOf(Config::StoreUrlAndroid), Config::Layer::Defaults);
    EXPECT_EQ(c.Get(Config::SignatureSalt), "secretsalt12");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not key=value"));

    // The salt shows in no log line and no description.
    LogCapture more;
    Log::Info("{}", c.Describe());
    for (auto& l : log.Lines()) EXPECT_EQ(l.text.find("secretsalt12"), std::string::npos) << l.text;
    for (auto& l : more.Lines()) EXPECT_EQ(l.text.find("secretsalt12"), std::string::npos) << l.text;
    EXPECT_NE(c.Describe().find("signature_salt=(set)"), std::string::npos);

    // A damaged data-folder layer is skipped whole; the defaults stay.
    fs.WriteAll("/d/config.json", R"({"server_url": "x")");
    // The file lacks its closing brace. Its server_url can be read before the break, yet must not
    // be taken.
    Config d = Config::Load(fs, "/c/config.json", "/d/config.json", {});
    EXPECT_EQ(d.Get(Config::ServerUrl), "");
    EXPECT_EQ(d.Get(Config::SignatureSalt), "abcdefghijkl");
}

TEST(Config, ASettingsPathThatIsNoFileIsReported) {
    MemoryFileSystem fs;
    fs.CreateDirectories("/c");
    fs.WriteAll("/c/config.json", R"({"server_url": "shipped"})");
    // Makes a folder at the very path where the settings file is looked for, so the path exists
    // but cannot be read as a file.
    fs.CreateDirectories("/d/config.json");
    Quiet q;
    LogCapture log;
    Config c = Config::Load(fs, "/c/config.json", "/d/config.json", {});
    EXPECT_EQ(c.Get(Config::ServerUrl), "shipped");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/d/config.json is a folder"));
}

TEST(Config, ShippedDefaultsAreComplete) {
    std::string here = __FILE__;
    // Cuts the source path down to the tree's root: "/w/tests/engine/SettingsTest.cpp" gives "/w".
    // This needs the file compiled by a path containing "/tests/engine/" and the tree still there
    // when the test runs.
    const std::string root = here.substr(0, here.rfind("/tests/engine/"));
    DiskFileSystem fs;
    Config c;
    ASSERT_TRUE(c.LoadFile(fs, root + "/content/config.json", Config::Layer::Defaults));
    for (const char* k : {Config::ServerUrl, Config::SignatureSalt, Config::AdvertAppId, Config::AnalyticsAppId,
                          Config::StoreUrlAndroid, Config::StoreUrlIos})
        EXPECT_TRUE(c.Has(k)) << k;
    EXPECT_EQ(c.Get(Config::SignatureSalt).size(), 12u);
}

// The settings the README documents for the data folder's config.json are known
// keys: setting one is no "unknown key" warning.
TEST(Config, DocumentedSettingsAreKnown) {
    std::string here = __FILE__;
    const std::string root = here.substr(0, here.rfind("/tests/engine/"));
    DiskFileSystem disk;
    std::string shipped;
    ASSERT_TRUE(disk.ReadAll(root + "/content/config.json", shipped));
    MemoryFileSystem fs;
    fs.CreateDirectories("/c");
    fs.CreateDirectories("/d");
    // The shipped file is copied into memory so that a data-folder layer can be put beside it
    // without touching the real tree. Both layers are loaded, so an unknown key in either one
    // fails the test.
    fs.WriteAll("/c/config.json", shipped);
    fs.WriteAll("/d/config.json", R"({"advert_fill": "no", "advert_display": "fail", "advert_viewer": "cancel",
        "store_purchase": "pending", "store_pending_seconds": 3, "advert_load_seconds": 2,
        "advert_play_seconds": 1, "store_currency": "EUR", "store_price_percent": 90})");
    LogCapture log;
    Config c = Config::Load(fs, "/c/config.json", "/d/config.json", {});
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "unknown key"));
    EXPECT_EQ(c.Get("advert_fill"), "no");
    EXPECT_EQ(c.GetInt("store_price_percent"), 90);
}

TEST(DataFolder, DefaultRootAndLayout) {
    // XDG_DATA_HOME comes first, an empty one counts as unset and falls back to HOME, and with
    // neither there is no root.
    EXPECT_EQ(DataFolder::DefaultRoot(Env({{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}})), "/x/airline");
    EXPECT_EQ(DataFolder::DefaultRoot(Env({{"XDG_DATA_HOME", ""}, {"HOME", "/h"}})), "/h/.local/share/airline");
    EXPECT_EQ(DataFolder::DefaultRoot(Env({})), "");
    DataFolder d("/data");
    EXPECT_EQ(d.persistentDataPath(), "/data/res");
    EXPECT_EQ(d.prefsPath(), "/data/prefs.json");
    EXPECT_EQ(d.eventsPath(), "/data/events.jsonl");
    EXPECT_EQ(d.deviceIdPath(), "/data/device-id");
    MemoryFileSystem fs;
    EXPECT_TRUE(d.Ensure(fs));
    EXPECT_TRUE(fs.DirectoryExists("/data/res"));
}

TEST(Device, LanguageAndCountryFromTheEnvironment) {
    struct Case {
        const char* locale;
        SystemLanguage lang;
        const char* country;
    };
    // Covers a script tag between language and country, endings after "." and "@" that are
    // dropped, and a missing country, which becomes US. An unknown language still keeps its
    // country: "xx_YY" gives YY.
    const Case cases[] = {
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, "TW"},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, "CN"},
        {"zh_Hant_HK", SystemLanguage::ChineseTraditional, "HK"},
        {"zh", SystemLanguage::Chinese, "US"},
        {"ja_JP.UTF-8", SystemLanguage::Japanese, "JP"},
        {"th_TH", SystemLanguage::Thai, "TH"},
        {"en_GB.UTF-8@euro", SystemLanguage::English, "GB"},
        {"C", SystemLanguage::English, "US"},
        {"xx_YY", SystemLanguage::Unknown, "YY"},
    };
    for (auto& c : cases) {
        Device d = Device::FromEnvironment(Env({{"LANG", c.locale}}));
        EXPECT_EQ(d.systemLanguage, c.lang) << c.locale;
        EXPECT_EQ(d.country, c.country) << c.locale;
        EXPECT_EQ(d.platform, RuntimePlatform::Android);
    }
    // LC_ALL beats LANG, so the language is Korean. AIRLINE_COUNTRY beats the locale's KR and is
    // put in capitals.
    Device o = Device::FromEnvironment(Env({{"LANG", "en_US"}, {"LC_ALL", "ko_KR"}, {"AIRLINE_COUNTRY", "de"}}));
    EXPECT_EQ(o.systemLanguage, SystemLanguage::Korean);
    EXPECT_EQ(o.country, "DE");
}

TEST(Device, IdIsMadeOnceAndKept) {
    MemoryFileSystem fs;
    DataFolder folder("/data");
    // Two differently seeded generators: when the call with r2 returns the id made with r1, it was
    // read from the file and not made again.
    Random r1(1), r2(2);
    const std::string id = Device::LoadOrCreateDeviceId(fs, folder, r1);
    EXPECT_TRUE(Device::IsValidDeviceId(id));
    EXPECT_EQ(Device::LoadOrCreateDeviceId(fs, folder, r2), id);

    fs.WriteAll("/data/device-id", "not an id");
    Quiet q;
    LogCapture log;
    const std::string fresh = Device::LoadOrCreateDeviceId(fs, folder, r2);
    EXPECT_TRUE(Device::IsValidDeviceId(fresh));
    EXPECT_NE(fresh, id);
    EXPECT_TRUE(fs.Exists("/data/device-id.damaged"));
    // Passing the other generator again shows that the replacement id was saved too.
    EXPECT_EQ(Device::LoadOrCreateDeviceId(fs, folder, r1), fresh);
}
