#pragma once

#include <QDialog>

class QTextBrowser;

// A licence text that ships with Tagwell, shown in a window of its own:
// the text is there even where no browser or viewer can be started.
class IPTCLicenseWindowController : public QDialog {
    Q_OBJECT

public:
    // `title` names the window; `html` is the text's file.
    IPTCLicenseWindowController(const QString& title, const QString& html, QWidget* parent = nullptr);

    // False when the file is missing or unreadable; the text then says so.
    bool hasText() const { return m_hasText; }
    QTextBrowser* textView() const { return m_text; }
    // Fits the window to the screen and runs it modally; a missing text is
    // reported in an alert instead.
    void runModel();

private:
    QTextBrowser* m_text;
    QString m_file;
    bool m_hasText = false;
};
