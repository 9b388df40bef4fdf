#pragma once
// The terms window: a modal frame without title bar whose face is the picture terms.png, with the
// terms text (Terms.DAT of the program folder, RTF read by our own reader) in a read-only pane, the
// program version and two ways to close it.
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextBrowser>

#include "foundation/ui/ImmovableJInternalFrame.h"

namespace hv::ui {

// The pane that carries the controls over the picture; "Image not found" when there is none.
class TCPane : public QWidget {
public:
    TCPane();
    QPixmap img;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class TermsCondition : public ImmovableJInternalFrame {
    Q_OBJECT
public:
    // A failure to read the picture or Terms.DAT is reported once; the window is still built.
    TermsCondition();
    // The window has no text boxes to lay out.
    void resizeAllTextBoxes() override {}
    // " : " + the program version of version.info, "1.1.1.0" without it.
    static QString versionText();

    TCPane* jDesktopPane1;
    QTextBrowser* jTextPaneTerms;
    QLabel* lblVersion;
    QPushButton* jButton1;
    QLabel* jLabel1;
};

}  // namespace hv::ui
