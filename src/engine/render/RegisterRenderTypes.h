#pragma once
namespace engine {
// The render components scene templates name.
void RegisterRenderTypes();
}  // namespace engine
