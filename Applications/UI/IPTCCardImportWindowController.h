#pragma once

#include <QDialog>

#include "IPTCCardImport.h"
#include "IPTCCart.h"

class IPTCCardImportModel;

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

// Shows a card's presets against the cart's slots before they are read
// back: which slots will be filled, which kept, which replaced, which card
// files skipped. Import asks before replacing filled slots.
class IPTCCardImportWindowController : public QDialog {
    Q_OBJECT

public:
    IPTCCardImportWindowController(const IPTCCart& cart, const QString& volume, QWidget* parent = nullptr);

    // Runs modally; true when the import ran (whatever its outcome).
    bool runModel();
    const IPTCCardImport::Report& report() const { return m_report; }

    QTableView* table() const { return m_table; }
    QCheckBox* replaceBox() const { return m_replace; }
    QPushButton* importButton() const { return m_import; }
    QLabel* summary() const { return m_summary; }

private:
    void showPlan();
    void importNow();

    const IPTCCart m_cart;
    QString m_volume;
    QStringList m_ignored;
    IPTCCardImportModel* m_model;
    IPTCCardImport::Report m_report;
    QTableView* m_table;
    QCheckBox* m_replace;
    QLabel* m_summary;
    QPushButton* m_import;
    bool m_imported = false;
};
