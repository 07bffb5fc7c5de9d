#include "support/ProcessReset.h"

#include "support/RequestRecorder.h"
#include "support/ScreenRecorder.h"

#include "design/ResourcesFolder.h"
#include "online/HttpSender.h"

#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

namespace ProcessReset {

void All() {
    // The engine layer's services, the phone's side among them, in one.
    engine::runtime.Reset();
    // The content folder is the installation's again, whatever a test pointed it at.
    ResourcesFolder::SetRoot(ResourcesFolder::Installed());
    RequestRecorder::Reset();
    ScreenRecorder::Reset();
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
