// The caret of the editor boxes stops blinking after a while without input and stays shown, as
// desktops do, so that a program left alone does not wake twice a second to blink it. The next
// key press or click starts the blinking again.
#pragma once

#include <QObject>
#include <QTimer>

namespace qel {

class CaretRest final : public QObject {
public:
    explicit CaretRest(QObject *parent = nullptr, int restAfterMs = 10000);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTimer idle_;
    int flashTime_;
    bool resting_ = false;
};

} // namespace qel
