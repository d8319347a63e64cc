#pragma once

#include <QMainWindow>

#include <functional>

class IPTCEditView;
class IPTCFooterView;

// The main window: the form's scroll view above the footer bar. It asks
// before it closes with unsaved edits; closing it ends the application.
class IPTCWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit IPTCWindow(QWidget* parent = nullptr);

    IPTCEditView* editView() const { return m_editView; }
    IPTCFooterView* footerView() const { return m_footerView; }

    // Asked before closing: true while the form holds unsaved edits.
    void setUnsavedEditsQuery(std::function<bool()> query) { m_hasUnsavedEdits = std::move(query); }
    // Closes without the question: the Quit command has asked already.
    void closeWithoutAsking();
    bool windowShouldClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    IPTCEditView* m_editView;
    IPTCFooterView* m_footerView;
    bool m_closeConfirmed = false;
    bool m_fitted = false;
    std::function<bool()> m_hasUnsavedEdits;
};
