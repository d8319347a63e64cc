#include "IPTCCheckPhotosWindowController.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "IPTCCartPaths.h"
#include "IPTCCartStore.h"
#include "IPTCCommonUtility.h"
#include "IPTCFieldCatalogue.h"
#include "IPTCFileName.h"
#include "IPTCPresetFile.h"
#include "IPTCStringConversion.h"

namespace {

constexpr int kFormPreset = 0;

QIcon StatusIcon(IPTCPhotoCheck::FieldStatus status)
{
    QStyle* style = QApplication::style();
    switch (status) {
    case IPTCPhotoCheck::FieldStatus::Same:
        return style->standardIcon(QStyle::SP_DialogApplyButton);
    case IPTCPhotoCheck::FieldStatus::Differs:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case IPTCPhotoCheck::FieldStatus::Missing:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    }
    return QIcon();
}

} // namespace

IPTCCheckPhotosWindowController::IPTCCheckPhotosWindowController(const IPTCFieldTexts& formTexts, QWidget* parent)
    : QDialog(parent), m_formTexts(formTexts), m_presetBox(new QComboBox(this)), m_table(new QTableWidget(this)),
      m_summary(new QLabel(this))
{
    setWindowTitle("Check Photos");
    resize(760, 480);
    auto* presetLabel = new QLabel("&Preset:", this);
    presetLabel->setBuddy(m_presetBox);
    m_presetBox->setAccessibleName("Preset to check against");
    m_presetBox->addItem("The preset in the form", kFormPreset);
    for (int slot = 1; slot <= IPTCCartPaths::kSlotCount; ++slot) {
        const QStringList entries = IPTCCartStore::slotEntries(IPTCCartPaths::slotFolder(slot));
        if (entries.size() == 1)
            m_presetBox->addItem(QString::asprintf("Cart slot %02d: ", slot) + IPTCFileName::readable(entries.first()),
                                 slot);
    }
    auto* addPhotos = new QPushButton("Add &Photos…", this);
    auto* addFolder = new QPushButton("Add &Folder…", this);
    auto* top = new QHBoxLayout;
    top->addWidget(presetLabel);
    top->addWidget(m_presetBox, 1);
    top->addWidget(addPhotos);
    top->addWidget(addFolder);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAccessibleName("Fields of the preset against each photo");
    m_table->horizontalHeader()->setDefaultSectionSize(180);
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_summary);
    layout->addWidget(buttons);
    connect(addPhotos, &QPushButton::clicked, this, &IPTCCheckPhotosWindowController::chooseFiles);
    connect(addFolder, &QPushButton::clicked, this, &IPTCCheckPhotosWindowController::chooseFolder);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_presetBox, &QComboBox::currentIndexChanged, this, &IPTCCheckPhotosWindowController::recheck);
    recheck();
}

void IPTCCheckPhotosWindowController::chooseFiles()
{
    const QStringList files = QFileDialog::getOpenFileNames(
        this, "Add Photos", IPTCCommonUtility::documentsFolder(),
        "Photos (*.jpg *.jpeg *.JPG *.JPEG *.tif *.tiff *.TIF *.TIFF *.nef *.NEF *.nrw *.NRW *.dng *.DNG *.pef *.PEF "
        "*.srw *.SRW)");
    addPaths(files);
}

void IPTCCheckPhotosWindowController::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, "Add Folder", IPTCCommonUtility::documentsFolder());
    if (!folder.isEmpty())
        addPaths({folder});
}

void IPTCCheckPhotosWindowController::addPaths(const QStringList& paths)
{
    for (const QString& photo : IPTCPhotoCheck::photosIn(paths)) {
        if (!m_photos.contains(photo))
            m_photos << photo;
    }
    recheck();
}

IPTCFieldTexts IPTCCheckPhotosWindowController::currentPreset(QString* cause) const
{
    const int slot = m_presetBox->currentData().toInt();
    if (slot == kFormPreset)
        return m_formTexts;
    const QStringList entries = IPTCCartStore::slotEntries(IPTCCartPaths::slotFolder(slot));
    IPTCFieldTexts texts;
    const IPTCResult opened = IPTCPresetFile::open(IPTCCartPaths::slotFolder(slot) + entries.value(0), texts);
    if (!opened.ok && cause)
        *cause = opened.text();
    return texts;
}

void IPTCCheckPhotosWindowController::recheck()
{
    QString cause;
    const IPTCFieldTexts preset = currentPreset(&cause);
    const QList<int> fields = IPTCPhotoCheck::comparedFields(preset);
    m_table->clear();
    m_table->setColumnCount(int(m_photos.size()));
    m_table->setRowCount(int(fields.size()) + 1);
    QStringList rowLabels{"Result"};
    for (int id : fields)
        rowLabels << QStringFromXpString(IPTCFieldCatalogue::GetLabelName(id));
    m_table->setVerticalHeaderLabels(rowLabels);
    int good = 0;
    for (int column = 0; column < int(m_photos.size()); ++column) {
        const IPTCPhotoCheck::PhotoResult result = IPTCPhotoCheck::checkPhoto(preset, m_photos[column]);
        auto* header = new QTableWidgetItem(IPTCFileName::readable(QFileInfo(m_photos[column]).fileName()));
        header->setToolTip(IPTCFileName::readable(m_photos[column]));
        m_table->setHorizontalHeaderItem(column, header);
        QString verdict = result.status == IPTCPhotoCheck::PhotoStatus::Unreadable
                              ? "Cannot read: " + result.cause
                              : (result.differing ? QString("%1 of %2 fields differ").arg(result.differing).arg(result.compared)
                                                  : QString("OK"));
        auto* summary = new QTableWidgetItem(verdict);
        summary->setToolTip(verdict);
        m_table->setItem(0, column, summary);
        if (result.status == IPTCPhotoCheck::PhotoStatus::Ok)
            ++good;
        for (int row = 0; row < int(result.fields.size()); ++row) {
            const IPTCPhotoCheck::FieldResult& field = result.fields[row];
            auto* item = new QTableWidgetItem(StatusIcon(field.status), IPTCPhotoCheck::text(field.status));
            QString tip = "Preset: " + field.preset;
            tip += field.source.isEmpty() ? "\nPhoto: (none)" : "\nPhoto: " + field.photo + " (" + field.source + ")";
            item->setToolTip(tip);
            m_table->setItem(row + 1, column, item);
        }
    }
    if (!cause.isEmpty())
        m_summary->setText(cause);
    else if (m_photos.isEmpty())
        m_summary->setText(QString("%1 fields of the preset will be compared. Add photos or a folder of them.")
                               .arg(fields.size()));
    else
        m_summary->setText(QString("%1 of %2 photos carry every field of the preset unchanged.")
                               .arg(good)
                               .arg(m_photos.size()));
}
