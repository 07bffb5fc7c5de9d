#pragma once
// The request runner: each request is a routine of the runner's scene object,
// so a scene change that destroys the runner drops the requests in flight and
// their handlers never run; the next request creates a new runner.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/web/WebRequest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class WWWForm;

class WebRequestMgr : public engine::Component {
public:
    using ActionResult = std::function<void(const engine::WebRequest&)>;

    // The one runner; creates the object "WebRequestMgr" when there is none.
    static WebRequestMgr* Instance();

    // Signs a signing form, posts it and calls `actionResult` on the frame after it ended.
    void Post(const std::string& serverURL, WWWForm& form, ActionResult actionResult);

    // An unanswered post ends as a transport failure after this many engine
    // seconds, counted in unscaled time so a paused or fast game clock does not change it.
    static inline float postTimeoutSeconds = 20.0f;

    void Update() override;
    void OnDestroy() override;

    static inline engine::Handle<WebRequestMgr> instance;

private:
    engine::Routine _Post(std::shared_ptr<engine::WebRequest> request, ActionResult actionResult);
    std::vector<std::weak_ptr<engine::WebRequest>> inFlight_;
};
