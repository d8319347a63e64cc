/*
 * Compares a chosen preset with the metadata of a list of photos on a worker thread, showing one
 * column per photo and one row per compared field, and can then write the preset into the
 * differing photos in a second worker run. recheck, applyToDiffering and the destructor share one
 * std::thread and one shared cancel flag; each run makes a new flag, and results come back as
 * queued calls that are dropped once that run's flag is set. m_results and m_checked are parallel
 * lists indexed by column and as long as m_photos. Only one run is active: recheck stops the
 * running check first, and applyToDiffering does nothing while checking or writing.
 */
#include "IPTCCheckPhotosWindowController.h"

#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "IPTCAlert.h"
#include "IPTCCart.h"
#include "IPTCCheckReport.h"
#include "IPTCCommonUtility.h"
#include "IPTCFieldCatalogue.h"
#include "IPTCFileName.h"
#include "IPTCPresetFile.h"
#include "IPTCStringConversion.h"

namespace {

// Combo box data of the form's own preset; cart slots store their slot numbers, which start at 1,
// so 0 never clashes with a slot.
constexpr int kFormPreset = 0;

// The style loads its icons from image files: each is made once, and kept
// past the application's end rather than destroyed after it.
QIcon StatusIcon(IPTCPhotoCheck::FieldStatus status)
{
    static const QIcon* same = new QIcon(QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton));
    static const QIcon* differs = new QIcon(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning));
    static const QIcon* missing = new QIcon(QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical));
    switch (status) {
    case IPTCPhotoCheck::FieldStatus::Same:
        return *same;
    case IPTCPhotoCheck::FieldStatus::Differs:
        return *differs;
    case IPTCPhotoCheck::FieldStatus::Missing:
        return *missing;
    }
    return QIcon();
}

QString Verdict(IPTCPhotoCheck::FieldStatus status)
{
    switch (status) {
    case IPTCPhotoCheck::FieldStatus::Same:
        return IPTCCheckPhotosWindowController::tr("same");
    case IPTCPhotoCheck::FieldStatus::Differs:
        return IPTCCheckPhotosWindowController::tr("differs");
    case IPTCPhotoCheck::FieldStatus::Missing:
        return IPTCCheckPhotosWindowController::tr("missing");
    }
    return QString();
}

} // namespace

IPTCCheckPhotosWindowController::IPTCCheckPhotosWindowController(IPTCCart cart, const IPTCFieldTexts& formTexts,
                                                                 QWidget* parent)
    : QDialog(parent),
      m_cart(std::move(cart)),
      m_formTexts(formTexts),
      m_presetBox(new QComboBox(this)),
      m_table(new QTableWidget(this)),
      m_summary(new QLabel(this)),
      m_progress(new QProgressBar(this)),
      m_cancel(new QPushButton(tr("Cancel"), this)),
      m_differencesOnly(new QCheckBox(tr("&Differences only"), this)),
      m_saveReport(new QPushButton(tr("&Save Report…"), this)),
      m_apply(new QPushButton(tr("&Apply to Differing Photos…"), this))
{
    setWindowTitle(tr("Check Photos"));
    resize(760, 480);
    auto* presetLabel = new QLabel(tr("&Preset:"), this);
    presetLabel->setBuddy(m_presetBox);
    m_presetBox->setAccessibleName(tr("Preset to check against"));
    m_presetBox->addItem(tr("The preset in the form"), kFormPreset);
    // Only a slot holding exactly one entry is offered; an empty slot or one with several entries
    // is left out.
    for (int slot = 1; slot <= IPTCCartPaths::kSlotCount; ++slot) {
        const QStringList entries = IPTCCart::slotEntries(m_cart.slotFolder(slot));
        if (entries.size() == 1)
            m_presetBox->addItem(
                tr("Cart slot %1: %2").arg(QString::asprintf("%02d", slot), IPTCFileName::readable(entries.first())),
                slot);
    }
    auto* addPhotos = new QPushButton(tr("Add P&hotos…"), this);
    auto* addFolder = new QPushButton(tr("Add &Folder…"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(presetLabel);
    top->addWidget(m_presetBox, 1);
    top->addWidget(addPhotos);
    top->addWidget(addFolder);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAccessibleName(tr("Fields of the preset against each photo"));
    m_table->horizontalHeader()->setDefaultSectionSize(180);
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_progress->setAccessibleName(tr("Photos checked"));
    m_progress->setTextVisible(false);
    m_progress->setMinimumWidth(160);
    m_progress->hide();
    m_cancel->setAccessibleName(tr("Cancel the check"));
    m_cancel->hide();
    auto* status = new QHBoxLayout;
    status->addWidget(m_summary, 1);
    status->addWidget(m_progress);
    status->addWidget(m_cancel);
    m_differencesOnly->setToolTip(tr("Show only the fields and photos that differ from the preset"));
    m_saveReport->setEnabled(false);
    m_apply->setEnabled(false);
    m_apply->setToolTip(tr("Write the preset's fields into the photos that differ from it"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_apply, QDialogButtonBox::ActionRole);
    buttons->addButton(m_saveReport, QDialogButtonBox::ActionRole);
    top->addWidget(m_differencesOnly);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    layout->addLayout(status);
    layout->addWidget(buttons);
    connect(m_cancel, &QPushButton::clicked, this, &IPTCCheckPhotosWindowController::stop);
    connect(m_apply, &QPushButton::clicked, this, &IPTCCheckPhotosWindowController::applyToDiffering);
    // Single-shot timer that catches up on the progress display when showResult skips an update;
    // its 100 ms matches the interval checked there.
    m_refresh = new QTimer(this);
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(100);
    connect(m_refresh, &QTimer::timeout, this, &IPTCCheckPhotosWindowController::showProgress);
    connect(addPhotos, &QPushButton::clicked, this, &IPTCCheckPhotosWindowController::chooseFiles);
    connect(addFolder, &QPushButton::clicked, this, &IPTCCheckPhotosWindowController::chooseFolder);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_differencesOnly, &QCheckBox::toggled, this, &IPTCCheckPhotosWindowController::applyFilter);
    connect(m_saveReport, &QPushButton::clicked, this, &IPTCCheckPhotosWindowController::chooseReportFile);
    // Choosing another preset starts a whole new check; the direct recheck call below builds the
    // first table even before any photo is added.
    connect(m_presetBox, &QComboBox::currentIndexChanged, this, &IPTCCheckPhotosWindowController::recheck);
    recheck();
}

IPTCCheckPhotosWindowController::~IPTCCheckPhotosWindowController()
{
    // The flag is set before the join, so the worker can see the cancel instead of the destructor
    // waiting for every photo.
    if (m_cancelled)
        m_cancelled->store(true);
    if (m_worker.joinable())
        m_worker.join();
}

void IPTCCheckPhotosWindowController::chooseFiles()
{
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Add Photos"), IPTCCommonUtility::documentsFolder(),
        tr("Photos") +
            " (*.jpg *.jpeg *.JPG *.JPEG *.tif *.tiff *.TIF *.TIFF *.nef *.NEF *.nrw *.NRW *.dng *.DNG *.pef *.PEF "
            "*.srw *.SRW)");
    addPaths(files);
}

void IPTCCheckPhotosWindowController::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Add Folder"),
                                                             IPTCCommonUtility::documentsFolder());
    if (!folder.isEmpty())
        addPaths({folder});
}

void IPTCCheckPhotosWindowController::addPaths(const QStringList& paths)
{
    // Paths already in the list are skipped, so adding the same folder twice keeps each photo
    // once.
    for (const QString& photo : IPTCPhotoCheck::photosIn(paths)) {
        if (!m_photos.contains(photo))
            m_photos << photo;
    }
    recheck();
}

IPTCFieldTexts IPTCCheckPhotosWindowController::currentPreset(QString* cause) const
{
    // The combo box data is the slot number stored with each item; 0 selects the form's texts.
    const int slot = m_presetBox->currentData().toInt();
    if (slot == kFormPreset)
        return m_formTexts;
    IPTCFieldTexts texts;
    const IPTCResult opened = IPTCPresetFile::open(m_cart.presetPath(slot), texts);
    // The cause is passed back only when a pointer was given; the texts are returned either way.
    if (!opened.ok() && cause)
        *cause = opened.text();
    return texts;
}

void IPTCCheckPhotosWindowController::stopChecking()
{
    if (m_cancelled)
        m_cancelled->store(true);
    if (m_worker.joinable())
        m_worker.join();
    // finish runs only while a check is in progress, so its summary and checkFinished come once
    // per run.
    if (m_checking)
        finish(false);
}

void IPTCCheckPhotosWindowController::recheck()
{
    // Stopping sets the old run's flag, so results still waiting in the event queue are dropped
    // instead of landing in the new table.
    stopChecking();
    m_apply->setEnabled(false);
    QString cause;
    const IPTCFieldTexts preset = currentPreset(&cause);
    const QList<int> fields = IPTCPhotoCheck::comparedFields(preset);
    m_table->clear();
    m_table->setColumnCount(int(m_photos.size()));
    // One row more than the fields: row 0 holds each photo's verdict, so field i sits at row i +
    // 1.
    m_table->setRowCount(int(fields.size()) + 1);
    QStringList rowLabels{tr("Result")};
    // The section too: three fields are called City.
    for (int id : fields)
        rowLabels << IPTCFieldCatalogue::sectionTitle(id) + ": " + IPTCFieldCatalogue::label(id);
    m_table->setVerticalHeaderLabels(rowLabels);
    for (int column = 0; column < int(m_photos.size()); ++column) {
        auto* header = new QTableWidgetItem(IPTCFileName::readable(QFileInfo(m_photos[column]).fileName()));
        header->setToolTip(IPTCFileName::readable(m_photos[column]));
        m_table->setHorizontalHeaderItem(column, header);
    }
    m_done = 0;
    m_good = 0;
    m_results.clear();
    m_checked.clear();
    // Every photo starts unchecked with a pending result holding only its path, so m_results and
    // m_checked match m_photos before any answer arrives.
    for (const QString& photo : m_photos) {
        IPTCPhotoCheck::PhotoResult pending;
        pending.path = photo;
        m_results << pending;
        m_checked << false;
    }
    m_saveReport->setEnabled(false);
    applyFilter();
    // With a preset that cannot be read, or with no photos, no thread starts and the summary shows
    // the cause or a hint.
    if (!cause.isEmpty() || m_photos.isEmpty()) {
        m_summary->setText(!cause.isEmpty()
                               ? cause
                               : tr("%n field(s) of the preset will be compared. Add photos or a folder of them.",
                                    nullptr, int(fields.size())));
        return;
    }
    m_checking = true;
    // Invalidated so that the first result updates the progress at once.
    m_shown.invalidate();
    m_progress->setRange(0, int(m_photos.size()));
    m_progress->setValue(0);
    m_progress->show();
    m_cancel->show();
    showProgress();
    // The thread owns copies; answers reach the window as queued calls,
    // which Qt drops once the window is gone.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    m_cancelled = cancelled;
    // The thread gets its own copy of the list, since m_photos can change on the window's thread
    // while it runs.
    const QStringList photos = m_photos;
    m_worker = std::thread([this, preset, photos, cancelled, options = m_readerOptions] {
        // column counts callbacks on the worker thread and is copied into each queued call, so
        // results are taken to arrive in photo order.
        int column = 0;
        const bool complete = IPTCPhotoCheck::checkPhotos(
            preset, photos, options,
            [&](const IPTCPhotoCheck::PhotoResult& result) {
                QMetaObject::invokeMethod(
                    this,
                    [this, column, result, cancelled] {
                        if (!cancelled->load())
                            showResult(column, result);
                    },
                    Qt::QueuedConnection);
                // Incremented only after the call is queued, so the copy captured above holds this
                // photo's column.
                ++column;
            },
            cancelled.get());
        QMetaObject::invokeMethod(
            this,
            [this, complete, cancelled] {
                // m_checking keeps a late call from running finish a second time after
                // stopChecking already did.
                if (!cancelled->load() && m_checking)
                    finish(complete);
            },
            Qt::QueuedConnection);
    });
}

void IPTCCheckPhotosWindowController::showResult(int column, const IPTCPhotoCheck::PhotoResult& result)
{
    // Example: 2 differing out of 7 compared reads "2 of 7 field(s) differ".
    const QString verdict = result.status == IPTCPhotoCheck::PhotoStatus::Unreadable
                                ? tr("Cannot read: %1").arg(result.cause)
                                : (result.differing
                                       ? tr("%1 of %n field(s) differ", nullptr, result.compared).arg(result.differing)
                                       : tr("OK"));
    // A result past the end of the lists is still drawn but not recorded.
    if (column < m_results.size()) {
        m_results[column] = result;
        m_checked[column] = true;
    }
    auto* summary = new QTableWidgetItem(verdict);
    summary->setToolTip(verdict);
    m_table->setItem(0, column, summary);
    if (result.status == IPTCPhotoCheck::PhotoStatus::Ok)
        ++m_good;
    // Field i of the result goes to table row i + 1, below the verdict row.
    for (int row = 0; row < int(result.fields.size()); ++row) {
        const IPTCPhotoCheck::FieldResult& field = result.fields[row];
        auto* item = new QTableWidgetItem(StatusIcon(field.status), Verdict(field.status));
        QString tip = tr("Preset: %1").arg(field.preset) + "\n";
        tip += field.source.isEmpty() ? tr("Photo: (none)") : tr("Photo: %1 (%2)").arg(field.photo, field.source);
        if (!field.otherSource.isEmpty())
            tip += "\n" + tr("Also in the photo: %1 (%2)").arg(field.other, field.otherSource);
        item->setToolTip(tip);
        // A screen reader hears the verdict with both values and the source.
        item->setData(Qt::AccessibleTextRole, Verdict(field.status) + ". " + QString(tip).replace('\n', ". "));
        m_table->setItem(row + 1, column, item);
    }
    ++m_done;
    // Saving is enabled from the first result on, so a partial report can be saved.
    m_saveReport->setEnabled(true);
    applyFilter();
    // The count is shown a few times a second, not once per photo: a label
    // that changes lays the window out again.
    if (!m_shown.isValid() || m_shown.elapsed() >= 100)
        showProgress();
    else if (!m_refresh->isActive())
        m_refresh->start();
}

void IPTCCheckPhotosWindowController::applyFilter()
{
    const bool only = m_differencesOnly->isChecked();
    for (int column = 0; column < m_table->columnCount(); ++column) {
        // With Differences only, a column hides when its photo was checked and reported Ok; photos
        // still pending or reported otherwise stay visible.
        const bool matches = column < m_checked.size() && m_checked[column] &&
                             m_results[column].status == IPTCPhotoCheck::PhotoStatus::Ok;
        m_table->setColumnHidden(column, only && matches);
    }
    // A field hides once every photo checked has it unchanged.
    for (int row = 1; row < m_table->rowCount(); ++row) {
        bool anyChecked = false, allSame = true;
        for (int column = 0; column < m_results.size(); ++column) {
            if (!m_checked[column])
                continue;
            anyChecked = true;
            const QList<IPTCPhotoCheck::FieldResult>& fields = m_results[column].fields;
            allSame = allSame && row - 1 < fields.size() && fields[row - 1].status == IPTCPhotoCheck::FieldStatus::Same;
        }
        // A row stays shown while no photo has been checked yet.
        m_table->setRowHidden(row, only && anyChecked && allSame);
    }
}

bool IPTCCheckPhotosWindowController::saveReport(const QString& path, QString* cause) const
{
    QList<IPTCPhotoCheck::PhotoResult> checked;
    for (int column = 0; column < m_results.size(); ++column) {
        if (m_checked[column])
            checked << m_results[column];
    }
    // The format follows the extension: .json in any case gives JSON with the preset's name,
    // anything else gives CSV.
    const QByteArray content = path.endsWith(".json", Qt::CaseInsensitive)
                                   ? IPTCCheckReport::json(m_presetBox->currentText(), checked)
                                   : IPTCCheckReport::csv(checked);
    // Written beside and swapped in: a failed save leaves no half report.
    QSaveFile file(path);
    // A short write also fails the save; without commit the temporary file is discarded.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        if (cause)
            *cause = file.errorString();
        return false;
    }
    return true;
}

void IPTCCheckPhotosWindowController::chooseReportFile()
{
    QString filter;
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Report"),
                                                      IPTCCommonUtility::documentsFolder() + "/check-report.csv",
                                                      "CSV (*.csv);;JSON (*.json)", &filter);
    if (path.isEmpty())
        return;
    QString target = path;
    // A name with neither extension gets the chosen filter's: "report" with the JSON filter
    // becomes "report.json".
    if (!target.endsWith(".csv", Qt::CaseInsensitive) && !target.endsWith(".json", Qt::CaseInsensitive))
        target += filter.startsWith("JSON") ? ".json" : ".csv";
    QString cause;
    if (!saveReport(target, &cause))
        IPTCAlert::run(tr("Unable to save the report."), {IPTCAlert::Button::OK}, cause);
}

void IPTCCheckPhotosWindowController::showProgress()
{
    m_shown.start();
    m_progress->setValue(m_done);
    // Shows the photo being worked on, one past the done count but never past the total: with 10
    // photos and 10 done it reads 10 of 10.
    m_summary->setText(tr("Checking %L1 of %Ln photo(s)…", nullptr, int(m_photos.size()))
                           .arg(std::min(m_done + 1, int(m_photos.size()))));
}

void IPTCCheckPhotosWindowController::finish(bool complete)
{
    // Called from the worker's last queued call, the thread may still be returning; joining it
    // lets m_worker take a new thread later, since assigning to a joinable std::thread ends the
    // program.
    if (m_worker.joinable())
        m_worker.join();
    m_checking = false;
    m_refresh->stop();
    m_progress->hide();
    m_cancel->hide();
    // Writing is offered only when some photo was found to differ; pending or unreadable photos do
    // not count.
    m_apply->setEnabled(std::any_of(m_results.begin(), m_results.end(), [](const IPTCPhotoCheck::PhotoResult& result) {
        return result.status == IPTCPhotoCheck::PhotoStatus::Differs;
    }));
    if (complete)
        m_summary->setText(
            tr("%L1 of %Ln photo(s) carry every field of the preset unchanged.", nullptr, int(m_photos.size()))
                .arg(m_good));
    else
        m_summary->setText(
            tr("Check cancelled: %L1 of %Ln photo(s) checked.", nullptr, int(m_photos.size())).arg(m_done));
    emit checkFinished();
}

void IPTCCheckPhotosWindowController::stop()
{
    // Cancel serves both runs: during a check it stops the check, during writing it ends the
    // writing run.
    if (!m_applying) {
        stopChecking();
        return;
    }
    // Photos being written when Cancel comes are either written whole or
    // left as they were: nothing is swapped in before it is complete.
    if (m_cancelled)
        m_cancelled->store(true);
    if (m_worker.joinable())
        m_worker.join();
    // finishApply reports and then rechecks, so the table shows the photos as they are after a
    // partial write.
    finishApply(false);
}

void IPTCCheckPhotosWindowController::applyToDiffering()
{
    if (m_checking || m_applying)
        return;
    QStringList photos;
    QList<int> fields;
    // Only photos checked and found Differs are written; the field list gathers every field that
    // was not Same in any of them.
    for (qsizetype column = 0; column < m_results.size(); ++column) {
        const IPTCPhotoCheck::PhotoResult& result = m_results[column];
        if (!m_checked.value(column) || result.status != IPTCPhotoCheck::PhotoStatus::Differs)
            continue;
        photos << result.path;
        for (const IPTCPhotoCheck::FieldResult& field : result.fields) {
            if (field.status != IPTCPhotoCheck::FieldStatus::Same && !fields.contains(field.id))
                fields << field.id;
        }
    }
    if (photos.isEmpty())
        return;
    // Sorted by id so the labels in the question come in a fixed order.
    std::sort(fields.begin(), fields.end());
    QStringList labels;
    for (int id : fields)
        labels << IPTCFieldCatalogue::label(id);
    if (IPTCAlert::run(tr("Write the preset into %n differing photo(s)?", nullptr, int(photos.size())),
                       {IPTCAlert::Button::OK, IPTCAlert::Button::Cancel},
                       tr("Fields that will change: %1. Each photo is written anew and replaces the original only "
                          "once it is verified.")
                           .arg(labels.join(", "))) != IPTCAlert::Button::OK)
        return;
    IPTCPhotoWriter::Request request;
    // Read again from the combo box; a failed slot read passes no cause here.
    request.preset = currentPreset(nullptr);
    request.fields = fields;
    m_applying = true;
    m_applyPhotos = photos;
    m_applyUpdated = 0;
    m_applySkipped.clear();
    // m_done is reused as the count of photos written; the recheck at the end of writing resets
    // it.
    m_done = 0;
    m_apply->setEnabled(false);
    m_progress->setRange(0, int(photos.size()));
    m_progress->setValue(0);
    m_progress->show();
    m_cancel->show();
    m_summary->setText(tr("Writing %L1 of %Ln photo(s)…", nullptr, int(photos.size())).arg(1));
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    m_cancelled = cancelled;
    m_worker = std::thread([this, photos, request, cancelled, options = m_writerOptions] {
        // The pool is built on the worker thread from the writer options copied when the run
        // started.
        IPTCReaderPool pool(options);
        const bool complete = pool.apply(
            photos, request,
            [&](qsizetype, const IPTCPhotoWriter::Outcome& outcome) {
                QMetaObject::invokeMethod(
                    this,
                    [this, outcome, cancelled] {
                        if (!cancelled->load())
                            showApplied(outcome);
                    },
                    Qt::QueuedConnection);
            },
            cancelled.get());
        QMetaObject::invokeMethod(
            this,
            [this, complete, cancelled] {
                // No m_checking guard here: finishApply itself returns at once if writing already
                // ended.
                if (!cancelled->load())
                    finishApply(complete);
            },
            Qt::QueuedConnection);
    });
}

void IPTCCheckPhotosWindowController::showApplied(const IPTCPhotoWriter::Outcome& outcome)
{
    ++m_done;
    // Outcomes other than Updated and Skipped count only toward the progress.
    if (outcome.status == IPTCPhotoWriter::Status::Updated)
        ++m_applyUpdated;
    else if (outcome.status == IPTCPhotoWriter::Status::Skipped)
        m_applySkipped << tr("%1: %2").arg(QFileInfo(outcome.path).fileName(), outcome.cause);
    m_progress->setValue(m_done);
    m_summary->setText(tr("Writing %L1 of %Ln photo(s)…", nullptr, int(m_applyPhotos.size()))
                           .arg(std::min(m_done + 1, int(m_applyPhotos.size()))));
}

void IPTCCheckPhotosWindowController::finishApply(bool complete)
{
    if (!m_applying)
        return;
    if (m_worker.joinable())
        m_worker.join();
    m_applying = false;
    m_progress->hide();
    m_cancel->hide();
    // A helper stopped by Cancel may have left its new file beside a photo.
    for (const QString& photo : m_applyPhotos)
        IPTCPhotoWriter::removeLeftovers(photo);
    const int count = int(m_applyPhotos.size());
    const QString message =
        complete ? tr("%L1 of %Ln photo(s) updated.", nullptr, count).arg(m_applyUpdated)
                 : tr("Writing cancelled: %L1 of %Ln photo(s) updated.", nullptr, count).arg(m_applyUpdated);
    // The skipped photos, one per line, form the informative text, which is empty when none was
    // skipped.
    IPTCAlert::inform(message, m_applySkipped.join("\n"));
    emit applyFinished();
    // A new check against the same preset makes the table show the photos as written.
    recheck();
}
