#include "IPTCEditView.h"

#include <algorithm>

#include <QDragEnterEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>

#include "IPTCCommonUtility.h"
#include "IPTCEditDocumentView.h"
#include "IPTCFileDragDelegate.h"
#include "IPTCFileName.h"

IPTCEditView::IPTCEditView(QWidget* parent) : QScrollArea(parent), m_documentView(new IPTCEditDocumentView)
{
    setWidget(m_documentView);
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    setAcceptDrops(true);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, IPTCCommonUtility::colorWithHexColorString("#212121"));
    setPalette(colours);
    viewport()->setPalette(colours);
    viewport()->setAutoFillBackground(true);
    m_documentView->setPalette(colours);
    m_documentView->setAutoFillBackground(true);
}

void IPTCEditView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // The form takes the width it is given, down to its content's: only a
    // narrower window scrolls sideways.
    QWidget* document = widget();
    if (document && document->minimumWidth() > 0)
        document->resize(std::max(document->minimumWidth(), viewport()->width()), document->height());
}

void IPTCEditView::scrollRectToVisible(const QRect& rect)
{
    // Sideways only as far as needed to show the field.
    QScrollBar* across = horizontalScrollBar();
    const int left = across->value();
    const int width = viewport()->width();
    if (rect.right() + 1 > left + width && rect.width() <= width)
        across->setValue(rect.right() + 1 - width);
    else if (rect.left() < left || rect.width() > width)
        across->setValue(rect.left());

    QScrollBar* bar = verticalScrollBar();
    const int top = bar->value();
    const int height = viewport()->height();
    if (rect.bottom() + 1 > top + height && rect.height() <= height)
        bar->setValue(rect.bottom() + 1 - height);
    else if (rect.top() < top || rect.height() > height)
        bar->setValue(rect.top());
}

QString IPTCEditView::supportedFirstFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return QString();
    // The name's bytes as the URL carries them, percent-encoded: a name that
    // is not UTF-8 would lose them in QUrl::toLocalFile.
    const QByteArray bytes = QByteArray::fromPercentEncoding(urls.first().path(QUrl::FullyEncoded).toLatin1());
    const QString path = IPTCFileName::decode(bytes);
    return IPTCCommonUtility::isSupportFileType(path) ? path : QString();
}

void IPTCEditView::dragEnterEvent(QDragEnterEvent* event)
{
    m_isExited = false;
    event->acceptProposedAction();
}

void IPTCEditView::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void IPTCEditView::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_isExited = true;
    event->accept();
}

void IPTCEditView::dropEvent(QDropEvent* event)
{
    const QString path = m_isExited ? QString() : supportedFirstFile(event->mimeData());
    if (path.isEmpty() || (m_dragFileDelegate && m_dragFileDelegate->checkModalWindow())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Only the first file counts; the delegate opens it once the drop is over.
    if (m_dragFileDelegate)
        m_dragFileDelegate->draggingFileEnded(path);
}
