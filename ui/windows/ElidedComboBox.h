// A drop-down list whose width does not follow its entries: it is as wide as a given text needs
// (or as its place in the layout gives it), shows a longer chosen entry cut with an ellipsis, and
// opens its list as wide as the longest entry, so every entry can be read there in full.
#pragma once

#include <QComboBox>

namespace qel {

class ElidedComboBox : public QComboBox {
public:
    ElidedComboBox(const QString &widthText, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The chosen entry as the box shows it: whole when it fits, else cut with an ellipsis.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QString widthText_;
};

} // namespace qel
