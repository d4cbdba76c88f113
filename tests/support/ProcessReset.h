// Process-wide tables go back to their start values before each test. Each layer registers how to
// reset its own tables once, from its test suite:
//
//     ZEMBO_PROCESS_RESET(ResetScreenTables) { WindowCapture = nullptr; TemplateTolerance = 5; }
//
// The common globals are reset here already.
#pragma once

using ProcessResetHook = void (*)();

// Registers a hook (normally through the macro, at start-up); answers true so it can seed a static.
bool AddProcessResetHook(ProcessResetHook hook);
// Runs every hook in the order registered.
void ResetProcessTables();

#define ZEMBO_PROCESS_RESET(name)                                    \
    static void name();                                              \
    static const bool name##Registered = AddProcessResetHook(&name); \
    static void name()
