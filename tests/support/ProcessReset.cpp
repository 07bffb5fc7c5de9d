#include "support/ProcessReset.h"

#include "support/RequestRecorder.h"
#include "support/ScreenRecorder.h"

#include "online/EventRecorder.h"
#include "online/HttpSender.h"
#include "online/JavaBridge.h"
#include "online/LoginCredential.h"
#include "online/TenjinUtil.h"

#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

namespace ProcessReset {

void All() {
    // The engine layer's services, the phone's side among them, in one.
    engine::runtime.Reset();
    JavaBridge::Reset();
    TenjinUtil::Reset();
    EventRecorder::Reset();
    RequestRecorder::Reset();
    ScreenRecorder::Reset();
    LoginCredential::SetCurrent({});
}

}  // namespace ProcessReset

namespace {
class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ProcessReset::All(); }
};

// Registered before main runs its tests; gtest owns the listener.
const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    return true;
}();
}  // namespace
