#pragma once
// The "Save Template" dialog of the report set-up window: a name under which the owner's ticks are
// stored as a saved template. Names with ",", "/" or "\", empty names and the standard names are
// refused.
#include <QLineEdit>
#include <QPushButton>

#include "foundation/ui/ImmovableJInternalFrame.h"

namespace hv::settings {

class ReportSetup;

class SaveTemplate : public ImmovableJInternalFrame {
    Q_OBJECT
public:
    explicit SaveTemplate(ReportSetup* owner = nullptr);

    void resizeAllTextBoxes() override {}
    // OK: stores the template in the owner and closes; a refused name keeps the dialog open.
    void ok();

    QLineEdit* jTextFieldTemplName;
    QPushButton *jButtonOk, *jButtonCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ReportSetup* myParent;
};

}  // namespace hv::settings
