#pragma once

#include <QWidget>

class QPlainTextEdit;
namespace Ui {
class IPTCTextViewController;
}

// Holder of a multi-line field, loaded from its layout file. The text view
// scrolls by itself, so it is also the scroll view.
class IPTCTextViewController : public QWidget {
    Q_OBJECT

public:
    explicit IPTCTextViewController(QWidget* parent = nullptr);
    ~IPTCTextViewController() override;

    QPlainTextEdit* textView() const;
    QWidget* textScrollView() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::IPTCTextViewController* m_ui;
};
