#pragma once
// The offer dialog: a modal dialog owned by the top-level frame with a message about a feature of
// the full edition, "Know More.." (opens the full edition's page with the installation identifier,
// then hides the dialog) and "Close" (hides it).
#include <QDialog>
#include <QPushButton>
#include <QTextEdit>
#include <string>

namespace hv::ui {

class OfferDialog : public QDialog {
    Q_OBJECT
public:
    OfferDialog(QWidget* owner, const QString& title, const QString& message, const std::string& address);
    // Places the dialog at x = screen width / 2 - width / 2, y = screen height / 2 - 25 - height / 2.
    void clearFormTitle(int width, int height);

    std::string KNurl;
    QTextEdit* jTextPane1;
    QPushButton* btnKnowMore;
    QPushButton* btnClose;

    static constexpr const char* kMessage =
        "To enable this option please upgrade to the full featured software - Horavel with Remedies";

private:
    void btnKnowMoreActionPerformed();
};

}  // namespace hv::ui
