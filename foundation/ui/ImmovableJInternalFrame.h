#pragma once
// The window base of the secondary windows that cannot be dragged by their title bar.
#include "foundation/ui/InternalFrameBase.h"

namespace hv {

class ImmovableJInternalFrame : public InternalFrameBase {
    Q_OBJECT
public:
    ImmovableJInternalFrame();
    // A new frame of a plain kind whose resizeAllTextBoxes raises UnsupportedOperationError
    // "Not supported yet.". The caller owns it.
    static ImmovableJInternalFrame* getInstance();
};

}  // namespace hv
