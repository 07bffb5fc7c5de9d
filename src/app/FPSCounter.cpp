/*
 * Update does two separate jobs: it measures the frame rate, and it watches for touch releases
 * that bring the next debug step forward. The steps form a chain through Invoke, with idx telling
 * which step ran last. OnGUI turns the measured rate into text, while DoUpload stands apart and
 * reports its result through the log.
 */
#include "app/FPSCounter.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Logger.h"
#include "gui/UIUtil.h"
#include "online/WWWForm.h"
#include "online/WebRequestMgr.h"

#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/web/WebRequest.h"

#include <cstdio>

FPSCounter::FPSCounter() {
    // Invoke, IsInvoking and CancelInvoke below name the steps by these strings, so both sides
    // must match.
    ExposeOperation("Step1", [this](const engine::Variant&) { Step1(); });
    ExposeOperation("Step2", [this](const engine::Variant&) { Step2(); });
    ExposeOperation("Step3", [this](const engine::Variant&) { Step3(); });
}

void FPSCounter::Start() {
    lastInterval = engine::Time::realtimeSinceStartup;
    frames = 0;
    // Taking the current count keeps releases made before the start from hurrying a step.
    releasesSeen = engine::UICamera::releaseCount;
}

void FPSCounter::Update() {
    ++frames;
    const double now = engine::Time::realtimeSinceStartup;
    // Real time is used, and the true elapsed time is the divisor, since a frame rarely ends
    // exactly on the interval: 30 frames in 0.6 seconds give 50.
    if (lastInterval + updateInterval < now) {
        fps = frames / (now - lastInterval);
        frames = 0;
        lastInterval = now;
    }
    const bool released = engine::UICamera::releaseCount != releasesSeen;
    releasesSeen = engine::UICamera::releaseCount;
    if (!released) return;
    // A touch hurries the pending step on.
    if (idx == 0 && IsInvoking("Step1")) {
        // Cancelled before the direct call, or the pending one would run the same step again.
        CancelInvoke("Step1");
        Step1();
    } else if (idx == 1 && IsInvoking("Step2")) {
        CancelInvoke("Step2");
        Step2();
    } else if (idx == 2 && IsInvoking("Step3")) {
        CancelInvoke("Step3");
        Step3();
    }
}

void FPSCounter::Step1() {
    idx = 1;
    UIUtil::ShowToast("step 1");
    Invoke("Step2", 1.0f);
}

void FPSCounter::Step2() {
    idx = 2;
    UIUtil::ShowToast("step 2");
    Invoke("Step3", 1.0f);
}

void FPSCounter::Step3() {
    // No branch in Update matches 3, so later releases do nothing.
    idx = 3;
    UIUtil::ShowToast("step 3");
}

std::string FPSCounter::PauseButtonText() {
    const bool paused = App::Instance() && App::TimeClock() && App::TimeClock()->Pause();
    return paused ? "Resume" : "Pause";
}

void FPSCounter::OnGUI() {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", fps);
    fpsText = buf;
}

bool FPSCounter::DoUpload() {
    WebRequestMgr* web = WebRequestMgr::Instance();
    if (!web) return false;
    WWWForm form;
    form.AddField("list", "[1,2,3,4]");
    const std::string host = engine::Config::Current().Get(engine::Config::DebugUploadUrl, "http://127.0.0.1:8003");
    web->Post(host + "/server/varmsubmit", form, [](const engine::WebRequest& r) {
        if (r.isNetworkError() || r.isHttpError())
            engine::Log::Info("{}", r.error().empty() ? "upload failed" : r.error());
        else engine::Log::Info("***Form upload complete!");
        Logger::LogGreen(r.text());
    });
    // True means only that the post was handed over; success or failure arrives later in the
    // callback.
    return true;
}

FPSCounter::DebugStrings* FPSCounter::Debug() { return engine::Engine::CurrentOwned<DebugStrings>(); }
