#pragma once
// What the two window bases (ImmovableJInternalFrame, movableJInternalFrame) share: an internal
// frame of the desktop pane with the system's colours and border, an indented title, self-centring,
// focus restyling of combo boxes and text fields, and a modal mode.
//
// A modal frame blocks the code that shows it until the frame is hidden. On the GUI thread the
// show call runs a nested event loop: everything is delivered except mouse events that fall outside
// the frame within its own top-level window (drags that began inside pass); other top-level windows
// (message boxes, dialogs, combo lists) stay usable, and only the innermost modal frame filters. On
// any other thread the show is carried out on the GUI thread and the caller waits until the frame
// is hidden. A frame is never deleted while its own loop runs: a deferred deletion (dispose,
// close with WA_DeleteOnClose) waits until the loop has ended.
#include <QMdiSubWindow>
#include <QPointer>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class QEventLoop;

namespace hv {

class InternalFrameBase : public QMdiSubWindow {
    Q_OBJECT
public:
    ~InternalFrameBase() override;

    // Shows or hides the frame; for a modal frame showing returns only when it is hidden again.
    void setVisible(bool visible) override;
    // Shows the frame and, when modal, runs the modal loop, also when it was visible already.
    virtual void show();
    // Hides the frame (ending its loop) and deletes it once control is back in the event loop.
    void dispose();

    // The title shown after two blanks.
    void setTitle(const QString& title);
    // Moves the frame to x = screen width / 2 - width / 2, y = screen height / 2 - 25 - height / 2.
    void clearFormTitle(int width, int height);
    static QPoint centredPosition(const QSize& screen, int width, int height);

    // Registers this frame as focus listener of a control, whose focus changes then go to
    // focusGained and focusLost.
    void addFocusListener(QWidget* control);
    // A combo box gets an orange one-pixel line (and resizeAllTextBoxes runs), a line edit too.
    virtual void focusGained(QWidget* source);
    // A combo box gets a line of thickness 0, a line edit a grey one-pixel line.
    virtual void focusLost(QWidget* source);

    bool isModal() const { return modal_; }
    void setModal(bool modal) { modal_ = modal; }
    // Each window lays out its text fields here.
    virtual void resizeAllTextBoxes() = 0;

    // For callers on other threads: waits until the frame is hidden (returns at once when it is).
    void waitUntilHidden();

    static const QColor kBackground;   // RGB(204, 204, 204)
    static const QColor kBorder;       // RGB(55, 55, 55)
    static const QColor kFocusLine;    // RGB(254, 159, 77)
    static const QColor kComboLine;    // RGB(112, 112, 112)
    static const QColor kTextLine;     // RGB(120, 120, 120)

protected:
    explicit InternalFrameBase(bool movable);

    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // Shared with loops and waiting threads, so that a frame deleted meanwhile harms no one.
    struct WaitState {
        std::mutex mutex;
        std::condition_variable hidden;
        bool shown = false;
    };

    // The platform's show or hide, then the state that waiting threads and loops look at.
    void applyVisible(bool visible);
    void startModal();
    // Ends every loop of this frame and wakes the threads that wait for it.
    void stopModal();
    void publishShown(bool shown);
    bool inTitleBar(const QPoint& pos) const;

    bool modal_ = false;
    const bool movable_;
    bool titlePressed_ = false;
    bool applying_ = false;  // inside the platform's show or hide
    bool deleteWhenLoopsEnd_ = false;
    std::vector<QEventLoop*> loops_;
    std::shared_ptr<WaitState> wait_ = std::make_shared<WaitState>();
};

}  // namespace hv
