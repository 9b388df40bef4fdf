#pragma once
// The scramble test window: a top-level frame of its own that scrambles the upper text into the
// lower one and unscrambles the lower text back into the upper one (with the calendar scramble when
// its box is ticked), each result also written to a file of the current folder by the
// ScrambleCheck core. The upper text is UTF-8 when it becomes bytes, the lower one shows each
// scrambled byte as one visible character, so that both ways are lossless.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

#include "app/devtools/ScrambleCheck.h"

namespace hv::ui {

class ScrambleTest : public QWidget {
    Q_OBJECT
public:
    // Builds the window with its files in `folder` ("" the current folder) and shows it; closing
    // it by its frame ends the program (the last window closes the application).
    explicit ScrambleTest(std::string folder = "");

    void jButton1ActionPerformed();  // "Scramble"
    void jButton2ActionPerformed();  // "Un scr"
    void jButton3ActionPerformed();  // "Close"

    QCheckBox* iscal;
    QPushButton* jButton1;
    QPushButton* jButton2;
    QPushButton* jButton3;
    QLabel* jLabel1;
    QLabel* jLabel2;
    QPlainTextEdit* txtOutput;  // the lower area: scrambled text
    QPlainTextEdit* txtInput;   // the upper area: plain text

    // The text forms of the two areas as bytes and back.
    static std::string plainBytes(const QString& text);
    static QString plainText(const std::string& bytes);
    static std::string scrambledBytes(const QString& text);
    static QString scrambledText(const std::string& bytes);

private:
    void initComponents();
    devtools::ScrambleCheck check_;
};

}  // namespace hv::ui
