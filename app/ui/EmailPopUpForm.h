#pragma once
// The offers e-mail prompt "Receive Offers": a modal frame that asks once for an address for offers
// and personalised predictions. Continue stores what OffersEmail allows, Skip stores the empty
// text; both dispose of the frame.
#include <QLineEdit>
#include <QPushButton>

#include "foundation/ui/ImmovableJInternalFrame.h"

namespace hv::ui {

class DataEntryForm;

class EmailPopUpForm : public ImmovableJInternalFrame {
    Q_OBJECT
public:
    explicit EmailPopUpForm(DataEntryForm* parentForm);
    // The frame has no text boxes to lay out.
    void resizeAllTextBoxes() override {}

    DataEntryForm* parentForm;
    QLineEdit* txtEmail;
    QPushButton* jButton2;  // Continue
    QPushButton* jButton3;  // Skip
};

}  // namespace hv::ui
