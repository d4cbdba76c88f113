#include "platform/PlatformReset.h"

#include "platform/backend/Backend.h"
#include "platform/sim/SimDesktop.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowModel.h"

void ResetPlatform() {
    windows::Reset();
    queue::Reset();
    InstallBackend(std::make_unique<sim::SimDesktop>());
}
