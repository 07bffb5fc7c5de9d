#pragma once
// One reset for the whole test process: every test starts from the state a fresh
// process has, whatever the tests before it left in the process-wide services
// (registered types, the phone's queued replies, request counts, save queues,
// recorded events). The test environment calls it before each test; a fixture that
// needs a clean slate in the middle of a test may call it too.
//
// It leaves alone what a suite sets up once for all its tests (the file system,
// the design region and the loaded design tables).
namespace ProcessReset {
void All();
}
