#include "support/IsolatedHome.h"

// Registered before main runs its tests; the environment lives for the process.
static ::testing::Environment* const kIsolatedHome = ::testing::AddGlobalTestEnvironment(new IsolatedHome);
