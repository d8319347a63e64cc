#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <vector>

#include "IPTCVolumeList.h"

#include "IPTCFileDragDelegate.h"
#include "IPTCPresetRules.h"
#include "IPTCSavePanel.h"
#include "UIControlInfo.h"
#include "UIControlsFocusInfo.h"
#include <utility>

class IPTCCartModel;
class IPTCEditView;
class IPTCFooterView;

class IPTCUIObject;
class IPTCWindow;

// The controller of the main window: it builds the form, carries out Open,
// Save and Clear, keeps the edit flag and the footer's state, and moves the
// focus along the form.
class IPTCMainController : public QObject, public IPTCFileDragDelegate {
    Q_OBJECT

public:
    // cart: the application's cart, shown by the cart window.
    IPTCMainController(IPTCWindow* window, IPTCCartModel* cart, QObject* parent = nullptr);
    ~IPTCMainController() override;

    // Builds the form once, for the width the scroll view has now.
    void initUILayout();

    void openXMPFile(const QString& path);
    void saveXMPInfo();
    bool ChkStrlen();
    void clearUIInfo();
    void btnISOSelectClicked(const QString& identifier);
    // Shows the cart window; with isExport, leads on to the export.
    void cartXMPInfo(bool isExport);
    // The volume window, then the writing of the card.
    void exportXMPInfo();
    // The volume window, then the card's presets against the cart, then the cart.
    void importFromCard();
    // Test shots against the form's preset or a cart slot's.
    void checkPhotos();
    void draggingFileEnded(const QString& path) override;

    bool IsEditing() const;
    bool checkModalWindow() const override;

    void nextControl();
    void prevControl();
    void setFocusControl(int controlId, bool needUpdate, bool isNext);

    bool editFlag() const { return m_editFlag; }
    void setEditFlag(bool on) { m_editFlag = on; }
    // A user edit: Cart off, Save on, the edit flag set.
    void markEdited();

    IPTCWindow* window() const { return m_window; }
    IPTCFooterView* footerView() const { return m_footerView; }
    IPTCEditView* editView() const { return m_editView; }
    IPTCCartModel* cartModel() const { return m_cart; }
    // The memory cards offered to the export and the import; the
    // system's mount table by default.
    void setVolumes(IPTCVolumeList volumes) { m_volumes = std::move(volumes); }
    QString openFilePath() const { return m_openFilePath; }
    QString lastOpenFileDir() const { return m_lastOpenFileDir; }
    IPTCSavePanel* savePanel() const { return m_savePanel; }
    int currentFocusId() const { return m_currentFocusId; }
    IPTCUIObject* fieldObject(int controlId) const;
    const std::map<int, UIControlsFocusInfo>& focusChain() const { return m_controlsFocusInfoList; }
    // The text of every field by controlId.
    IPTCFieldTexts fieldTexts() const;

private:
    void finishSave(int result);
    // The first field of the form gets the keyboard.
    void focusFirstField();
    void moveFocus(bool forward);

    IPTCWindow* m_window;
    IPTCCartModel* m_cart;
    IPTCVolumeList m_volumes;
    IPTCFooterView* m_footerView;
    IPTCEditView* m_editView;
    QString m_openFilePath;
    QString m_lastOpenFileDir;
    bool m_needInitUI = true;
    std::map<int, IPTCUIObject*> m_textFieldControlsList;
    std::map<int, UIControlsFocusInfo> m_controlsFocusInfoList;
    int m_currentFocusId = -1;
    bool m_editFlag = false;
    QPointer<IPTCSavePanel> m_savePanel;
};
