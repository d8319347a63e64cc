#pragma once

#include <QDialog>

#include "IPTCPhotoCheck.h"

class QComboBox;
class QLabel;
class QTableWidget;

// Checks test shots against a preset (the form's, or a cart slot's): one
// row per compared field, one column per photo, each cell marked same,
// differs or missing by icon and word, the two values in its tooltip.
class IPTCCheckPhotosWindowController : public QDialog {
    Q_OBJECT

public:
    IPTCCheckPhotosWindowController(const IPTCFieldTexts& formTexts, QWidget* parent = nullptr);

    // Adds photos (folders are searched) and checks them.
    void addPaths(const QStringList& paths);
    void chooseFiles();
    void chooseFolder();

    QComboBox* presetBox() const { return m_presetBox; }
    QTableWidget* table() const { return m_table; }
    QLabel* summary() const { return m_summary; }

private:
    void recheck();
    IPTCFieldTexts currentPreset(QString* cause) const;

    IPTCFieldTexts m_formTexts;
    QStringList m_photos;
    QComboBox* m_presetBox;
    QTableWidget* m_table;
    QLabel* m_summary;
};
