/*
 * Measures a combo box by one fixed text and shortens its label when painting. paintEvent draws
 * what shownText returns, so the box and a caller asking for the text agree.
 */
#include "ElidedComboBox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace qel {

ElidedComboBox::ElidedComboBox(const QString &widthText, QWidget *parent)
    : QComboBox(parent), widthText_(widthText)
{
}

QSize ElidedComboBox::sizeHint() const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QFontMetrics fm = fontMetrics();
    // At least 14 pixels of line height count: a font 11 high still gives 14 + 2 = 16. The style
    // adds its frame and arrow.
    const QSize text(fm.horizontalAdvance(widthText_), std::max(fm.height(), 14) + 2);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, this);
}

QSize ElidedComboBox::minimumSizeHint() const
{
    // Keeps a layout from squeezing the box below the width of its text.
    return sizeHint();
}

QString ElidedComboBox::shownText() const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    // The style draws the label one pixel in from either side of the field.
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, field.width() - 2);
}

void ElidedComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    p.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    // Changed in this paint option alone; the entry itself stays whole.
    opt.currentText = shownText();
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

} // namespace qel
