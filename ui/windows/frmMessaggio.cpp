#include "ui/windows/frmMessaggio.h"

#include "ui/main/AlwaysOnTop.h"
#include "ui/main/Appearance.h"
#include "ui/windows/frmDelay.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTextOption>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace qel {

void resourcesLinked();

namespace {

constexpr int ButtonWidth = 81;
constexpr int ButtonHeight = 25;
constexpr int TextLeft = 52;
constexpr int TextTop = 8;

QRect screenArea(const QWidget *w)
{
    const QScreen *s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

// The window frame's share of the outer size; before the window was ever shown, that of the
// owner's frame, which the window manager draws alike.
QSize frameExtra(const QWidget *w)
{
    // A window that has no native window yet, or reports no frame, is skipped in favour of its
    // owner. When none qualifies the result is an empty size, and outer and inner size count as
    // equal.
    for (const QWidget *x = w; x; x = x->parentWidget() ? x->parentWidget()->window() : nullptr) {
        if (x->testAttribute(Qt::WA_WState_Created)) {
            const QSize extra = x->frameGeometry().size() - x->size();
            if (extra.width() > 0 || extra.height() > 0)
                return extra.expandedTo(QSize(0, 0));
        }
    }
    return {};
}

QFont alarmFont(const AlarmAppearanceSettings &a)
{
    QFont f(a.FontName.isEmpty() ? QStringLiteral("Courier New") : a.FontName);
    // setPointSizeF() needs a positive size, so zero or less reads as 9 points.
    f.setPointSizeF(a.FontSize > 0 ? a.FontSize : 9);
    f.setBold(a.Effects.Bold);
    f.setItalic(a.Effects.Italic);
    f.setStrikeOut(a.Effects.Strikethrough);
    f.setUnderline(a.Effects.Underline);
    return f;
}

} // namespace

MessageLayout messageLayout(double fontSize, QSize screen)
{
    // The outer max() makes the minimum win even on a tiny screen. For 9 points on 1024 x 768 the
    // text box is 360 x 63, the window 439 x 151, OK stands at (135, 90) and Repeat at (223, 90).
    const int textHeight =
        std::max(30, std::min(int(std::floor(7 * fontSize)), screen.height() - 152));
    const int textWidth =
        std::max(128, std::min(int(std::floor(40 * fontSize)), screen.width() - 99));
    MessageLayout m;
    m.window = QSize(textWidth + 79, textHeight + 88);
    m.text = QRect(TextLeft, TextTop, textWidth, textHeight);
    // Both buttons and the gap between them take 81 + 7 + 81 = 169 pixels, and 84.5 is half of
    // that, which centres the pair.
    m.ok = QPoint(int(std::floor(m.window.width() / 2.0 - 84.5)), textHeight + 27);
    m.repeat = m.ok + QPoint(88, 0);
    return m;
}

frmMessaggio::frmMessaggio(frmDelay &delay, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      delay_(delay)
{
    resourcesLinked();
    setObjectName(QStringLiteral("frmMessaggio"));
    setWindowTitle(AlarmCaption);
    setWindowIcon(QIcon(QStringLiteral(":/icons/4.png")));
    setModal(true);
    markAlwaysTopmost(this);

    imgFumetto = new QLabel(this);
    imgFumetto->setObjectName(QStringLiteral("imgFumetto"));
    imgFumetto->setPixmap(QIcon(QStringLiteral(":/icons/4.png")).pixmap(32, 32));
    imgFumetto->setGeometry(10, TextTop, 32, 32);

    txtMessaggio = new QTextEdit(this);
    txtMessaggio->setObjectName(QStringLiteral("txtMessaggio"));
    txtMessaggio->setReadOnly(true);
    txtMessaggio->setAcceptRichText(false);
    txtMessaggio->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessaggio->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtMessaggio->setLineWrapMode(QTextEdit::WidgetWidth);
    txtMessaggio->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QTextOption centred(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtMessaggio->document()->setDefaultTextOption(centred);

    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);
    cmdRepeat = new QPushButton(tr("&Repeat..."), this);
    cmdRepeat->setObjectName(QStringLiteral("cmdRepeat"));
    cmdRepeat->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &frmMessaggio::cmdOK_Click);
    connect(cmdRepeat, &QPushButton::clicked, this, &frmMessaggio::cmdRepeat_Click);

    setTabOrder(txtMessaggio, cmdOK);
    setTabOrder(cmdOK, cmdRepeat);
    applyAppearance({});
    ignoreKeysAtFirst();
}

void frmMessaggio::ignoreKeysAtFirst()
{
    // On top of the other windows, but the keyboard stays where the user is typing; a click or
    // the desktop's window switch gives it the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

void frmMessaggio::holdFocusBack()
{
    QWindow *handle = windowHandle();
    if (!handle)
        return;
    handle->removeEventFilter(this);
    handle->installEventFilter(this);
    const Qt::WindowFlags flags = windowFlags() | Qt::WindowDoesNotAcceptFocus;
    overrideWindowFlags(flags);
    handle->setFlags(flags);
}

void frmMessaggio::letFocusIn()
{
    if (!windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return;
    const Qt::WindowFlags flags = windowFlags() & ~Qt::WindowDoesNotAcceptFocus;
    overrideWindowFlags(flags);
    if (QWindow *handle = windowHandle())
        handle->setFlags(flags);
}

void frmMessaggio::bringForward()
{
    if (!isVisible())
        return;
    letFocusIn();
    raise();
    activateWindow();
}

bool frmMessaggio::keysIgnored() const
{
    return shown_.isValid() && !shown_.hasExpired(KeysIgnoredMs);
}

bool frmMessaggio::eventFilter(QObject *watched, QEvent *e)
{
    // On the screen now, past the moment it would have asked for the focus: a click or the
    // desktop's window switch may give it the focus from here on.
    if (watched == windowHandle() && e->type() == QEvent::Expose && windowHandle()->isExposed())
        letFocusIn();
    switch (e->type()) {
    case QEvent::ShortcutOverride:
        // Taken, so that no button's shortcut runs; the key itself is dropped next.
        if (keysIgnored()) {
            e->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (keysIgnored())
            return true;
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, e);
}

void frmMessaggio::setMessageText(const QString &text)
{
    // The text is kept as given for messageText(); only the copy for the box gets plain line
    // feeds.
    text_ = text;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    txtMessaggio->setPlainText(shown);
}

void frmMessaggio::applyAppearance(const AlarmAppearanceSettings &a)
{
    txtMessaggio->setFont(alarmFont(a));
    QPalette pal = txtMessaggio->palette();
    const QPalette desktop = QApplication::palette();
    pal.setColor(QPalette::Base, toQColor(a.BackColor, desktop));
    pal.setColor(QPalette::Text, toQColor(a.FontColor, desktop));
    txtMessaggio->setPalette(pal);

    const MessageLayout m = messageLayout(a.FontSize, screenArea(this).size());
    txtMessaggio->setGeometry(m.text);
    cmdOK->setGeometry(QRect(m.ok, QSize(ButtonWidth, ButtonHeight)));
    cmdRepeat->setGeometry(QRect(m.repeat, QSize(ButtonWidth, ButtonHeight)));
    setFixedSize((m.window - frameExtra(this)).expandedTo(QSize(1, 1)));
}

bool frmMessaggio::event(QEvent *e)
{
    if (e->type() == QEvent::Show) {
        shown_.start();
        holdFocusBack(); // before the window is mapped, which follows the show event
    }
    // The text box is the window's focus, and has the keyboard once the user activates it.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        txtMessaggio->setFocus();
    return QDialog::event(e);
}

void frmMessaggio::cmdOK_Click()
{
    txtMessaggio->setFocus();
    accept();
}

void frmMessaggio::reject()
{
    cmdOK_Click();
}

void frmMessaggio::cmdRepeat_Click()
{
    // Just below this window and centred on it, frame and all; lifted to end with it when the
    // screen ends first.
    delay_.placeBelow(*this);
    setStaysOnTop(&delay_, true);
    delay_.prepareForRinging();
    delay_.exec();
    txtMessaggio->setFocus();
    accept();
}

} // namespace qel
