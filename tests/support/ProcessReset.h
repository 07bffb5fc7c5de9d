#pragma once
// One reset for the whole test process: every test starts from the state a fresh
// process has, whatever the tests before it left in the process-wide services
// (registered types, the phone's queued replies, request counts, recorded
// events). What belongs to a run (the save queue and its counts, the login's
// flags, the game's state machine) goes with its engine or application. The test environment calls it before each test; a fixture that
// needs a clean slate in the middle of a test may call it too.
//
// The engine layer's services (files, settings, configuration, time source, log,
// device, tasks, types, web, assets, the phone's side) go back to a fresh
// process's; a suite that needs one set otherwise sets it in its SetUp. The
// content folder goes back to the installation's. It leaves alone the design
// region and the loaded design tables.
namespace ProcessReset {
void All();
}
