/*
 * Loads a multi-line field's layout and keeps file drags away from its text view, so that they
 * reach the form.
 */
#include "IPTCTextViewController.h"

#include <QDragEnterEvent>
#include <QMimeData>

#include "ui_IPTCTextViewController.h"

IPTCTextViewController::IPTCTextViewController(QWidget* parent) : QWidget(parent), m_ui(new Ui::IPTCTextViewController)
{
    m_ui->setupUi(this);
    // A scroll area gets its drag events through its viewport, so the filter is installed there
    // and not on the view itself.
    m_ui->textView->viewport()->installEventFilter(this);
}

IPTCTextViewController::~IPTCTextViewController()
{
    delete m_ui;
}

QPlainTextEdit* IPTCTextViewController::textView() const
{
    return m_ui->textView;
}

QWidget* IPTCTextViewController::textScrollView() const
{
    return m_ui->textView;
}

bool IPTCTextViewController::eventFilter(QObject* watched, QEvent* event)
{
    // Files dropped on the field open as presets: leave them to the form.
    if (event->type() == QEvent::DragEnter && static_cast<QDragEnterEvent*>(event)->mimeData()->hasUrls()) {
        event->ignore();
        // Returning true keeps the text view from taking the URLs as text.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
