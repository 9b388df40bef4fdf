#include "foundation/ui/movableJInternalFrame.h"

namespace hv {

movableJInternalFrame::movableJInternalFrame() : InternalFrameBase(true) {}

}  // namespace hv
