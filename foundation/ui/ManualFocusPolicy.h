#pragma once
// An explicit focus order: links from one control to the next (and back), and the first control of
// a container. Installed on a container, it moves the focus along the links on Tab and Shift+Tab
// and gives the first control the focus when the container is shown; controls without a link keep
// the toolkit's own order.
#include <QObject>
#include <QPointer>
#include <map>

class QWidget;

namespace hv {

class ManualFocusPolicy : public QObject {
    Q_OBJECT
public:
    explicit ManualFocusPolicy(QObject* parent = nullptr);

    void setNextFocusableComponent(QWidget* from, QWidget* to);
    void unsetNextFocusableComponent(QWidget* from, QWidget* to);
    void setFirstComponent(QWidget* container, QWidget* component);

    QWidget* getFirstComponent(QWidget* container) const;
    QWidget* getDefaultComponent(QWidget* container) const { return getFirstComponent(container); }
    QWidget* getLastComponent(QWidget*) const { return nullptr; }
    // The first acceptable control along the links from `component` (visible, enabled and able to
    // take the focus itself or through a child); none when the chain ends or comes round again.
    QWidget* getComponentAfter(QWidget* container, QWidget* component) const;
    QWidget* getComponentBefore(QWidget* container, QWidget* component) const;

    // Makes this the focus order of the container.
    void install(QWidget* container);

    static bool isAcceptable(QWidget* w);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Links = std::map<QWidget*, QPointer<QWidget>>;
    QWidget* follow(const Links& links, QWidget* component) const;
    void track(QWidget* w);
    // The control that takes the focus for `w`: w itself or its first focusable child.
    static QWidget* focusTarget(QWidget* w);

    Links firstComponents;
    Links forwardMap;
    Links backwardMap;
    QPointer<QWidget> container_;
};

}  // namespace hv
