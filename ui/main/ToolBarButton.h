// A button of the main toolbar: picture above caption, runs its command on the left press (the
// release then does nothing), and offers the toolbar menu on the right press.
#pragma once

#include <QPushButton>

#include <functional>

namespace qel {

class ToolBarButton : public QPushButton {
    Q_OBJECT // its own class name, for its screen-reader interface (ScreenReader.h)
public:
    std::function<void()> command;
    std::function<void(const QPoint &)> rightPress;
    bool leftPressRuns = true;

    using QPushButton::QPushButton;

protected:
    void changeEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *) override;
};

} // namespace qel
