// The results of a column summation: how many numbers, their total, mean and spread.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace qel {

struct Session;

struct SummationResult;

// frmSomma, "sum": the column summation results.
class frmSomma : public QDialog {
    Q_OBJECT
public:
    explicit frmSomma(const Session &session, QWidget *parent = nullptr);

    // Puts the figures into the labels; Dimensiona then fits the window to them.
    void fill(const SummationResult &r);
    // Dimensiona, "size it":
    // Sizes the window to its labels and centres it over the main window.
    void Dimensiona();

    QLabel *imgFumetto;
    QLabel *lblFound;
    QLabel *lblTrovati;
    QLabel *lblTotale;
    QLabel *lblMedia;
    QLabel *lblVarianza;
    QLabel *lblTotal;
    QLabel *lblMean;
    QLabel *lblVariance;
    QPushButton *cmdOK;

private:
    const Session &session_;
};

} // namespace qel
