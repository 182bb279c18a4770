// The curtain of the main window (fraMenu): a frame with a caption (lblLoading) and a progress bar
// (prbLoading) that rolls down over the window while a NotePad loads or saves, 25 ms a step
// (tmrFader).
#pragma once

#include <QObject>

class QFrame;
class QLabel;
class QProgressBar;
class QTimer;
class QWidget;

namespace qel {

class Curtain : public QObject {
public:
    // Lies on surface, a child of window, and covers window when rolled down.
    Curtain(QWidget *surface, QWidget *window);

    void setCaption(const QString &text);
    // The bar has at most BarSteps steps, whatever the maximum (a file's size, say).
    void setMaximum(qint64 maximum);
    void setValue(qint64 value);
    void showBar();

    void rollDown(); // animates it over the window; returns when it covers it
    void cover();    // at once, without animation
    void rollUp();   // back to its rest height, hidden
    int height() const;

    // The layout: the curtain as wide as the window, its caption and bar in the middle.
    void place(int width);
    void raiseIfShown();

    QFrame *fraMenu;
    QLabel *lblLoading;
    QProgressBar *prbLoading;
    QTimer *tmrFader;

private:
    QWidget *surface_;
    QWidget *window_;
    int rest_ = 10;
    static constexpr int BarSteps = 1000;
    qint64 maximum_ = 1;
    int steps_ = 1;
};

} // namespace qel
