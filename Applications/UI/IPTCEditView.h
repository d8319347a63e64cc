#pragma once

#include <QScrollArea>

class IPTCEditDocumentView;
class IPTCFileDragDelegate;
class QMimeData;

// The scroll view holding the form. A supported file dropped on it is handed
// to its delegate, unless another dialog is in progress.
class IPTCEditView : public QScrollArea {
    Q_OBJECT

public:
    explicit IPTCEditView(QWidget* parent = nullptr);

    IPTCEditDocumentView* documentView() const { return m_documentView; }
    void setDragFileDelegate(IPTCFileDragDelegate* delegate) { m_dragFileDelegate = delegate; }
    IPTCFileDragDelegate* dragFileDelegate() const { return m_dragFileDelegate; }
    bool isExited() const { return m_isExited; }

    // Scrolls the least distance that shows the rectangle of the document.
    void scrollRectToVisible(const QRect& rect);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The first dropped file when the drop carries files and the first one
    // is of a supported kind; empty otherwise.
    static QString supportedFirstFile(const QMimeData* data);

    IPTCEditDocumentView* m_documentView;
    IPTCFileDragDelegate* m_dragFileDelegate = nullptr;
    bool m_isExited = true;
};
