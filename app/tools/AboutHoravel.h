#pragma once
// The about box: the about picture with the program version, the details text of Address.DAT in
// the program folder, the maker's site as a link (opened on the mouse button's release) and "OK".
// No title bar, not draggable, modal.
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "app/AboutLink.h"
#include "foundation/ui/ImmovableJInternalFrame.h"

namespace hv::ui {

class AboutHoravel : public ImmovableJInternalFrame {
    Q_OBJECT
public:
    AboutHoravel();
    void resizeAllTextBoxes() override {}
    // The link's address: the site of server.ini + the download-client suffix.
    static std::string linkAddress();
    void lblUrlMouseReleased();

    BrowserStarter starter = BrowserStarter::system();
    QLabel *lblVersion, *jLabel1, *lblUrl;
    QTextEdit* jTextPaneDetails;
    QPushButton* jButtonOk;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace hv::ui
