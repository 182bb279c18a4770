#include "ui/windows/frmPassWord.h"

#include "notepad/Cipher.h"
#include "notepad/FileText.h"
#include "notepad/Session.h"
#include "platform/Services.h"
#include "platform/qt/WindowWidth.h"
#include "ui/main/AlwaysOnTop.h"
#include "ui/main/MainWindowHost.h"
#include "ui/main/MainWindowLogic.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>

namespace qel {

namespace {

// The window's figures in twips. Heights are of the whole window; the inner area is that less
// the caption and borders of a tool window.
constexpr int WindowWidth = 5400;
// With 15 twips to the pixel, the inner height in required mode is (2055 - 345) / 15 = 114 pixels,
// and in set mode (3750 - 345) / 15 = 227.
constexpr int RequiredHeight = 2055;
constexpr int SetHeight = 3750;
constexpr int RequiredButtonTop = 1260;
constexpr int SetButtonTop = 2955;
constexpr int ToolFrameHeight = 345;
constexpr int Margin = 120;
constexpr int ButtonWidth = 1215;
constexpr int ButtonHeight = 375;
constexpr int LabelHeight = 255;
constexpr int BoxHeight = 330;
constexpr int MaxPassWordLength = 255;
constexpr int MinPassWordLength = 5;

// Shows "*" for every character and never the last one typed in the clear.
class PassWordStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One style instance is shared by the password boxes, because QWidget::setStyle does not take
// ownership. The QPointer turns null when the application object deletes the style, so a later
// call would build a new one rather than return a dangling pointer.
QStyle *passWordStyle()
{
    static QPointer<QProxyStyle> style;
    if (!style) {
        style = new PassWordStyle;
        // Outlives every window that uses it.
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

void warn(const Services &services, const QString &text)
{
    services.dialogs->message(text, WarningTitle, MsgIcon::Exclamation);
}

} // namespace

frmPassWord::frmPassWord(Session &session, Services &services, QWidget *parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      session_(session), services_(services)
{
    setObjectName(QStringLiteral("frmPassWord"));
    setModal(true);
    markAlwaysTopmost(this);

    auto makeBox = [this](QWidget *frame, const char *name) {
        auto *box = new QLineEdit(frame);
        box->setObjectName(QLatin1String(name));
        box->setEchoMode(QLineEdit::Password);
        box->setMaxLength(MaxPassWordLength);
        box->setStyle(passWordStyle());
        box->setContextMenuPolicy(Qt::NoContextMenu);
        // Routes the box's focus events through eventFilter, which selects the text.
        box->installEventFilter(this);
        return box;
    };
    auto makeLabel = [](QWidget *frame, const char *name, const QString &text, QWidget *buddy) {
        auto *label = new QLabel(text, frame);
        label->setObjectName(QLatin1String(name));
        // The buddy makes the label's & shortcut move the focus to its box.
        label->setBuddy(buddy);
        return label;
    };

    fraPassWord = new QGroupBox(this);
    fraPassWord->setObjectName(QStringLiteral("fraPassWord"));
    txtPassWord = makeBox(fraPassWord, "txtPassWord");
    lblPassWord =
        makeLabel(fraPassWord, "lblPassWord", QStringLiteral("Enter &PassWord:"), txtPassWord);

    fraNewPassWord = new QGroupBox(this);
    fraNewPassWord->setObjectName(QStringLiteral("fraNewPassWord"));
    txtNewPassWord = makeBox(fraNewPassWord, "txtNewPassWord");
    lblNewPassWord = makeLabel(
        fraNewPassWord, "lblNewPassWord",
        QStringLiteral("Enter &NEW PassWord (Min 5 Strokes; Max 255 Strokes):"), txtNewPassWord);
    txtReNewPassWord = makeBox(fraNewPassWord, "txtReNewPassWord");
    lblReNewPassWord = makeLabel(fraNewPassWord, "lblReNewPassWord",
                                 QStringLiteral("&Re-Enter NEW PassWord:"), txtReNewPassWord);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Without this, Cancel would become the default button on gaining the focus, and Enter would
    // no longer mean OK.
    cmdCancel->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &frmPassWord::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPassWord::cmdCancel_Click);

    setTabOrder(txtPassWord, txtNewPassWord);
    setTabOrder(txtNewPassWord, txtReNewPassWord);
    setTabOrder(txtReNewPassWord, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    // The caption is still empty here, so this gives the set mode layout; askPassword, SetPassWord
    // and showEvent lay the window out again for the mode in use.
    layoutForMode();
}

// Ties go to the even pixel: at 12 twips to the pixel, 1710 twips are 142.5 pixels and become 142.
int frmPassWord::pixelsX(int twips) const
{
    return int(roundHalfEven(double(twips) / session_.TwipsPerPixelX));
}

int frmPassWord::pixelsY(int twips) const
{
    return int(roundHalfEven(double(twips) / session_.TwipsPerPixelY));
}

// The 40 is the length of PassWordRequiredPrefix, its trailing space included; what follows in the
// caption is ignored. Changing the prefix means changing this number too, or required mode is
// never recognised.
bool frmPassWord::requiredMode() const
{
    return windowTitle().left(40) == PassWordRequiredPrefix;
}

namespace {

// Leaves out the space that panels and task bars reserve; 1024 stands in when there is no screen.
int screenWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 1024;
}

} // namespace

// Depends on the caption both for the mode and for the width, so it must run after each
// setWindowTitle. The label's width is padded by four margins: two around the frame and two inside
// it.
void frmPassWord::layoutForMode()
{
    const bool required = requiredMode();
    const int margin = pixelsX(Margin);
    // Wide enough for the longest label in the font the desktop gives it, and for the title
    // (which names the NotePad when a password is required).
    const int width =
        std::max({pixelsX(WindowWidth), lblNewPassWord->sizeHint().width() + 4 * margin,
                  std::min(titleWidth(windowTitle()), screenWidth() - 40)});
    const int frameWidth = width - 2 * margin;
    const int inner = frameWidth - 2 * margin;

    // Tops of labels and boxes are relative to their frame, not to the window.
    auto place = [&](QGroupBox *frame, int topTwips, int heightTwips, QLabel *firstLabel,
                     QLineEdit *firstBox, QLabel *secondLabel, QLineEdit *secondBox) {
        frame->setGeometry(margin, pixelsY(topTwips), frameWidth, pixelsY(heightTwips));
        firstLabel->setGeometry(margin, pixelsY(240), inner, pixelsY(LabelHeight));
        firstBox->setGeometry(margin, pixelsY(540), inner, pixelsY(BoxHeight));
        if (secondLabel) {
            secondLabel->setGeometry(margin, pixelsY(960), inner, pixelsY(LabelHeight));
            secondBox->setGeometry(margin, pixelsY(1260), inner, pixelsY(BoxHeight));
        }
    };
    place(fraPassWord, 60, 1080, lblPassWord, txtPassWord, nullptr, nullptr);
    place(fraNewPassWord, 1200, 1680, lblNewPassWord, txtNewPassWord, lblReNewPassWord,
          txtReNewPassWord);

    // In required mode the buttons take the place of the second frame, which starts at 1200 twips
    // and is hidden by showEvent.
    const int buttonTop = pixelsY(required ? RequiredButtonTop : SetButtonTop);
    const int buttonWidth = pixelsX(ButtonWidth);
    const int gap = pixelsX(60);
    // The pair is centred with a gap on each side of the middle: for a width of 360 pixels at 15
    // twips to the pixel, OK starts at 180 - 4 - 81 = 95 and Cancel at 184.
    cmdOK->setGeometry(width / 2 - gap - buttonWidth, buttonTop, buttonWidth,
                       pixelsY(ButtonHeight));
    cmdCancel->setGeometry(width / 2 + gap, buttonTop, buttonWidth, pixelsY(ButtonHeight));
    setFixedSize(width, pixelsY((required ? RequiredHeight : SetHeight) - ToolFrameHeight));
}

void frmPassWord::showEvent(QShowEvent *event)
{
    layoutForMode();
    if (requiredMode()) {
        fraNewPassWord->hide();
        lblPassWord->setText(QStringLiteral("Enter &PassWord:"));
        // An earlier set mode without a password may have left the label and box disabled, so they
        // are enabled again.
        lblPassWord->setEnabled(true);
        txtPassWord->setEnabled(true);
        txtPassWord->setFocus();
    } else {
        fraNewPassWord->show();
        lblPassWord->setText(QStringLiteral("Enter OLD &PassWord:"));
        // With no password set there is no old one to enter: the box is disabled, stays empty and
        // so still passes the comparison in cmdOK_Click.
        const bool hasPassWord = !session_.notepad.NotePadPassword.isEmpty();
        lblPassWord->setEnabled(hasPassWord);
        txtPassWord->setEnabled(hasPassWord);
        (hasPassWord ? txtPassWord : txtNewPassWord)->setFocus();
    }
    QDialog::showEvent(event);
}

// Selects a box's text when it gains the focus, so typing replaces it, for instance after a
// refused entry. The event itself still reaches the box.
bool frmPassWord::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            box->selectAll();
    return QDialog::eventFilter(watched, event);
}

std::optional<QString> frmPassWord::askPassword(const QString &caption)
{
    setWindowTitle(caption);
    typed_.reset();
    layoutForMode();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - frameGeometry().width()) / 2,
             area.top() + area.height() / 3);
    }
    {
        // Asked only by a load (the loader's, or a save's reload of a changed file).
        const LoadUnderWay loading(session_);
        exec();
    }
    std::optional<QString> answer;
    answer.swap(typed_);
    if (answer && answer->isEmpty())
        answer.reset();
    return answer;
}

void frmPassWord::setPassWord(MainWindowHost &host, QWidget *mainWindow, QWidget *editorBox)
{
    if (!host.hideEnabled())
        return;
    host.storeEditorText();
    host.setHideEnabled(false);
    setWindowTitle(SetPassWordCaption);
    layoutForMode();
    // The window's top left corner lands two pixels inside the editor box's top left corner.
    const QRect outer = mainWindow->frameGeometry();
    const int w = outer.width() - mainWindow->width();
    const int h = outer.height() - mainWindow->height();
    const QPoint box = editorBox->mapToGlobal(QPoint()) - mainWindow->mapToGlobal(QPoint());
    move(outer.left() + box.x() + 2 + w / 2, outer.top() + box.y() + 2 + h - w / 2);
    host_ = &host;
    exec();
    host_ = nullptr;
    host.setHideEnabled(true);
}

void frmPassWord::cmdOK_Click()
{
    const bool required = requiredMode();
    NotePad &np = session_.notepad;
    // Exact comparisons: upper and lower case differ.
    if (!required && txtPassWord->text() != np.NotePadPassword) {
        warn(services_, QStringLiteral("The OLD PassWord is INCORRECT!"));
        txtPassWord->setFocus();
        return;
    }
    const QString fresh = txtNewPassWord->text();
    // The cipher keys on the bytes of the file's form: in the code-page form a character it has
    // no byte for would become '?', and "абвгд" would open with any five such characters.
    if (txtReNewPassWord->text() != fresh ||
        (!fresh.isEmpty() && fresh.size() < MinPassWordLength) ||
        !filetext::survives(fresh, np.Form)) {
        warn(services_, QStringLiteral("The NEW PassWord is INCORRECT!"));
        txtNewPassWord->setFocus();
        return;
    }
    const QString old = np.NotePadPassword;
    bool saved = false;
    if (required) {
        typed_ = txtPassWord->text();
    } else {
        np.NotePadPassword = fresh;
        session_.PasswordSeed = PasswordSeed(fresh, np.Form);
        // Until the file is rewritten the protection on disk is the old one; a failed save
        // leaves the change pending for the next one.
        np.UnsavedChanges = true;
        setCursor(Qt::WaitCursor);
        if (host_) {
            host_->storeEditorText();
            saved = host_->saveNotePad();
        }
        unsetCursor();
    }
    cmdCancel_Click();
    // The file is under the new password now; its earlier backups are not.
    if (saved && passWordChanged)
        passWordChanged(old);
}

// Also runs after a successful OK. In set mode, a NotePad without a password therefore ends with
// the seed at 1.0, whether the password was just removed or never existed.
void frmPassWord::cmdCancel_Click()
{
    // In required mode the loader keeps the seed of the NotePad in memory itself.
    if (!requiredMode() && session_.notepad.NotePadPassword.isEmpty())
        session_.PasswordSeed = 1.0f;
    // setText, unlike an edit, also drops the boxes' undo history.
    txtPassWord->setText(QString());
    txtNewPassWord->setText(QString());
    txtReNewPassWord->setText(QString());
    // The qualified call matters: a plain reject() would dispatch to the override below, which
    // calls this method again without end.
    QDialog::reject();
    if (QWidget *owner = parentWidget())
        owner->update();
}

void frmPassWord::reject()
{
    cmdCancel_Click();
}

} // namespace qel
