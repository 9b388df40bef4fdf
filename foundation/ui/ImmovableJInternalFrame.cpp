/*
 * Passes movable = false to InternalFrameBase, which then swallows title bar drags, and offers a
 * concrete subclass because resizeAllTextBoxes is pure virtual in the base.
 */
#include "foundation/ui/ImmovableJInternalFrame.h"

#include "foundation/Errors.h"

namespace hv {

namespace {

class PlainImmovableFrame : public ImmovableJInternalFrame {
public:
    void resizeAllTextBoxes() override { throw UnsupportedOperationError("Not supported yet."); }
};

}  // namespace

ImmovableJInternalFrame::ImmovableJInternalFrame() : InternalFrameBase(false) {}

ImmovableJInternalFrame* ImmovableJInternalFrame::getInstance() { return new PlainImmovableFrame; }

}  // namespace hv
