/*
 * Keeps the installed backend in a function-local static; CurrentBackend makes a simulated desktop
 * when none was installed, or after a null one was.
 */
#include "platform/backend/Backend.h"

#include <algorithm>

#include "platform/sim/SimDesktop.h"

namespace {

std::unique_ptr<Backend>& Installed() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

}  // namespace

POINT Backend::Dpi() {
    const POINT set = DesktopDpi();
    // Each axis is clamped on its own: a desktop set to 600 reports 480, one set to 72 reports 96.
    return POINT{std::clamp<LONG>(set.x, kMinimumDpi, kMaximumDpi),
                 std::clamp<LONG>(set.y, kMinimumDpi, kMaximumDpi)};
}

Backend& CurrentBackend() {
    std::unique_ptr<Backend>& backend = Installed();
    if (!backend) {
        backend = std::make_unique<sim::SimDesktop>();
    }
    return *backend;
}

void InstallBackend(std::unique_ptr<Backend> backend) {
    Installed() = std::move(backend);
}
