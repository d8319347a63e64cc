#pragma once

#include <QApplication>

// The application object. It routes Control+Tab and Control+Shift+Tab in
// the main window to the form's focus chain, and wraps long tooltips.
class IPTCApplication : public QApplication {
    Q_OBJECT

public:
    static constexpr int kWrapToolTipsLongerThan = 60;

    IPTCApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
