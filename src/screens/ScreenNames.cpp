#include "screens/ScreenNames.h"

#include "gui/GUIFrameID.h"
#include "screens/operations/LevelPreviewWrapper.h"
#include "screens/operations/ReviewWrapper.h"
#include "screens/operations/StaffDetailWrapper.h"
#include "screens/operations/StaffWrapper.h"

const std::vector<ScreenNamesRow>& ScreenNames() {
    static const std::vector<ScreenNamesRow> rows = {
        {GUIFrameID::ReviewFrame, "ReviewWrapper", "src/screens/operations/ReviewWrapper.cpp", &ReviewWrapper::kNames},
        {GUIFrameID::LevelPreviewFrame, "LevelPreviewWrapper", "src/screens/operations/LevelPreviewWrapper.cpp",
         &LevelPreviewWrapper::kNames},
        {GUIFrameID::StaffFrame, "StaffWrapper", "src/screens/operations/StaffWrapper.cpp", &StaffWrapper::kNames},
        {GUIFrameID::StaffDetailFrame, "StaffDetailWrapper", "src/screens/operations/StaffDetailWrapper.cpp",
         &StaffDetailWrapper::kNames},
    };
    return rows;
}
