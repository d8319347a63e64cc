#pragma once

#include <QWidget>

// The document of the form's scroll view: the parent of every title, label
// and field. Coordinates grow downward from its top left corner.
class IPTCEditDocumentView : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};
