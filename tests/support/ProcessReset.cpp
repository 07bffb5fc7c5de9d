#include "support/ProcessReset.h"

#include "support/RequestRecorder.h"
#include "support/ScreenRecorder.h"

#include "online/EventRecorder.h"
#include "online/HttpSender.h"
#include "online/JavaBridge.h"
#include "online/LoginCredential.h"
#include "online/TenjinUtil.h"
#include "platform/AndroidSide.h"
#include "save/SaveLoadMgr.h"
#include "save/SaveQueue.h"

#include "engine/core/Input.h"
#include "engine/core/OnlineServices.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

namespace ProcessReset {

void All() {
    engine::TypeRegistry::Components().Clear();
    engine::Time::Reset();
    engine::Input::Reset();
    engine::OnlineServices::Reset();
    platform::AndroidSide::Shared().Reset();
    JavaBridge::Reset();
    TenjinUtil::Reset();
    EventRecorder::Reset();
    RequestRecorder::Reset();
    ScreenRecorder::Reset();
    LoginCredential::SetCurrent({});
    SaveQueue::Reset();
    SaveLoadMgr::ResetCounts();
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
