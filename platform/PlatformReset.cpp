/*
 * Puts the platform back in a fresh state: resets the model's focus, own windows, menus, windows
 * and queue, clears the stop signal, then installs a new simulated desktop.
 */
#include "platform/PlatformReset.h"

#include "platform/backend/Backend.h"
#include "platform/kernel/StopSignals.h"
#include "platform/sim/SimDesktop.h"
#include "platform/user/Focus.h"
#include "platform/user/Menus.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/WindowModel.h"

void ResetPlatform() {
    focus::Reset();
    ownwindows::Reset();
    menus::Reset();
    windows::Reset();
    queue::Reset();
    ResetStopSignal();
    InstallBackend(std::make_unique<sim::SimDesktop>());
}
