#pragma once
// The window base of the secondary windows that can be dragged by their title bar.
#include "foundation/ui/InternalFrameBase.h"

namespace hv {

class movableJInternalFrame : public InternalFrameBase {
    Q_OBJECT
public:
    movableJInternalFrame();
};

}  // namespace hv
