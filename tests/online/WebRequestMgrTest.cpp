// The runner's operations beside the form post, against a small loopback peer.
#include "online/OnlineFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/fs/FileSystem.h"
#include "online/WebRequestMgr.h"

#include <httplib.h>

namespace {
class WebRequestMgrOps : public OnlineFixture {
protected:
    // The routes are registered before the listening thread starts, and the loop at the end holds
    // the test back until the peer accepts requests.
    void SetUp() override {
        OnlineFixture::SetUp();
        // One request per connection, so no idle kept-alive connection holds a server thread.
        files.set_keep_alive_max_count(1);
        files.Get("/file",
                  [](const httplib::Request&, httplib::Response& res) { res.set_content("abc", "text/plain"); });
        // Handlers run on the server's threads while the test reads seen on its own, hence the
        // lock here and in Seen().
        files.Put("/up", [this](const httplib::Request& req, httplib::Response&) {
            std::lock_guard lock(m);
            seen = req.get_header_value("Content-Type") + "|" + req.body;
        });
        files.Post("/in", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m);
            seen = req.get_header_value("Content-Type") + "|" + req.body;
            // The library takes a multipart body apart into its sections.
            for (const auto& [name, f] : req.files)
                seen += name + ":" + f.filename + ":" + f.content_type + ":" + f.content + ";";
            res.set_content("{}", "application/json");
        });
        port = files.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { files.listen_after_bind(); });
        while (!files.is_running()) std::this_thread::yield();
    }
    // The listener must stop before the join, or the join would wait forever; the base fixture
    // goes last.
    void TearDown() override {
        files.stop();
        thread.join();
        OnlineFixture::TearDown();
    }
    std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    std::string Seen() {
        std::lock_guard lock(m);
        return seen;
    }
    httplib::Server files;
    std::thread thread;
    int port = 0;
    std::mutex m;
    std::string seen;
};
}  // namespace

TEST_F(WebRequestMgrOps, DownloadsAndUploadsAnswerOnLaterFrames) {
    WebRequestMgr* w = WebRequestMgr::Instance();
    // missing starts out non-null, so the later check tells a callback that delivered null from
    // one that was never called.
    std::shared_ptr<const std::string> texture, missing = std::make_shared<const std::string>("x");
    int clips = 0, missingClips = 0;
    bool put = false, fileDone = false;
    w->GetTexture(Url("/file"), [&](auto bytes) { texture = bytes; });
    w->GetAssetBundle(Url("/nothing"), [&](auto bytes) { missing = bytes; });
    // The clip takes its name from the last part of the URL, "file". A null clip or another name
    // adds 0.
    w->GetAudioClip(
        Url("/file"), [&](auto clip) { clips += clip && clip->name() == "file"; }, "wav");
    w->GetAudioClip(
        Url("/nothing"), [&](auto) { ++missingClips; }, "wav");
    const std::string path = dataDir + "/download.bin";
    w->DownloadFile(Url("/file"), path, [&](const engine::WebRequest&) { fileDone = true; });
    EXPECT_FALSE(texture) << "nothing answers inside the call";
    Settle();
    ASSERT_TRUE(texture);
    EXPECT_EQ(*texture, "abc");
    EXPECT_FALSE(missing) << "an HTTP error gives none";
    EXPECT_EQ(clips, 1);
    EXPECT_EQ(missingClips, 0) << "no call after an error";
    std::string written;
    EXPECT_TRUE(fileDone);
    EXPECT_TRUE(engine::FileSystem::Current().ReadAll(path, written));
    EXPECT_EQ(written, "abc");

    w->UploadByPut(Url("/up"), "raw\x01", [&](bool ok) { put = ok; });
    Settle();
    EXPECT_TRUE(put);
    // Nothing stands before the bar because the Content-Type header is absent, which
    // get_header_value gives as an empty string.
    EXPECT_EQ(Seen(), "|raw\x01") << "raw bytes with no content type";

    // The null callback shows that a caller may ignore the answer.
    w->Send(Url("/in"), R"({"a":1})", nullptr);
    Settle();
    EXPECT_EQ(Seen(), R"(application/json|{"a":1})");

    // Each part is name, content, file name and content type; empty strings for the last two make
    // it a plain text field.
    w->Post(Url("/in"), {{"note", "hi", "", ""}, {"file", "BYTES", "a.bin", "application/octet-stream"}}, nullptr);
    Settle();
    const std::string multi = Seen();
    // rfind from position 0 is a prefix test; the boundary after it is left open.
    EXPECT_EQ(multi.rfind("multipart/form-data; boundary=", 0), 0u) << multi;
    // The library keeps the sections in a multimap sorted by name, so "file" comes before "note"
    // although it was posted second. The bar directly before "file" shows that the raw body is
    // empty for a multipart request.
    EXPECT_NE(multi.find("|file:a.bin:application/octet-stream:BYTES;note:::hi;"), std::string::npos) << multi;
}
