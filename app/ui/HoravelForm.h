#pragma once
// The top-level frame: fills the screen (less 25 pixels), carries the desktop pane on which every
// window opens, with the dark top band and the product picture behind them. Its constructor
// installs the skin, shows the start-up frame, counts the software opens and starts the promotion
// pop-up; once the frame has opened it builds and shows the birth-data entry window.
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

#include "app/OnlineWorker.h"
#include "foundation/ui/ImagePanel.h"
#include "foundation/ui/customDesktopPane.h"

namespace hv::ui {

class DataEntryForm;
class Starter;

class HoravelForm : public QWidget {
    Q_OBJECT
public:
    // `worker` makes the entry window's online worker (the offline stand-in unless given).
    explicit HoravelForm(OnlineWorkerFactory worker = {});

    // The program's version text ("1.1.1.0" without a readable version.info).
    static std::string getIntVersion();

    bool isChkUpdate = true;
    int curOpencnt = 0;
    const int clientHeight = 562;
    QPointer<DataEntryForm> df;
    QImage img;
    QScrollArea* jScrollPane1;
    customDesktopPane* jDesktopPane1;
    QWidget* pnlTopBand;
    ImagePanel* pnlProductName;
    QLabel* lblProductName;
    QPointer<Starter> starter;

    virtual void loadDataEntryScreen();
    virtual void setSoftwareOpenedCount();

signals:
    // The entry window is shown (after the frame's window has opened).
    void entryWindowShown();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void initComponents();
    void formWindowOpened();
    void ShowKXAdvertisement();

    OnlineWorkerFactory worker_;
    bool opened_ = false;
};

}  // namespace hv::ui
