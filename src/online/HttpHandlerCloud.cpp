// Replies of the cloud-save actions and the debug upload.
#include "online/HttpHandler.h"
#include "online/OnlineListener.h"

#include "gui/UIUtil.h"
#include "online/HttpOutcome.h"
#include "save/SaveLoadMgr.h"

#include <nlohmann/json.hpp>

namespace {
// A refused request shows the reply's own code (never a fixed 200).
constexpr HttpFailRow kSaveRow{HttpFail::ConnectDialog, HttpFail::ErrorDialogFormat, HttpFail::SilentLogin,
                               HttpFail::ErrorDialogFormat};
constexpr HttpFailRow kLoadRow{HttpFail::ConnectDialog, HttpFail::ErrorDialogFormat, HttpFail::SilentLogin,
                               HttpFail::NoCloudSaveDialog};

std::string TextOf(const nlohmann::ordered_json& o, const char* key) {
    return HttpReply::TextOf(HttpReply::Member(o, key));
}
}  // namespace

void HttpHandler::ResponseSaveOnCloud(const engine::WebRequest& request) {
    if (HttpOutcome::Handle("saveChunk", request, kSaveRow).kind == HttpReplyKind::Success)
        OnlineListener::Get().CloudSaveDone();
}

void HttpHandler::ResponseLoadCloudSave(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("getChunk", request, kLoadRow);
    if (r.kind != HttpReplyKind::Success) return;
    // The texts go on as they are; the save manager judges them.
    SaveLoadMgr::LoadCloudSave(TextOf(r.Body(), "bin1"), TextOf(r.Body(), "bin2"), TextOf(r.Body(), "bin3"));
}

void HttpHandler::ResponseSendSaveFile(const engine::WebRequest& request) {
    const HttpReply r = HttpOutcome::Handle("commitData", request, kSaveRow);
    if (r.kind != HttpReplyKind::Success) return;
    const auto it = r.Body().find("time");
    const int64_t time = it != r.Body().end() && it->is_number_integer() ? it->get<int64_t>() : 0;
    UIUtil::ShowCommonDialog(std::to_string(time), nullptr);
}
