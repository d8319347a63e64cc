#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <optional>

#include "IPTCRequestOperation.h"

class QFileDialog;
class QPushButton;
namespace Ui {
class IPTCFooterView;
}

// The bar of command buttons under the form.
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

private:
    Ui::IPTCFooterView* m_ui;
    QPointer<QFileDialog> m_openPanel;
    QString m_versionPlistFilePath;
    std::shared_ptr<IPTCRequestOperation> m_request;
};
