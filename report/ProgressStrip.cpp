/*
 * Sizes the cover's step from the section count, then moves or hides the cover as sections finish.
 */
#include "report/ProgressStrip.h"

namespace hv {

void ProgressStrip::setSections(int n) {
    if (n > 0) step = static_cast<int>(maxsize / n + 0.5);
}

void ProgressStrip::stepUp(bool done) {
    if (done) {
        coverHidden = true;
        return;
    }
    if (coverWidth <= maxsize) coverX += step;
    else coverX = kWidth;
}

}  // namespace hv
