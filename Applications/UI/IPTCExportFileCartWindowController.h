#pragma once

#include <QDialog>

class IPTCCartModel;

class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
namespace Ui {
class IPTCExportFileCartWindowController;
}

// The cart window: the 20 slots. In cart mode the user copies the editor's
// preset file into a slot or empties one, and OK writes the changes; in
// export mode the cart is shown read-only and "Export" leads on.
class IPTCExportFileCartWindowController : public QDialog {
    Q_OBJECT

public:
    // cart: the application's cart, whose remembered selection the window
    // starts from and leaves behind; openFilePath is the editor's preset file.
    IPTCExportFileCartWindowController(IPTCCartModel* cart, const QString& openFilePath, QWidget* parent = nullptr);
    ~IPTCExportFileCartWindowController() override;

    void setExportFlag(bool exportFlag) { m_exportFlag = exportFlag; }
    bool exportFlag() const { return m_exportFlag; }
    // Centres the window and runs it modally; true after a successful OK.
    bool runModel();

    void btnCopyToCartClicked();
    void btnRemoveClicked();
    void btnOKClicked();
    void btnCancelClicked();

    QTableView* tableView() const;
    QPushButton* OKButton() const;
    QPushButton* cartButton() const;
    QPushButton* removeButton() const;
    QLineEdit* textField() const;
    QLabel* labelDescription() const;
    qint64 selectedRow() const { return m_selectedRow; }
    QString openFilePath() const { return m_openFilePath; }
    float maxCellWidth() const { return m_maxCellWidth; }
    float minCellWidth() const { return m_minCellWidth; }
    int reloadCount() const { return m_reloadCount; }

    static QSizeF getTextSize(const QString& text, const QFont& font);

protected:
    void done(int result) override;

private:
    void windowDidLoad();
    void reloadData();
    void selectRowAlone(qint64 row);
    void tableViewSelectionDidChange();
    bool adjustCellWidth(int column, const QString& content, const QFont& font);

    IPTCCartModel* m_cart;
    Ui::IPTCExportFileCartWindowController* m_ui;
    const QString m_editorFilePath;
    bool m_retVal = false;
    bool m_resetCellWidth = false;
    bool m_exportFlag = false;
    float m_maxCellWidth = 0;
    float m_minCellWidth = 0;
    QString m_openFilePath;
    qint64 m_selectedRow = -1;
    int m_reloadCount = 0;
    bool m_reloading = false;
};
