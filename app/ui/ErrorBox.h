#pragma once
// The unexpected-error window: a modal dialog that shows a fixed request, never the error text, and
// offers to send an error report (the text with a picture of our own frame) or to decline. It is
// the critical handler of the message boxes (install), so every unexpected failure ends here.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <string>
#include <vector>

namespace hv::ui {

class ErrorBox : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kRequest =
        "An Unexpected error was encountered while processing the data. Please click on 'Send Error Report to "
        "Orvantis' in order to troubleshoot the error.";

    ErrorBox(QWidget* owner, bool modal);
    // strMessage := texts[0]; the request into the pane; shown (a modal box returns when hidden).
    void load(const std::vector<std::string>& texts);
    // The picture of our own top-level frame (never another program's window) as a GIF in the
    // private temporary folder; an earlier picture is removed first, so a failed capture leaves
    // none. False, with the reason reported, when it could not be written.
    bool getScreen();
    // Uploads the report; a failure is said.
    void callSendErrorPage();
    void clearFormTitle();

    // Makes this window the one every unexpected failure opens.
    static void install();

    std::string strMessage;
    QLabel* jLabel1;
    QTextEdit* jErrorPane;
    QPushButton* jButton1;  // send
    QPushButton* jButton2;  // decline

private:
    void initComponents();
};

}  // namespace hv::ui
