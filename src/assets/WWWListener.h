#pragma once
// Called once with a finished download, after its file is in the local bundle folder.
#include <functional>

namespace engine {
class WebRequest;
}

using WWWListener = std::function<void(const engine::WebRequest& www)>;
