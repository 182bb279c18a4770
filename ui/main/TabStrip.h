// The sheet tabs of the main window.
#pragma once

#include <QWidget>

class QTabBar;

namespace qel {

// The tab strip: a row of tabs over a pane on which the editor boxes lie.
class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget *parent = nullptr);
    QTabBar *bar() const { return bar_; }
    int tabHeight() const;

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QTabBar *bar_;
};

} // namespace qel
