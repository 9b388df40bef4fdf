#pragma once
// The modal report selection pop-up without title bar or border: one picture with two drawn
// choices (the sample report above, the free report below) and the "[Close x]" mark. A click on a
// choice sets the two flags and closes the pop-up; the opener reads them once show returns.
#include <QLabel>
#include <QPixmap>

#include "foundation/ui/ImmovableJInternalFrame.h"

namespace hv::settings {

class ReportSelectionPopup : public ImmovableJInternalFrame {
    Q_OBJECT
public:
    explicit ReportSelectionPopup(QWidget* owner = nullptr);

    void resizeAllTextBoxes() override {}

    bool boolContinue = false;
    bool boolSampleReport = false;
    QLabel *jlblSampleHoroScope, *jlblFreeHoroScope, *jLabelClose, *lblClose, *lblClose1;

private:
    QWidget* parentForm;
};

}  // namespace hv::settings
