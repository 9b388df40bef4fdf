#pragma once
// The mouse filter of the modal loop: one application-wide event filter serving a stack of modal
// frames, of which only the innermost filters. A mouse event for a widget of that frame's
// top-level window whose position lies outside the frame is dropped, except a drag (a move with a
// button held) and the release that ends a press made inside the frame. Events for other
// top-level windows and every other kind of event pass.
#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace hv {

class ModalMouseFilter : public QObject {
    Q_OBJECT
public:
    static void push(QWidget* frame);
    // Removes the frame wherever it stands (a frame deleted inside its loop leaves from the middle).
    static void remove(QWidget* frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static ModalMouseFilter& instance();
    bool drop(QWidget* frame, QWidget* target, QEvent* event);

    std::vector<QWidget*> frames_;
    bool pressInside_ = false;
};

}  // namespace hv
