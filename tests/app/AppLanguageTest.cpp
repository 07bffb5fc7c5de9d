// The language the application starts in: the stored choice, else the device's.
#include "app/App.h"
#include "assets/StringLanguage.h"
#include "assets/StringResMgr.h"

#include "engine/core/Device.h"
#include "engine/core/Prefs.h"

#include <gtest/gtest.h>

// Creates the App anew for each row, with that row's device language and stored choice, and reads
// the language it ends up in.
TEST(AppLanguage, StoredChoiceElseTheDevicesLanguage) {
    const engine::Device saved = engine::Device::Current();
    struct Case {
        engine::SystemLanguage device;
        int stored;  // 0: nothing stored
        int32_t want;
    };
    // The last two rows store a language other than the device's, so following the device would
    // fail them.
    const Case cases[] = {
        {engine::SystemLanguage::English, 0, StringLanguage::lang_English},
        {engine::SystemLanguage::ChineseSimplified, 0, StringLanguage::lang_CnZh},
        {engine::SystemLanguage::ChineseTraditional, 0, StringLanguage::lang_CnTw},
        {engine::SystemLanguage::ChineseSimplified, StringLanguage::lang_English, StringLanguage::lang_English},
        {engine::SystemLanguage::English, StringLanguage::lang_CnTw, StringLanguage::lang_CnTw},
    };
    for (const auto& c : cases) {
        engine::Device d = saved;
        d.systemLanguage = c.device;
        engine::Device::SetCurrent(d);
        // Fresh preferences, so one row's stored choice does not reach the next.
        engine::Prefs::SetCurrent(std::make_shared<engine::Prefs>());
        if (c.stored) engine::Prefs::Current().SetInt("language", c.stored);
        // The device and the preferences must be set before this call.
        App::Create();
        EXPECT_EQ(StringResMgr::Current().CurrentLanguage(), c.want) << static_cast<int>(c.device) << " " << c.stored;
        App::Destroy();
    }
    // Both are process-wide, so the tests that follow would otherwise inherit them.
    engine::Device::SetCurrent(saved);
    engine::Prefs::SetCurrent(nullptr);
}
