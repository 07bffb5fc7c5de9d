/*
 * Logs and stores addresses in call order, keeping repeats, until Reset clears them.
 */
#include "platform/SystemBrowser.h"

#include "engine/core/Log.h"

namespace platform {

void SystemBrowser::Open(const std::string& url) {
    engine::Log::Info("browser: open {}", url);
    opened().push_back(url);
}

}  // namespace platform
