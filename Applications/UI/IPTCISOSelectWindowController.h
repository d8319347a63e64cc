#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QStringList>

class QLineEdit;
class QTableWidget;
namespace Ui {
class IPTCISOSelectWindowController;
}

// The country code picker: the countries by name; the code of the chosen
// one is handed back when the user confirms with OK.
class IPTCISOSelectWindowController : public QDialog {
    Q_OBJECT

public:
    explicit IPTCISOSelectWindowController(QWidget* parent = nullptr);
    ~IPTCISOSelectWindowController() override;

    void setSelectedCode(const QString& code);
    QString selectedCode() const { return m_selectedCode; }
    // Runs the picker modally: true when it was left with OK.
    bool runModel();

    QTableWidget* itemTableView() const;
    QLineEdit* textField() const;
    const QStringList& countryNameListArray() const { return m_countryNameListArray; }
    const QStringList& abbreviationNameListArray() const { return m_abbreviationNameListArray; }
    // The row of the first country whose name starts with the text, or
    // else has a word that does ("Korea", "Viet"); -1 for none.
    int findCountry(const QString& typed) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void awakeFromNib();
    void initCountryNameList();
    void setCurrentSelectTableViewItem();
    void tableViewSelectionDidChange();

    Ui::IPTCISOSelectWindowController* m_ui;
    QString m_selectedCode;
    bool m_retVal = false;
    QStringList m_countryNameListArray;
    QStringList m_abbreviationNameListArray;
    QString m_typed;
    QElapsedTimer m_sinceTyped;
};
