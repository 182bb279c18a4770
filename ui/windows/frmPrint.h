// The print window: which sheets, continuous or one page per tab, orientation and copies, printed
// on the default printer or into a PDF file.
#pragma once

#include <QDialog>

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace qel {

class MainView;
class Printer;
struct Services;
struct Session;

// frmPrint: the print window.
class frmPrint : public QDialog {
    Q_OBJECT
public:
    frmPrint(MainView &main, Session &session, Services &services,
             std::unique_ptr<Printer> printer);
    ~frmPrint() override;

    Printer &printer() const { return *printer_; }

    void cmdOK_Click();
    void cmdCancel_Click();

    // fraOrientazione, "orientation"; fraCopie, txtCopie, vscCopie, imgCopie, "copies".
    QGroupBox *fraPrinter, *fraRange, *fraDivision, *fraOrientazione, *fraCopie;
    QLabel *lblDeviceName, *lblPrinterPort, *lblPrinterComment;
    std::array<QLabel *, 2> picPrinter;
    QRadioButton *optRangeAll, *optRangeCurrent, *optRangeSelected, *optRangeTabs;
    QLineEdit *txtTabs;
    QRadioButton *optContinuo, *optDivide; // "continuous", "divide": one page per tab
    QRadioButton *optOrientationPortrait, *optOrientationLandscape;
    QLabel *imgPortrait, *imgLandscape;
    QLineEdit *txtCopie;
    QScrollBar *vscCopie;
    std::array<QLabel *, 2> imgCopie;
    QPushButton *cmdOK, *cmdCancel;

public slots:
    void reject() override { cmdCancel_Click(); }
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildPrinterBox();
    void buildRangeBox();
    void buildOrientationBox();
    void buildCopiesBox();
    void buildButtons();
    void layOut();
    void connectControls();
    void Activate();
    void rangeChosen();
    void orientationChosen();
    void vscCopie_Change();

    MainView &main_;
    Session &session_;
    Services &services_;
    std::unique_ptr<Printer> printer_;
};

// Provides "&Print the Contents of the Sheets..." (Ctrl+P): the print window, modal, on printer.
void installPrintWindow(MainView &main, Session &session, Services &services,
                        std::unique_ptr<Printer> printer);

} // namespace qel
