#pragma once

#include <QDialog>

class QLabel;
namespace Ui {
class IPTCAboutWindowController;
}

// The About window: the version and the copyright notice.
class IPTCAboutWindowController : public QDialog {
    Q_OBJECT

public:
    static const char* const kBuiltInCopyright;

    explicit IPTCAboutWindowController(QWidget* parent = nullptr);
    ~IPTCAboutWindowController() override;

    QLabel* version() const;
    QLabel* copyright() const;
    // Centres the window and runs it modally.
    void runModel();

private:
    Ui::IPTCAboutWindowController* m_ui;
};
