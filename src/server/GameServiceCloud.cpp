// Cloud saves and the debug upload.
#include "server/GameService.h"
#include "server/ServerForm.h"

#include <nlohmann/json.hpp>

GameService::Json GameService::OnSaveChunk(const ServerForm& f) {
    const std::string* bin1 = f.Get("bin1");
    const std::string* bin2 = f.Get("bin2");
    const std::string* bin3 = f.Get("bin3");
    const std::string openId = f.Text("openId");
    if (!bin1 || !bin2 || !bin3) return Fail(400, "missing save data");
    if (openId.empty()) return Fail(400, "missing openId");
    // The last upload under an identity replaces the one before.
    if (!db_.Prepare("INSERT INTO cloud_saves(openId, bin1, bin2, bin3, updated) VALUES(?, ?, ?, ?, ?) "
                     "ON CONFLICT(openId) DO UPDATE SET bin1 = excluded.bin1, bin2 = excluded.bin2, "
                     "bin3 = excluded.bin3, updated = excluded.updated")
             .Bind(1, openId)
             .Bind(2, *bin1)
             .Bind(3, *bin2)
             .Bind(4, *bin3)
             .Bind(5, NowMs())
             .Run())
        return Fail(500, "cannot store the save");
    Json j;
    j["code"] = 200;
    return j;
}

GameService::Json GameService::OnGetChunk(const ServerForm& f) {
    const std::string openId = f.Text("openId");
    auto q = db_.Prepare("SELECT bin1, bin2, bin3 FROM cloud_saves WHERE openId = ?");
    q.Bind(1, openId);
    if (openId.empty() || !q.Step()) return Fail(500, "no cloud save");
    Json j;
    j["code"] = 200;
    j["bin1"] = q.Text(0);
    j["bin2"] = q.Text(1);
    j["bin3"] = q.Text(2);
    return j;
}

GameService::Json GameService::OnCommitData(const ServerForm& f) {
    const std::string* bin1 = f.Get("bin1");
    const std::string* bin2 = f.Get("bin2");
    const std::string* bin3 = f.Get("bin3");
    if (!bin1 || !bin2 || !bin3) return Fail(400, "missing save data");
    const int64_t time = NowMs() / 1000;
    if (!db_.Prepare("INSERT INTO uploads(bin1, bin2, bin3, time) VALUES(?, ?, ?, ?)")
             .Bind(1, *bin1)
             .Bind(2, *bin2)
             .Bind(3, *bin3)
             .Bind(4, time)
             .Run())
        return Fail(500, "cannot store the upload");
    Json j;
    j["code"] = 200;
    j["time"] = time;
    return j;
}
