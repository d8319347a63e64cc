#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include <atomic>
#include <memory>
#include <thread>

#include "IPTCCart.h"
#include "IPTCPhotoCheck.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

// Checks test shots against a preset (the form's, or a cart slot's): one
// row per compared field, one column per photo, each cell marked same,
// differs or missing by icon and word, the two values in its tooltip. The
// photos are read in reader helpers on a thread of the window's own: the
// table fills as verdicts arrive, and Cancel stops the run. Rows are named
// with their section of the form; "Differences only" hides the fields and
// photos that match; the report can be saved as CSV or JSON.
class IPTCCheckPhotosWindowController : public QDialog {
    Q_OBJECT

public:
    // The presets offered: the form's, and those in the cart's slots.
    IPTCCheckPhotosWindowController(IPTCCart cart, const IPTCFieldTexts& formTexts, QWidget* parent = nullptr);
    ~IPTCCheckPhotosWindowController() override;

    // Adds photos (folders are searched) and checks them.
    void addPaths(const QStringList& paths);
    void chooseFiles();
    void chooseFolder();

    QComboBox* presetBox() const { return m_presetBox; }
    QTableWidget* table() const { return m_table; }
    QLabel* summary() const { return m_summary; }
    QProgressBar* progress() const { return m_progress; }
    QPushButton* cancelButton() const { return m_cancel; }
    QCheckBox* differencesOnlyBox() const { return m_differencesOnly; }
    QPushButton* saveReportButton() const { return m_saveReport; }
    QPushButton* applyButton() const { return m_apply; }
    // Writes the preset into the photos that differ from it, after asking,
    // with progress and Cancel, then checks them again.
    void applyToDiffering();
    // How photos are written; the next run uses them.
    void setWriterOptions(const IPTCReaderPool::Options& options) { m_writerOptions = options; }
    bool isApplying() const { return m_applying; }
    // Writes the verdicts so far: JSON when the name ends in .json, CSV
    // otherwise. False, with the cause, when it cannot be written.
    bool saveReport(const QString& path, QString* cause = nullptr) const;
    void chooseReportFile();
    // How photos are read; the next check uses them.
    void setReaderOptions(const IPTCReaderPool::Options& options) { m_readerOptions = options; }
    // True while photos are being checked.
    bool isChecking() const { return m_checking; }

signals:
    // A run ended, complete or cancelled.
    void checkFinished();
    // Writing ended, complete or cancelled (the check that follows starts).
    void applyFinished();

private:
    void recheck();
    void stopChecking();
    void stop();
    void showApplied(const IPTCPhotoWriter::Outcome& outcome);
    void finishApply(bool complete);
    void showResult(int column, const IPTCPhotoCheck::PhotoResult& result);
    void showProgress();
    void finish(bool complete);
    void applyFilter();
    IPTCFieldTexts currentPreset(QString* cause) const;

    const IPTCCart m_cart;
    IPTCFieldTexts m_formTexts;
    QStringList m_photos;
    QComboBox* m_presetBox;
    QTableWidget* m_table;
    QLabel* m_summary;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    QCheckBox* m_differencesOnly;
    QPushButton* m_saveReport;
    QPushButton* m_apply;
    QList<IPTCPhotoCheck::PhotoResult> m_results; // by column; unchecked ones unreadable and empty
    QList<bool> m_checked;
    IPTCReaderPool::Options m_readerOptions;
    std::thread m_worker;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    bool m_checking = false;
    int m_done = 0;
    QElapsedTimer m_shown; // when the count was last shown
    QTimer* m_refresh = nullptr; // shows the count a moment after it changed
    int m_good = 0;
    IPTCReaderPool::Options m_writerOptions = IPTCReaderPool::writerOptions();
    bool m_applying = false;
    QStringList m_applyPhotos;
    int m_applyUpdated = 0;
    QStringList m_applySkipped; // "name: cause"
};
