#include "report/AstroSource.h"

#include <mutex>

#include "foundation/Errors.h"

namespace hv {

namespace {
std::mutex factoryMutex;
AstroSourceFactory& factorySlot() {
    static AstroSourceFactory factory;
    return factory;
}
}  // namespace

double BalaRow::getBalaOf(int body) const {
    if (body < 0 || body >= static_cast<int>(bala.size()))
        throw IndexError("Index " + std::to_string(body) + " out of bounds for length " + std::to_string(bala.size()));
    return bala[body];
}

void setDefaultAstroSourceFactory(AstroSourceFactory factory) {
    std::lock_guard lock(factoryMutex);
    factorySlot() = std::move(factory);
}

AstroSourceFactory defaultAstroSourceFactory() {
    std::lock_guard lock(factoryMutex);
    return factorySlot();
}

}  // namespace hv
