#pragma once
// A top-level window for the window tests: a button outside the desktop pane and the desktop pane
// itself, with a test frame that counts its resizeAllTextBoxes calls and holds a button, a line
// edit and a combo box.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "foundation/ui/ImmovableJInternalFrame.h"
#include "foundation/ui/movableJInternalFrame.h"

namespace hv::test {

template <typename Base>
class TestFrame : public Base {
public:
    TestFrame() {
        auto* body = new QWidget;
        auto* layout = new QVBoxLayout(body);
        button = new QPushButton("inside");
        field = new QLineEdit;
        combo = new QComboBox;
        combo->addItems({"one", "two", "three"});
        layout->addWidget(button);
        layout->addWidget(field);
        layout->addWidget(combo);
        this->setWidget(body);
        this->resize(240, 200);
        QObject::connect(button, &QPushButton::clicked, [this] { ++insideClicks; });
    }
    void resizeAllTextBoxes() override { ++resizeCalls; }
    QPushButton* button;
    QLineEdit* field;
    QComboBox* combo;
    int insideClicks = 0;
    int resizeCalls = 0;
};

class Desk {
public:
    Desk() {
        top.resize(800, 600);
        auto* layout = new QVBoxLayout(&top);
        outside = new QPushButton("outside");
        area = new QMdiArea;
        layout->addWidget(outside);
        layout->addWidget(area, 1);
        QObject::connect(outside, &QPushButton::clicked, [this] { ++outsideClicks; });
        top.show();
    }
    template <typename Frame>
    Frame* add(Frame* frame) {
        area->addSubWindow(frame);
        frame->move(100, 100);
        return frame;
    }
    QWidget top;
    QPushButton* outside;
    QMdiArea* area;
    int outsideClicks = 0;
};

// Runs `f` from the event loop once the current code has entered its modal loop.
inline void later(std::function<void()> f, int ms = 0) { QTimer::singleShot(ms, qApp, std::move(f)); }

// Processes events until the condition holds (at most ten seconds); returns the condition.
inline bool spinUntil(const std::function<bool()>& condition) {
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

}  // namespace hv::test
