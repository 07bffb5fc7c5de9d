#pragma once
// The request runner: each request is a routine of the runner's scene object,
// so a scene change that destroys the runner drops the requests in flight and
// their handlers never run; the next request creates a new runner.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedField.h"
#include "engine/core/Routine.h"
#include "engine/web/WebRequest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class WWWForm;
namespace engine {
class AudioClip;
}

class WebRequestMgr : public engine::Component {
public:
    using ActionResult = std::function<void(const engine::WebRequest&)>;

    // The one runner; creates the object "WebRequestMgr" when there is none
    // (null while no engine runs).
    static WebRequestMgr* Instance();

    // Signs a signing form, posts it and calls `actionResult` on the frame after it ended.
    void Post(const std::string& serverURL, WWWForm& form, ActionResult actionResult);

    // Operations nothing in the game calls; each answers on a later frame.
    // One section of a multipart form: a field, or a file when it has a file name.
    struct FormSection {
        std::string name;
        std::string data;
        std::string fileName;
        std::string contentType;
    };
    using BytesResult = std::function<void(std::shared_ptr<const std::string>)>;
    void Get(const std::string& url, ActionResult actionResult);
    // The body goes into the file; the request is handed on either way.
    void DownloadFile(const std::string& url, const std::string& downloadFilePathAndName, ActionResult actionResult);
    // The image, asset bundle or clip bytes; null after a network or HTTP error.
    void GetTexture(const std::string& url, BytesResult actionResult);
    void GetAssetBundle(const std::string& url, BytesResult actionResult);
    // Only after success; the clip is named after the address.
    void GetAudioClip(const std::string& url, std::function<void(std::shared_ptr<engine::AudioClip>)> actionResult,
                      const std::string& audioType);
    void Post(const std::string& serverURL, const std::vector<FormSection>& lstformData, ActionResult actionResult);
    void UploadByPut(const std::string& url, const std::string& contentBytes, std::function<void(bool)> actionResult);
    // A JSON post that gives up after 20 s.
    void Send(const std::string& url, const std::string& contentBytes, ActionResult actionResult);
    static std::string MultipartBody(const std::vector<FormSection>& sections, const std::string& boundary);

    // An unanswered post ends as a transport failure after this many engine
    // seconds, counted in unscaled time so a paused or fast game clock does not change it.
    // Nothing in the game changes it; a test shortens it for the run of its engine.
    // Kept in whole milliseconds: a float cannot be a template argument on every
    // compiler the presets use.
    static constexpr engine::OwnedValue<struct PostTimeoutTag, int32_t, 20000> postTimeoutMs{};
    static float PostTimeoutSeconds() { return static_cast<float>(postTimeoutMs.get()) / 1000.0f; }

    void Update() override;
    void OnDestroy() override;

    // The current engine's one WebRequestMgr.
    static constexpr engine::OwnedValue<WebRequestMgr, engine::Handle<WebRequestMgr>> instance{};

private:
    engine::Routine _Post(std::shared_ptr<engine::WebRequest> request, ActionResult actionResult);
    // The routine of every other operation: send, wait, hand the finished request on.
    engine::Routine _Get(std::shared_ptr<engine::WebRequest> request, ActionResult actionResult);
    std::vector<std::weak_ptr<engine::WebRequest>> inFlight_;
};
