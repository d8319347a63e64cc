#include "IPTCWindow.h"

#include <QCloseEvent>

#include <QVBoxLayout>
#include <algorithm>

#include "IPTCAlert.h"
#include "IPTCCommonUtility.h"
#include "IPTCEditView.h"
#include "IPTCFooterView.h"
#include "IPTCMessages.h"

IPTCWindow::IPTCWindow(QWidget* parent)
    : QMainWindow(parent), m_editView(new IPTCEditView), m_footerView(new IPTCFooterView)
{
    setWindowTitle(tr("Tagwell"));
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_editView, 1);
    layout->addWidget(m_footerView);
    setCentralWidget(central);
    // The form is laid out for an 800-wide scroll view.
    resize(800, 760);
    // Never narrower than the footer's buttons side by side.
    setMinimumWidth(std::max(400, m_footerView->minimumSizeHint().width()));
}

void IPTCWindow::showEvent(QShowEvent* event)
{
    // The first time only: on a small or scaled screen the window opens
    // within it, the form scrolling and the footer in reach.
    if (!m_fitted) {
        m_fitted = true;
        IPTCCommonUtility::fitToScreen(this);
    }
    QMainWindow::showEvent(event);
}

bool IPTCWindow::windowShouldClose()
{
    if (!m_hasUnsavedEdits || !m_hasUnsavedEdits())
        return true;
    return IPTCAlert::run(IPTCMessages::exitQuestion(), {IPTCAlert::Button::Yes, IPTCAlert::Button::No}) ==
           IPTCAlert::Button::Yes;
}

void IPTCWindow::closeWithoutAsking()
{
    m_closeConfirmed = true;
    close();
}

void IPTCWindow::closeEvent(QCloseEvent* event)
{
    if (m_closeConfirmed || windowShouldClose())
        event->accept();
    else
        event->ignore();
}
