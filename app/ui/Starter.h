#pragma once
// The start-up frame "Initializing..." that the top-level frame shows in its desktop pane until the
// entry window lies over it: the sidebar picture, the program's name, version and support, and
// the status label. Not modal, no title bar.
#include <QLabel>
#include <QTextEdit>

#include "foundation/ui/ImmovableJInternalFrame.h"

namespace hv::ui {

class Starter : public ImmovableJInternalFrame {
    Q_OBJECT
public:
    Starter();
    // The frame has no text fields: nothing to do.
    void resizeAllTextBoxes() override {}

    QLabel* jLabel1;
    QTextEdit* jTextPane1;
    QLabel* jLabel2;
};

}  // namespace hv::ui
