#pragma once
// The pop-up window: frameless, modal, centred on the screen; the page area (the promotion's
// width x height) in a 5-pixel border above a 47-pixel button bar, so (w + 10) x (h + 57) in all.
// The opt-out button shows only at start-up ("False"); closing in any way records the showing
// and the choice in adsm.conf when the mode asks for it. The page shows no context menu, and
// right-button presses and double clicks never reach it.
#include <QDialog>

#include <functional>
#include <string>

#include "promoview/PromoStart.h"

class QPushButton;
class QWebEngineView;

namespace hv::promoview {

class PromoPage;

class PromoWindow : public QDialog {
    Q_OBJECT
public:
    using LinkHandler = std::function<void(const std::string&)>;
    PromoWindow(const ShowPlan& plan, LinkHandler onLink, QWidget* parent = nullptr);
    ~PromoWindow() override;

    static constexpr int kBorder = 5;
    static constexpr int kBarHeight = 47;

    QWebEngineView* view() const { return view_; }
    PromoPage* page() const { return page_; }
    QPushButton* optOutButton() const { return optOut_; }
    QPushButton* closeButton() const { return close_; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ShowPlan plan_;
    QWebEngineView* view_ = nullptr;
    PromoPage* page_ = nullptr;
    QPushButton* optOut_ = nullptr;
    QPushButton* close_ = nullptr;
    bool optedOut_ = false;
    bool recorded_ = false;
};

}  // namespace hv::promoview
