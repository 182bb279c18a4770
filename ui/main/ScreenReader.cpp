/*
 * Builds the names and button descriptions that Qt's accessibility layer passes to a screen
 * reader. Sheet names come from a plain function that frmQel calls for both its tabs and its
 * editor boxes. For the toolbar, an installed factory wraps each ToolBarButton in an interface
 * that reads the live button at every query, so it keeps no state of its own.
 */
#include "ui/main/ScreenReader.h"

#include "ui/main/ToolBarButton.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

namespace qel {

QString sheetAccessibleName(int index, const QString &caption)
{
    const QString shown = caption.trimmed();
    // The index counts from 0 and the spoken number from 1: index 2 with caption " - " gives
    // "Sheet 3".
    if (shown.isEmpty() || shown == QLatin1String("-"))
        return QCoreApplication::translate("ScreenReader", "Sheet %1").arg(index + 1);
    return QCoreApplication::translate("ScreenReader", "Sheet %1: %2")
        .arg(QString::number(index + 1), caption);
}

namespace {

// "&Find..." reads "Find...", "&&" reads "&".
QString withoutMnemonic(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the marker and keeps what follows, so "R&&D" gives "R&D"; a final '&' has nothing
        // after it and stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out.append(caption[i]);
    }
    return out;
}

class ToolBarButtonAccessible final : public QAccessibleWidget {
public:
    explicit ToolBarButtonAccessible(ToolBarButton *b) : QAccessibleWidget(b, QAccessible::Button)
    {
    }

    ToolBarButton *button() const { return static_cast<ToolBarButton *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        QString out = QAccessibleWidget::text(t);
        // An explicit accessible name wins, then the caption. Bottoni() empties the captions when
        // toolbar texts are off, which leaves the tool tip as the name.
        if (t == QAccessible::Name && out.isEmpty())
            out = withoutMnemonic(button()->text());
        if (t == QAccessible::Name && out.isEmpty())
            out = button()->toolTip().trimmed();
        if (t == QAccessible::Description)
            out = out.trimmed(); // the tool tip, without the blanks that frame it on the screen
        return out;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (button()->isCheckable()) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        s.pressed = button()->isDown() || button()->isChecked();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        // Guards the inherited actions too, not just the press.
        if (!widget()->isEnabled())
            return;
        if (actionName == pressAction()) {
            // As the left press runs it: the command, not a toggle of the button.
            if (button()->command)
                button()->command();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction()) {
            const QKeySequence key = QKeySequence::mnemonic(button()->text());
            if (!key.isEmpty())
                return {key.toString(QKeySequence::NativeText)};
            return {};
        }
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

QAccessibleInterface *toolBarFactory(const QString &className, QObject *object)
{
    // Qt also asks with the names of base classes; nullptr lets it try other factories.
    if (className == QLatin1String(ToolBarButton::staticMetaObject.className()))
        if (auto *b = qobject_cast<ToolBarButton *>(object))
            return new ToolBarButtonAccessible(b);
    return nullptr;
}

} // namespace

void installToolBarAccessibility()
{
    // The initialiser runs on the first call only, though every frmQel constructor calls this.
    static const bool installed = [] {
        QAccessible::installFactory(toolBarFactory);
        return true;
    }();
    (void)installed;
}

} // namespace qel
