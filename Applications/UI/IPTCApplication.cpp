#include "IPTCApplication.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include "AppDelegate.h"
#include "IPTCMainController.h"
#include "IPTCWindow.h"

IPTCApplication::IPTCApplication(int& argc, char** argv) : QApplication(argc, argv) { }

bool IPTCApplication::notify(QObject* receiver, QEvent* event)
{
    // Long plain tooltips are shown as rich text, which wraps, instead of
    // one line that runs off the screen. The tooltip itself stays as it is.
    if (event->type() == QEvent::ToolTip && receiver->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(receiver);
        const QString tip = widget->toolTip();
        if (tip.size() > kWrapToolTipsLongerThan && !Qt::mightBeRichText(tip)) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), "<p>" + tip.toHtmlEscaped() + "</p>",
                               widget);
            return true;
        }
    }
    // Widgets only: the window that first receives a key passes it on to its
    // focus widget, and the key must move the focus once.
    if (event->type() == QEvent::KeyPress && receiver->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        // X11 sends Control+Shift+Tab as Backtab.
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        IPTCMainController* controller = AppDelegate::iptcMainController();
        if (tab && (modifiers & Qt::ControlModifier) && controller &&
            static_cast<QWidget*>(receiver)->window() == AppDelegate::applicationMainWindow()) {
            if ((modifiers & Qt::ShiftModifier) || key->key() == Qt::Key_Backtab)
                controller->prevControl();
            else
                controller->nextControl();
            return true;
        }
    }
    return QApplication::notify(receiver, event);
}
