#include "app/OpenCount.h"

#include <string>

#include "foundation/KxStateFiles.h"
#include "foundation/KxTextFiles.h"

namespace hv {

int OpenCount::next() {
    const int count = KxStateFiles::GetAppOpenedCount() + 1;
    KxTextFiles::writeFileFromString("SW_OPEN," + std::to_string(count), KxStateFiles::openCountPath(), false, false);
    return count;
}

}  // namespace hv
