#include "platform/backend/Backend.h"

#include "platform/sim/SimDesktop.h"

namespace {

std::unique_ptr<Backend>& Installed() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

}  // namespace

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
