#include "report/AstroSource.h"

#include <mutex>

namespace hv {

namespace {
std::mutex factoryMutex;
AstroSourceFactory& factorySlot() {
    static AstroSourceFactory factory;
    return factory;
}
}  // namespace

void setDefaultAstroSourceFactory(AstroSourceFactory factory) {
    std::lock_guard lock(factoryMutex);
    factorySlot() = std::move(factory);
}

AstroSourceFactory defaultAstroSourceFactory() {
    std::lock_guard lock(factoryMutex);
    return factorySlot();
}

}  // namespace hv
