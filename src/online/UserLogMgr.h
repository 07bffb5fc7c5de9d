#pragma once
// The player-log uploader: a list of integers posted as one plain form to a
// log-collection address of its own (a setting). Nothing calls it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedField.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

class UserLogMgr : public engine::Component {
public:
    static UserLogMgr* Instance();
    void CreateLog(int32_t gameYear, int32_t gameMonth, int32_t gameDay, int32_t behaviorId, int32_t behaviorParam);
    engine::Routine Upload();

    std::vector<int32_t> logData;
    static inline const std::string uploadUrl = "http://127.0.0.1:8090/userlog";
    void OnDestroy() override;
    // The current engine's one UserLogMgr.
    static constexpr engine::OwnedValue<UserLogMgr, engine::Handle<UserLogMgr>> instance{};
};
