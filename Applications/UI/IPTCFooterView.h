#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "IPTCRequestOperation.h"

class QPushButton;
namespace Ui {
class IPTCFooterView;
}

// The bar of command buttons under the form. The buttons are told to the
// controller by signals; Open runs its own panel and hands on the file.
class IPTCFooterView : public QWidget {
    Q_OBJECT

public:
    explicit IPTCFooterView(QWidget* parent = nullptr);
    ~IPTCFooterView() override;

    QPushButton* clearButton() const;
    QPushButton* loadButton() const;
    QPushButton* saveButton() const;
    QPushButton* cartButton() const;
    QPushButton* exportButton() const;
    QPushButton* updateButton() const;
    // The open panel while it is up, null otherwise.
    QFileDialog* openPanel() const { return m_openPanel; }
    QString versionPlistFilePath() const { return m_versionPlistFilePath; }

    // Reads the update address from Version.plist and asks it once whether
    // a newer version exists; a 200 answer shows the Updates button.
    void awakeFromNib();
    bool checkNewVersion();
    void asyncRequestURL(const std::optional<QString>& url, const QString& method,
                         const std::optional<QVariant>& parameters, IPTCRequestOperation::Completion completion);

    void clearButtonClick();
    void loadButtonClick();
    void saveButtonClick();
    void cartButtonClick();
    void exportButtonClick();
    void updateButtonClick();

    // Where the open panel starts: the folder last opened from.
    void setOpenFolderQuery(std::function<QString()> query) { m_openFolder = std::move(query); }

signals:
    void clearClicked();
    void fileChosen(const QString& path);
    void saveClicked();
    void cartClicked();
    void exportClicked();

private:
    Ui::IPTCFooterView* m_ui;
    QPointer<QFileDialog> m_openPanel;
    QString m_versionPlistFilePath;
    std::shared_ptr<IPTCRequestOperation> m_request;
    std::function<QString()> m_openFolder;
};
