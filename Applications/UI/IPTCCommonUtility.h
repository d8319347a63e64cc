#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QUrl;
class QWidget;

// Small helpers of the form and its panels.
class IPTCCommonUtility {
public:
    // "#rrggbb" or "#rgb" (every '#' is ignored) as an opaque colour.
    // Any other length gives the invalid colour (QColor::isValid).
    static QColor colorWithHexColorString(const QString& text);
    // Files that may be dropped on the form: JPEG, two camera raw formats
    // and presets named ".xmp" or ".XMP".
    static bool isSupportFileType(const QString& path);
    // The bold system font at a size in pixels, the form's only font.
    static QFont boldSystemFont(int pixelSize);
    // Where the Open and Save panels start when nothing was opened yet:
    // ~/Documents, or the home folder when there is none.
    static QString documentsFolder();
    // Opens an address in the desktop's browser or viewer; where none can
    // be started, an alert shows the address, to be copied, and why.
    static bool openAddress(const QUrl& address);
    // Shrinks a window to its screen's free area where it is larger, and
    // centres it there; what no longer fits scrolls.
    static void fitToScreen(QWidget* window);
};
