/*
 * Helpers of the form: turning "#rrggbb" or "#rgb" text into an opaque colour, deciding whether a
 * dropped path is a supported file, and finding where file panels start. They also open an address
 * with an alert when no program can, and fit a window inside its screen's free area.
 */
#include "IPTCCommonUtility.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include "IPTCAlert.h"
#include "IPTCStringConversion.h"
#include "XpFileFormat.h"

namespace {

// Gives the value 0 to 15 of an ASCII hex digit, or -1 for any other character, so callers test
// for >= 0.
int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Reads hexadecimal numbers from a short text as a text scanner does:
// leading white space skipped, an optional "0x", as many numbers as follow.
void ScanHexNumbers(const QString& text, QList<float>& components)
{
    qsizetype i = 0;
    for (;;) {
        while (i < text.size() && text[i].isSpace())
            ++i;
        // "0x" is skipped only when a hex digit follows it, so "0x" on its own reads as the number
        // 0 and stops at the 'x'.
        if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
            HexDigit(text[i + 2]) >= 0)
            i += 2;
        if (i >= text.size() || HexDigit(text[i]) < 0)
            return;
        unsigned value = 0;
        while (i < text.size() && HexDigit(text[i]) >= 0)
            value = value * 16 + unsigned(HexDigit(text[i++]));
        // Scaled to 0..1; "ff" gives 255 / 255 = 1.0, "80" gives 128 / 255, about 0.502.
        components.append(float(value) / 255.0f);
    }
}

} // namespace

QColor IPTCCommonUtility::colorWithHexColorString(const QString& text)
{
    // "#abc" becomes "abc": each character is doubled below, giving the pairs "aa", "bb" and "cc",
    // that is 170/255 for each of red, green and blue.
    const QString digits = QString(text).remove('#');
    const qsizetype length = digits.size();
    if (length != 6 && length != 3)
        return QColor();

    QList<float> components;
    QString collector;
    for (const QChar c : digits) {
        // A null character ends the reading; the components read before it are kept.
        if (c.isNull())
            break;
        collector += c;
        if (length == 3)
            collector += c;
        if (collector.size() == 2) {
            ScanHexNumbers(collector, components);
            collector.clear();
        }
    }
    // A pair that is not hex adds no component, so the components after it move up; the ones still
    // missing are 0.
    while (components.size() < 3)
        components.append(0.0f);
    return QColor::fromRgbF(components[0], components[1], components[2], 1.0f);
}

bool IPTCCommonUtility::isSupportFileType(const QString& path)
{
    const XpFileFormat format = XpGetFileFormat(XpStringFromQString(path));
    const uint32_t family = XpFormatFamily(format);
    if (family == XP_FORMAT_FAMILY_JPEG)
        return true;
    if (family == XP_FORMAT_FAMILY_RAW && (XpFormatSubKind(format) == 3 || XpFormatSubKind(format) == 4))
        return true;
    const QString suffix = QFileInfo(path).suffix();
    // The suffix is compared as written: "xmp" and "XMP" pass, "Xmp" does not.
    return suffix == "XMP" || suffix == "xmp";
}

QFont IPTCCommonUtility::boldSystemFont(int pixelSize)
{
    QFont font;
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

QString IPTCCommonUtility::documentsFolder()
{
    const QString documents = QDir::homePath() + "/Documents";
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool IPTCCommonUtility::openAddress(const QUrl& address)
{
    if (QDesktopServices::openUrl(address))
        return true;
    const QString shown = address.isLocalFile() ? address.toLocalFile() : address.toString();
    IPTCAlert::run(QCoreApplication::translate("IPTCCommonUtility", "Tagwell could not open %1").arg(shown),
                   {IPTCAlert::Button::OK},
                   QCoreApplication::translate("IPTCCommonUtility",
                                               "No web browser or document viewer could be started on this desktop. "
                                               "Copy the address above and open it in a program of your choice."));
    return false;
}

void IPTCCommonUtility::fitToScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // The frame the window manager adds is known once shown; before, a
    // title bar's usual height stands for it.
    const QSize frame = window->frameGeometry().size() - window->size();
    // Before the window is shown its frame height is 0, so 32 pixels are kept free for a title
    // bar.
    const QSize room = free.size() - (frame.height() > 0 ? frame : QSize(0, 32));
    // A 1200x900 window with room 1000x700 and a 400x300 size hint becomes 1000x700; the hint,
    // capped to the room, is the least size.
    window->resize(window->size().boundedTo(room).expandedTo(window->minimumSizeHint().boundedTo(room)));
    // The position is the frame's; centred with it.
    const QSize outer = window->size() + (frame.height() > 0 ? frame : QSize(0, 32));
    // With 1920 free pixels across and an outer width of 1000, the frame's left edge is free.x() +
    // 460.
    window->move(free.x() + (free.width() - outer.width()) / 2, free.y() + (free.height() - outer.height()) / 2);
}
