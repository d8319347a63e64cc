/*
 * Runs the command-line tool: run picks a command by its first argument, and each command method
 * parses its own options through Parse with a fresh QCommandLineParser. Each one returns the exit
 * status: 0 when done, 1 when refused or failed, 2 for a wrong command line, after printing usage.
 * All output goes through print, which writes the bytes of IPTCFileName::encode. Names and values
 * in plain output pass through Escaped, so each stays on its line. The cart and the volume list
 * are members shared by the commands; cart edits are staged on a table and then committed.
 */
#include "IPTCCommandLine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include "IPTCCardExport.h"
#include "IPTCCardImport.h"
#include "IPTCCart.h"
#include "IPTCCartPaths.h"
#include "IPTCCheckReport.h"
#include "IPTCFieldCatalogue.h"
#include "IPTCFileName.h"
#include "IPTCLanguage.h"
#include "IPTCMessages.h"
#include "IPTCPhotoCheck.h"
#include "IPTCPhotoWriter.h"
#include "IPTCPresetFile.h"
#include "IPTCPresetRules.h"
#include "IPTCReaderPool.h"
#include "IPTCStringConversion.h"
#include "IPTCTextRules.h"
#include "IPTCVolumeList.h"

namespace {

// Printed whole to the error stream on any wrong command line; it is syntax, so it is never
// translated.
const char kUsage[] = "Usage: tagwell-cli show [--json] FILE\n"
                      "       tagwell-cli save [--json INPUT] [--set ID=TEXT]... OUT\n"
                      "       tagwell-cli cart [--json]\n"
                      "       tagwell-cli cart put SLOT FILE\n"
                      "       tagwell-cli cart clear SLOT\n"
                      "       tagwell-cli volumes\n"
                      "       tagwell-cli export [--to-folder] DIR\n"
                      "       tagwell-cli card list [--json] VOLUME\n"
                      "       tagwell-cli card import [--replace] VOLUME\n"
                      "       tagwell-cli check [--json] [--jobs N] (PRESET | --slot N) PHOTO_OR_FOLDER...\n"
                      "       tagwell-cli apply [--dry-run] [--json] [--fields ID,...] [--lists replace|merge]\n"
                      "                         [--keep-date] [--jobs N] (PRESET | --slot N) PHOTO_OR_FOLDER...\n"
                      "       tagwell-cli --help | --version\n";

// QT_TRANSLATE_NOOP only marks the text for extraction; Help translates it with tr at run time, in
// the language installed at start.
const char kHelpIntro[] = QT_TRANSLATE_NOOP(
    "IPTCCommandLine", "Reads and writes Tagwell presets, with the rules of the Tagwell window.\n");
const char kHelpEnd[] = QT_TRANSLATE_NOOP("IPTCCommandLine",
                                          "Field IDs run from 2000 to 2049; 'tagwell-cli show --json' lists them all.\n"
                                          "Exit status: 0 done, 1 refused or failed, 2 a wrong command line.\n");

// Each command's usage (syntax, never translated) and its help lines.
struct CommandText {
    const char* command;
    const char* usage;
    const char* help;
};

// Help prints the sections in this order; run and CommandHelp find a command here by its exact
// name.
const CommandText kCommands[] = {
    {"show", "Usage: tagwell-cli show [--json] FILE\n",
     QT_TRANSLATE_NOOP("IPTCCommandLine",
                       "  show FILE          print the preset fields found in FILE (a preset, an XMP\n"
                       "                     file, a photo or a camera raw file), one 'label: value'\n"
                       "                     line per filled field\n"
                       "  show --json FILE   print all fifty fields as one JSON object keyed by field ID\n")},
    {"save", "Usage: tagwell-cli save [--json INPUT] [--set ID=TEXT]... OUT\n",
     QT_TRANSLATE_NOOP("IPTCCommandLine",
                       "  save OUT           write a preset to OUT (its extension becomes .xmp); the\n"
                       "                     fields come from --json INPUT (a JSON object keyed by\n"
                       "                     field ID, '-' for standard input) and from each\n"
                       "                     --set ID=TEXT, applied in order\n")},
    {"cart",
     "Usage: tagwell-cli cart [--json]\n       tagwell-cli cart put SLOT FILE\n       tagwell-cli cart clear SLOT\n",
     QT_TRANSLATE_NOOP("IPTCCommandLine",
                       "  cart               list the 20 cart slots: number, file name, time\n"
                       "  cart put SLOT FILE put a copy of the preset FILE into slot SLOT (1 to 20)\n"
                       "  cart clear SLOT    empty slot SLOT\n")},
    {"volumes", "Usage: tagwell-cli volumes\n",
     QT_TRANSLATE_NOOP("IPTCCommandLine",
                       "  volumes            the volumes an export may write to: name, tab, path\n")},
    {"export", "Usage: tagwell-cli export [--to-folder] DIR\n",
     QT_TRANSLATE_NOOP("IPTCCommandLine", "  export DIR         write the cart to the memory card mounted at DIR, as\n"
                                          "                     DIR/PRIVATE/VEXA/CAM_META/IPTC_nnn.xmp; DIR must be a\n"
                                          "                     card that 'volumes' lists, or any folder with\n"
                                          "                     --to-folder\n")},
    {"card", "Usage: tagwell-cli card list [--json] VOLUME\n       tagwell-cli card import [--replace] VOLUME\n",
     QT_TRANSLATE_NOOP("IPTCCommandLine",
                       "  card list VOLUME   the presets on the card: slot, tab, Preset Name, tab, file\n"
                       "  card import VOLUME put the card's IPTC_nnn.xmp into cart slot nnn; filled\n"
                       "                     slots are kept unless --replace is given\n")},
    {"check", "Usage: tagwell-cli check [--json] [--jobs N] (PRESET | --slot N) PHOTO_OR_FOLDER...\n",
     QT_TRANSLATE_NOOP("IPTCCommandLine",
                       "  check PRESET PHOTO compare every field the preset fills with what each photo\n"
                       "                     carries (Exif, XMP or IIM, as the Metadata Working\n"
                       "                     Group's rule picks); folders are searched; --slot N\n"
                       "                     takes the preset in cart slot N; photos are read N at a\n"
                       "                     time with --jobs N (default: one per core), each in a\n"
                       "                     reader process of its own\n")},
    {"apply",
     "Usage: tagwell-cli apply [--dry-run] [--json] [--fields ID,...] [--lists replace|merge]\n"
     "                         [--keep-date] [--jobs N] (PRESET | --slot N) PHOTO_OR_FOLDER...\n",
     QT_TRANSLATE_NOOP("IPTCCommandLine",
                       "  apply PRESET PHOTO write every field the preset fills (all but Preset Name,\n"
                       "                     or those of --fields) into each photo: XMP, the IIM\n"
                       "                     datasets with their digest, and Exif's description,\n"
                       "                     artist and copyright where the photo has them; camera\n"
                       "                     raw files get an XMP sidecar NAME.xmp instead; lists\n"
                       "                     replace the photo's (--lists merge adds to them);\n"
                       "                     each photo is written anew, verified and swapped in;\n"
                       "                     --dry-run says what would change and writes nothing;\n"
                       "                     --keep-date keeps the photos' modification times;\n"
                       "                     photos are written N at a time with --jobs N, each\n"
                       "                     in a helper process of its own\n")},
};

// The whole help after the usage: what Tagwell's command line does,
// command by command.
QString Help()
{
    // Layout: the intro, a blank line, each command's lines, a blank line, then the closing text.
    QString help = IPTCCommandLine::tr(kHelpIntro) + "\n";
    for (const CommandText& entry : kCommands)
        help += IPTCCommandLine::tr(entry.help);
    return help + "\n" + IPTCCommandLine::tr(kHelpEnd);
}

// Every name and value that Tagwell prints stays on its line and cannot
// forge another: a line break, a tab and a backslash become \n, \t and
// \\, other C0 and C1 controls and bytes that are not UTF-8 (held as
// U+DC80..U+DCFF by IPTCFileName) become \xNN.
QString Escaped(const QString& text)
{
    QString out;
    // Escapes only make the text longer, so the input size is a lower bound.
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A U+DC80..U+DCFF unit right after a high surrogate is the second half of a real pair and
        // is copied unchanged; only a lone one stands for a raw byte.
        const bool rawByte = c >= 0xDC80 && c <= 0xDCFF && !(i > 0 && text[i - 1].isHighSurrogate());
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || (c >= 0x80 && c <= 0x9F) || rawByte)
            out += QString::asprintf("\\x%02X", unsigned(rawByte ? c - 0xDC00 : c));
        else
            out += QChar(c);
    }
    return out;
}

// The usage and help lines of one command.
QString CommandHelp(const QString& command)
{
    for (const CommandText& entry : kCommands) {
        if (command == entry.command)
            return QString(entry.usage) + "\n" + IPTCCommandLine::tr(entry.help);
    }
    // Empty for a name that is not in kCommands.
    return QString();
}

// Options after the file names count too; "-name" is never a bundle of
// single-letter options.
bool Parse(QCommandLineParser& parser, const QStringList& arguments)
{
    // "-json" is read as "--json", not as the options -j -s -o -n.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // "show FILE --json" sets json just as "show --json FILE" does.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // The parser expects a program name first; it returns false on an unknown option or a missing
    // option value.
    return parser.parse(QStringList{"tagwell-cli"} + arguments);
}

// True when a flag or option was given more than once.
bool Repeated(const QCommandLineParser& parser, const QString& name)
{
    // optionNames holds one entry per occurrence, so "--json --json" counts 2.
    return parser.optionNames().count(name) > 1;
}

QString JsonString(const QString& text)
{
    // An array's compact form, without its brackets, is the string's.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // For example, a"b becomes ["a\"b"] in compact form, and dropping the first and last bytes
    // leaves "a\"b": quoted and escaped.
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString Label(int controlId)
{
    return QStringFromXpString(IPTCFieldCatalogue::GetLabelName(controlId));
}

// A field ID as written on the command line or in JSON: "2000" to "2049".
int FieldId(const QString& text)
{
    bool ok = false;
    const int id = text.toInt(&ok);
    // The number must read back exactly: "2000" gives 2000, but "02000" and "+2000" convert to
    // 2000, do not match QString::number and give -1, as does any number the catalogue does not
    // hold.
    return ok && QString::number(id) == text && IPTCFieldCatalogue::find(id) ? id : -1;
}

IPTCFieldTexts EmptyForm()
{
    IPTCFieldTexts texts;
    // Every form field is present with an empty text, so fields that the input leaves out are
    // written empty.
    for (const UIControlInfo* info : IPTCFieldCatalogue::controlsInFormOrder())
        texts[info->controlId] = QString();
    return texts;
}

bool ReadJsonInput(const QString& input, IPTCFieldTexts& texts, QString& error)
{
    QFile file;
    bool opened;
    if (input == "-") {
        // "-" reads standard input.
        opened = file.open(stdin, QIODevice::ReadOnly);
    } else {
        // By its bytes, so that any file name can be read.
        const int fd = ::open(IPTCFileName::encode(input).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat info;
        opened = fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                 file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        // Closed here only when it was opened but not handed to the QFile; a negative descriptor
        // needs nothing.
        if (!opened && fd >= 0)
            ::close(fd);
    }
    if (!opened) {
        error = IPTCResult::failure(IPTCResult::Code::CannotRead, QString(), input).message();
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Refused on a parse error and also on valid JSON whose top level is not an object, such as an
    // array.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        error = IPTCCommandLine::tr("%1: not a JSON object of field texts (%2)")
                    .arg(input, parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                             : IPTCCommandLine::tr("not an object"));
        return false;
    }
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const int id = FieldId(it.key());
        // The first key that is not a field ID refuses the whole input, and save then writes
        // nothing.
        if (id < 0) {
            error = IPTCCommandLine::tr("%1: '%2' is not a field ID (2000 to 2049)").arg(input, it.key());
            return false;
        }
        // Numbers, booleans, null, arrays and objects are all refused; only strings are field
        // texts.
        if (!it.value().isString()) {
            error = IPTCCommandLine::tr("%1: the value of %2 is not a text").arg(input, it.key());
            return false;
        }
        // Replaces the empty text that EmptyForm gave this field.
        texts[id] = it.value().toString();
    }
    return true;
}

} // namespace

// Both devices are held by reference, so they must outlive this object.
IPTCCommandLine::IPTCCommandLine(QIODevice& out, QIODevice& err) : m_out(out), m_err(err) { }

void IPTCCommandLine::print(QIODevice& device, const QString& text)
{
    // Encoded the same way as file names, so a name read from disk prints as the bytes it came
    // from.
    device.write(IPTCFileName::encode(text));
}

int IPTCCommandLine::usage()
{
    print(m_err, kUsage);
    // Exit status 2 means a wrong command line, as the help's closing text says.
    return 2;
}

int IPTCCommandLine::run(const QStringList& arguments)
{
    // No command at all counts as a wrong command line.
    if (arguments.isEmpty())
        return usage();
    const QString& command = arguments.first();
    const QStringList rest = arguments.mid(1);
    // The general help and the version are recognised only as the first argument.
    if (command == "--help" || command == "-h") {
        print(m_out, QString(kUsage) + "\n" + Help());
        return 0;
    }
    if (command == "--version") {
        print(m_out, QString("tagwell-cli %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    // "COMMAND --help", and "card list --help" for a command's actions.
    const bool help = !rest.isEmpty() && rest.size() <= 2 && (rest.last() == "--help" || rest.last() == "-h") &&
                      (rest.size() == 1 || !rest.first().startsWith('-'));
    // Matches "show --help" and also "card list --help", which prints the help of the whole
    // command "card". "show --json --help" does not match, because the first word starts with '-',
    // and an unknown command followed by --help falls through to usage.
    if (help) {
        for (const CommandText& entry : kCommands) {
            if (command == entry.command) {
                print(m_out, CommandHelp(command));
                return 0;
            }
        }
    }
    if (command == "show")
        return show(rest);
    if (command == "save")
        return save(rest);
    if (command == "cart")
        return cart(rest);
    if (command == "volumes")
        return volumes(rest);
    if (command == "export")
        return exportCard(rest);
    if (command == "card")
        return card(rest);
    if (command == "check")
        return check(rest);
    if (command == "apply")
        return apply(rest);
    // Any other first word is a wrong command line.
    return usage();
}

int IPTCCommandLine::show(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({"json", "All fifty fields as JSON."});
    // Exactly one file, and --json at most once.
    if (!Parse(parser, arguments) || Repeated(parser, "json") || parser.positionalArguments().size() != 1)
        return usage();
    const bool json = parser.isSet("json");
    const QString path = parser.positionalArguments().first();

    IPTCFieldTexts texts;
    // On failure, the result's text is the message and nothing is printed to standard output.
    const IPTCResult opened = IPTCPresetFile::openApart(path, texts);
    if (!opened.ok()) {
        print(m_err, opened.text() + "\n");
        return 1;
    }
    if (json) {
        QJsonObject object;
        // The JSON form holds every entry that openApart filled, empty ones included, keyed by the
        // ID as a string; JSON does its own escaping, so Escaped is not used.
        for (const auto& [controlId, text] : texts)
            object.insert(QString::number(controlId), text);
        print(m_out, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
        return 0;
    }
    // The plain form follows the form's order and skips empty fields; escaping keeps a multi-line
    // value on one line.
    for (const UIControlInfo* info : IPTCFieldCatalogue::controlsInFormOrder()) {
        const QString& text = texts.at(info->controlId);
        if (!text.isEmpty())
            print(m_out, QStringFromXpString(info->labelName) + ": " + Escaped(text) + "\n");
    }
    return 0;
}

int IPTCCommandLine::save(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({"json", "Field texts as a JSON object.", "INPUT"});
    parser.addOption({"set", "One field's text.", "ID=TEXT"});
    if (!Parse(parser, arguments) || Repeated(parser, "json") || parser.positionalArguments().size() != 1)
        return usage();
    const QString input = parser.value("json");
    const QString output = parser.positionalArguments().first();
    QList<QPair<int, QString>> sets;
    for (const QString& assignment : parser.values("set")) {
        const qsizetype equals = assignment.indexOf('=');
        // Split at the first '=', so the text may hold more: "2005=a=b" sets field 2005 to "a=b".
        // A word without '=' or with an ID that is not valid is refused before anything is read.
        const int id = equals < 0 ? -1 : FieldId(assignment.left(equals));
        if (id < 0) {
            print(m_err, tr("'%1' is not ID=TEXT with a field ID from 2000 to 2049").arg(assignment) + "\n");
            return usage();
        }
        sets.append({id, assignment.mid(equals + 1)});
    }

    // Order of precedence: empty form, then the JSON input, then each --set in command-line order,
    // so a later --set for the same ID wins.
    IPTCFieldTexts texts = EmptyForm();
    QString error;
    if (!input.isEmpty() && !ReadJsonInput(input, texts, error)) {
        print(m_err, error + "\n");
        return 1;
    }
    for (const auto& [id, text] : sets)
        texts[id] = text;
    for (auto& [controlId, text] : texts) {
        // Every field goes through the preset rules; the first refusal ends the command with
        // status 1 and nothing is written.
        const QString refusal = IPTCPresetRules::admit(controlId, text);
        if (!refusal.isEmpty()) {
            print(m_err, refusal + "\n");
            return 1;
        }
    }

    QString written;
    // The output name is made absolute first; save reports in written the path it actually wrote,
    // which is what is printed.
    const IPTCResult saved = IPTCPresetFile::save(texts, IPTCFileName::absolute(output), &written);
    if (!saved.ok()) {
        print(m_err, saved.text() + "\n");
        return 1;
    }
    print(m_out, written + "\n");
    return 0;
}

namespace {

// A slot number from 1 to 20, or 0.
int SlotNumber(const QString& text)
{
    bool ok = false;
    const int slot = text.toInt(&ok);
    // Anything that is not a number in 1..kSlotCount, including text such as "3x", gives 0.
    return ok && slot >= 1 && slot <= IPTCCartPaths::kSlotCount ? slot : 0;
}

} // namespace

int IPTCCommandLine::cart(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({"json", "The slots as JSON."});
    if (!Parse(parser, arguments) || Repeated(parser, "json"))
        return usage();
    const QStringList words = parser.positionalArguments();
    IPTCCartTable rows;
    // The current cart fills the table; both the listing and the staged edits start from it.
    m_cart.createExportTableSource(rows);
    if (words.isEmpty()) {
        if (!parser.isSet("json")) {
            // One line per slot: the number, then the escaped file name and the time when each is
            // present.
            for (const IPTCCartRow& row : rows)
                print(m_out, row.number + (row.fileName.isEmpty() ? "" : " " + Escaped(row.fileName)) +
                                 (row.timeStamp.isEmpty() ? "" : "  " + row.timeStamp) + "\n");
            return 0;
        }
        QJsonArray array;
        for (const IPTCCartRow& row : rows)
            array.append(QJsonObject{
                {"number", row.number.chopped(1).toInt()}, {"fileName", row.fileName}, {"timeStamp", row.timeStamp}});
        print(m_out, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)));
        return 0;
    }

    const QString& action = words.first();
    const int slot = words.size() >= 2 ? SlotNumber(words[1]) : 0;
    QString path;
    // --json goes only with the listing, not with put or clear.
    if (parser.isSet("json"))
        return usage();
    // put needs exactly SLOT FILE with a valid slot; the table counts from zero, so slot 1 is row
    // 0.
    if (action == "put" && words.size() == 3 && slot) {
        // The commit checks that it is a preset that loads.
        path = IPTCFileName::absolute(words[2]);
        IPTCCart::stageCopy(rows, slot - 1, path);
    } else if (action == "clear" && words.size() == 2 && slot) {
        IPTCCart::stageRemoval(rows, slot - 1);
    } else {
        return usage();
    }
    // path stays empty for clear; for put, it names the source file that the commit copies.
    const IPTCResult result = m_cart.commit(rows, path);
    if (!result.ok()) {
        print(m_err, result.text() + "\n");
        return 1;
    }
    return 0;
}

int IPTCCommandLine::volumes(const QStringList& arguments)
{
    QCommandLineParser parser;
    // No words are taken, and any option fails Parse as unknown.
    if (!Parse(parser, arguments) || !parser.positionalArguments().isEmpty())
        return usage();
    // One line per mounted volume: its name from its bytes, a tab, and its mount path.
    for (const auto& [name, path] : m_volumes.mounted())
        print(m_out, IPTCFileName::decode(name) + "\t" + path + "\n");
    return 0;
}

int IPTCCommandLine::exportCard(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({"to-folder", "Export into an ordinary folder, not a memory card."});
    if (!Parse(parser, arguments) || Repeated(parser, "to-folder") || parser.positionalArguments().size() != 1)
        return usage();
    const QString given = parser.positionalArguments().first();
    const QString volume = IPTCFileName::absolute(given);
    struct stat info;
    // stat follows symbolic links, so a link to a folder passes as that folder.
    if (stat(IPTCFileName::encode(volume).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        print(m_err, tr("%1 is not a folder").arg(Escaped(given)) + "\n");
        return 1;
    }
    // The same cards the volume window offers, unless an ordinary folder
    // is asked for by name.
    const bool toFolder = parser.isSet("to-folder");
    if (!toFolder) {
        bool isCard = false;
        for (const auto& [name, path] : m_volumes.mounted()) {
            struct stat card;
            // Matched by device and inode, so "/media/card/" or a link to the card's top folder
            // counts as the card, while a folder inside the card does not.
            if (stat(IPTCFileName::encode(path).constData(), &card) == 0 && card.st_dev == info.st_dev &&
                card.st_ino == info.st_ino)
                isCard = true;
        }
        if (!isCard) {
            print(m_err, tr("%1 is not a memory card: it is not the top folder of removable media that "
                            "'tagwell-cli volumes' lists. To export into an ordinary folder, use "
                            "'tagwell-cli export --to-folder %1'.")
                                 .arg(Escaped(given)) +
                             "\n");
            return 1;
        }
    }
    const IPTCResult result = IPTCCardExport::exportTo(m_cart, volume);
    QString text = Escaped(result.text());
    // The note is added only on success, so a folder export is never mistaken for a card export.
    if (result.ok() && toFolder)
        text += " " + tr("(Into an ordinary folder, not a memory card.)");
    // Success goes to standard output with status 0; failure goes to the error stream with status
    // 1.
    print(result.ok() ? m_out : m_err, text + "\n");
    return result.ok() ? 0 : 1;
}

int IPTCCommandLine::card(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({"json", "The card's presets as JSON."});
    parser.addOption({"replace", "Replace presets in filled slots."});
    // Exactly two words, the action and the volume.
    if (!Parse(parser, arguments) || parser.positionalArguments().size() != 2)
        return usage();
    const QString action = parser.positionalArguments().first();
    const QString volume = IPTCFileName::absolute(parser.positionalArguments().at(1));
    // "list --replace" falls through to the check below, which refuses it as usage, since the
    // action is not import.
    if (action == "list" && !parser.isSet("replace")) {
        QString cause;
        const QList<IPTCCardImport::CardPreset> presets = IPTCCardImport::list(volume, nullptr, &cause);
        // A non-empty cause means the card could not be read at all, as opposed to presets that
        // are simply missing.
        if (!cause.isEmpty()) {
            print(m_err, tr("Unable to read the card.") + " " + Escaped(cause) + "\n");
            return 1;
        }
        if (parser.isSet("json")) {
            QJsonArray array;
            for (const IPTCCardImport::CardPreset& preset : presets)
                array.append(QJsonObject{{"slot", preset.slot},
                                         {"file", preset.file},
                                         {"presetName", preset.presetName},
                                         {"valid", preset.valid}});
            print(m_out, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)));
            return 0;
        }
        for (const IPTCCardImport::CardPreset& preset : presets)
            print(m_out, QString::asprintf("%02d\t", preset.slot) + Escaped(preset.presetName) + "\t" +
                             Escaped(preset.file) + "\n");
        return 0;
    }
    // import takes --replace but never --json.
    if (action != "import" || parser.isSet("json"))
        return usage();
    const IPTCCardImport::Report report = IPTCCardImport::importCard(m_cart, volume, parser.isSet("replace"));
    if (!report.result.ok()) {
        print(m_err, Escaped(report.result.text()) + "\n");
        return 1;
    }
    for (const IPTCCardImport::Step& step : report.steps) {
        const QString slot = QString::asprintf("%02d", step.preset.slot);
        // One line per step: Fill and Replace print "imported" with the slot file, Keep prints
        // "kept", and Skip prints "skipped" with its cause.
        switch (step.plan) {
        case IPTCCardImport::Plan::Fill:
        case IPTCCardImport::Plan::Replace:
            print(m_out, QString("imported\t%1\t%2\n").arg(slot, Escaped(step.slotFile)));
            break;
        case IPTCCardImport::Plan::Keep:
            print(m_out, QString("kept\t%1\t%2 (slot already filled; --replace replaces it)\n")
                             .arg(slot, Escaped(step.preset.file)));
            break;
        case IPTCCardImport::Plan::Skip:
            print(m_out,
                  QString("skipped\t%1\t%2 (%3)\n").arg(slot, Escaped(step.preset.file), Escaped(step.preset.cause)));
            break;
        }
    }
    // Names on the card that map to no slot are listed last, with "--" in the slot column.
    for (const QString& name : report.ignored)
        print(m_out, QString("ignored\t--\t%1\n").arg(Escaped(name)));
    // The status comes from the report: 0 only when the import is complete.
    return report.complete() ? 0 : 1;
}

int IPTCCommandLine::check(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({"json", "The results as JSON."});
    parser.addOption({"slot", "The preset in cart slot N.", "N"});
    parser.addOption({"jobs", "Photos read at once.", "N"});
    if (!Parse(parser, arguments) || Repeated(parser, "slot") || Repeated(parser, "jobs"))
        return usage();
    QStringList words = parser.positionalArguments();
    QString presetPath;
    int code = 0;
    // presetPath takes the preset from --slot or from the first word; on failure, code holds the
    // status to return.
    if (!this->presetPath(parser, words, presetPath, code))
        return code;
    const bool json = parser.isSet("json");
    IPTCReaderPool::Options readers;
    if (parser.isSet("jobs")) {
        bool number = false;
        readers.jobs = parser.value("jobs").toInt(&number);
        // --jobs must be a whole number from 1 to 256; without it, the readers' default count is
        // used.
        if (!number || readers.jobs < 1 || readers.jobs > 256)
            return usage();
    }
    IPTCFieldTexts preset;
    const IPTCResult opened = IPTCPresetFile::openApart(presetPath, preset);
    if (!opened.ok()) {
        print(m_err, opened.text() + "\n");
        return 1;
    }
    bool first = true;
    // The JSON is written in pieces: this header first, then each photo's object as it arrives,
    // then the closing brackets, so the document is whole only once the run ends.
    if (json)
        print(m_out, "{\"preset\": " + JsonString(presetPath) + ",\n \"photos\": [");
    // Each verdict is printed as it arrives, in the photos' order, and
    // then forgotten: memory stays flat however many photos there are.
    QStringList withoutPhotos;
    // Folders are expanded into their photos; folders holding none are returned apart and reported
    // on the error stream.
    const QStringList photos = IPTCPhotoCheck::photosIn(words, &withoutPhotos);
    for (const QString& folder : withoutPhotos)
        print(m_err, tr("No photos in %1.").arg(Escaped(folder)) + "\n");
    // A folder without photos makes the status 1 even when every photo found is OK.
    bool allOk = withoutPhotos.isEmpty();
    qsizetype checked = 0, differing = 0, unreadable = 0;
    IPTCPhotoCheck::checkPhotos(preset, photos, readers, [&](const IPTCPhotoCheck::PhotoResult& result) {
        allOk = allOk && result.status == IPTCPhotoCheck::PhotoStatus::Ok;
        ++checked;
        // The comparison gives 0 or 1, so each counter grows only for its own status.
        differing += result.status == IPTCPhotoCheck::PhotoStatus::Differs;
        unreadable += result.status == IPTCPhotoCheck::PhotoStatus::Unreadable;
        if (json) {
            // first decides the separator: no comma before the first object, a comma before each
            // later one.
            print(m_out, (first ? "\n  " : ",\n  ") + IPTCCheckReport::jsonPhoto(result));
            first = false;
            return;
        }
        if (result.status == IPTCPhotoCheck::PhotoStatus::Unreadable) {
            print(m_out,
                  Escaped(result.path) + ": " +
                      Escaped(IPTCResult::failure(IPTCResult::Code::CannotRead, result.cause, result.path).text()) +
                      "\n");
            return;
        }
        // A header line such as "a.jpg: 2 of 7 fields differ", or "a.jpg: OK".
        print(m_out,
              Escaped(result.path) + ": " +
                  (result.differing ? QString("%1 of %2 fields differ").arg(result.differing).arg(result.compared)
                                    : QString("OK")) +
                  "\n");
        // Then one indented line for each field that is not the same, naming where the photo's
        // value came from and any other source's value.
        for (const IPTCPhotoCheck::FieldResult& field : result.fields) {
            if (field.status == IPTCPhotoCheck::FieldStatus::Same)
                continue;
            QString line = "    " + Label(field.id) + ": " + IPTCPhotoCheck::text(field.status) + ": preset \"" +
                           Escaped(field.preset) + "\"";
            if (field.status == IPTCPhotoCheck::FieldStatus::Differs)
                line += ", photo \"" + Escaped(field.photo) + "\" (" + field.source + ")";
            if (!field.otherSource.isEmpty())
                line += ", " + field.otherSource + " \"" + Escaped(field.other) + "\"";
            print(m_out, line + "\n");
        }
    });
    if (json) {
        // Closes the photo array and the object opened before the run.
        print(m_out, "\n ]\n}\n");
    } else if (checked > 0) {
        // The tally after the photos' lines, apart from them.
        const QLocale locale = IPTCLanguage::textLocale();
        // "3 of 1,000 photos differ": the verb agrees with the differing
        // photos, the noun with all of them.
        const QString allPhotos = tr("%Ln photo(s)", nullptr, int(checked));
        // For example, 3 differing out of 1,000 with 2 unreadable gives "3 of 1,000 photos differ;
        // 2 unreadable." The numbers use the text locale. The tally goes to the error stream, so
        // standard output holds only the photo lines.
        const QString tally =
            unreadable > 0
                ? tr("%1 of %2 differ(s); %3 unreadable.", nullptr, int(differing))
                      .arg(locale.toString(differing), allPhotos, locale.toString(unreadable))
                : tr("%1 of %2 differ(s).", nullptr, int(differing)).arg(locale.toString(differing), allPhotos);
        print(m_err, tally + "\n");
    }
    // Status 1 when any photo was not OK or any folder had no photos.
    return allOk ? 0 : 1;
}

bool IPTCCommandLine::presetPath(const QCommandLineParser& parser, QStringList& words, QString& path, int& code)
{
    // With --slot, every word is a photo.
    if (parser.isSet("slot")) {
        const int slot = SlotNumber(parser.value("slot"));
        if (!slot) {
            code = usage();
            return false;
        }
        const QStringList entries = IPTCCart::slotEntries(m_cart.slotFolder(slot));
        // Exactly one entry must be in the slot folder; an empty slot is refused with status 1, as
        // is a slot with several entries.
        if (entries.size() != 1) {
            print(m_err, tr("Cart slot %1 holds no preset.").arg(slot) + "\n");
            code = 1;
            return false;
        }
        path = m_cart.slotFolder(slot) + entries.first();
    } else {
        if (words.isEmpty()) {
            code = usage();
            return false;
        }
        // Without --slot, the first word is the preset and the rest are photos.
        path = words.takeFirst();
    }
    // At least one photo word must remain; otherwise it is a usage error with status 2.
    if (words.isEmpty()) {
        code = usage();
        return false;
    }
    return true;
}

int IPTCCommandLine::apply(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({"json", "The results as JSON."});
    parser.addOption({"slot", "The preset in cart slot N.", "N"});
    parser.addOption({"dry-run", "Say what would change; write nothing."});
    parser.addOption({"fields", "Only these fields.", "ID,..."});
    parser.addOption({"lists", "replace or merge.", "MODE"});
    parser.addOption({"keep-date", "Keep the photos' modification times."});
    parser.addOption({"jobs", "Photos written at once.", "N"});
    if (!Parse(parser, arguments))
        return usage();
    // Each option may appear at most once; a repeat is a usage error.
    for (const char* option : {"json", "slot", "dry-run", "fields", "lists", "keep-date", "jobs"}) {
        if (Repeated(parser, option))
            return usage();
    }
    QStringList words = parser.positionalArguments();
    QString presetFile;
    int code = 0;
    if (!presetPath(parser, words, presetFile, code))
        return code;
    IPTCPhotoWriter::Request request;
    request.dryRun = parser.isSet("dry-run");
    request.keepDate = parser.isSet("keep-date");
    if (parser.isSet("lists")) {
        const QString mode = parser.value("lists");
        if (mode != "replace" && mode != "merge")
            return usage();
        // Without --lists, the request keeps its own default mode.
        request.lists = mode == "merge" ? IPTCPhotoWriter::Lists::Merge : IPTCPhotoWriter::Lists::Replace;
    }
    // The writers start from their own default options, which --jobs may override below.
    IPTCReaderPool::Options writers = IPTCReaderPool::writerOptions();
    if (parser.isSet("jobs")) {
        bool number = false;
        writers.jobs = parser.value("jobs").toInt(&number);
        if (!number || writers.jobs < 1 || writers.jobs > 256)
            return usage();
    }
    QList<int> only;
    if (parser.isSet("fields")) {
        for (const QString& word : parser.value("fields").split(',')) {
            // Each ID is trimmed, so "2000, 2001" works; an empty item such as a trailing comma
            // fails FieldId, and Preset Name is refused because apply never writes it.
            const int id = FieldId(word.trimmed());
            if (id < 0 || id == IPTCFieldId::kPresetName)
                return usage();
            only << id;
        }
    }
    const IPTCResult opened = IPTCPresetFile::openApart(presetFile, request.preset);
    if (!opened.ok()) {
        print(m_err, opened.text() + "\n");
        return 1;
    }
    // nullptr means every field the preset fills; with --fields, only the listed fields among
    // those.
    request.fields = IPTCPhotoWriter::appliedFields(request.preset, parser.isSet("fields") ? &only : nullptr);
    const bool json = parser.isSet("json");
    QStringList withoutPhotos;
    const QStringList photos = IPTCPhotoCheck::photosIn(words, &withoutPhotos);
    for (const QString& folder : withoutPhotos)
        print(m_err, tr("No photos in %1.").arg(Escaped(folder)) + "\n");
    // Unlike check, at least one photo is needed for status 0.
    bool allCarry = withoutPhotos.isEmpty() && !photos.isEmpty();
    QJsonArray results;
    qsizetype updated = 0, skipped = 0;
    IPTCReaderPool pool(writers);
    pool.apply(photos, request, [&](qsizetype, const IPTCPhotoWriter::Outcome& outcome) {
        const QString& photo = outcome.path;
        // A single skipped photo makes the whole run fail.
        allCarry = allCarry && outcome.status != IPTCPhotoWriter::Status::Skipped;
        updated += outcome.status == IPTCPhotoWriter::Status::Updated;
        skipped += outcome.status == IPTCPhotoWriter::Status::Skipped;
        const QString status = outcome.status == IPTCPhotoWriter::Status::Updated     ? QString("updated")
                               : outcome.status == IPTCPhotoWriter::Status::Unchanged ? QString("unchanged")
                                                                                      : QString("skipped");
        // In JSON, the entries are collected and printed as one document after every outcome has
        // arrived.
        if (json) {
            QJsonArray fields;
            for (const IPTCPhotoWriter::Change& change : outcome.changes) {
                fields.append(QJsonObject{{"id", change.id},
                                          {"field", Label(change.id)},
                                          {"before", QJsonArray::fromStringList(change.before)},
                                          {"after", QJsonArray::fromStringList(change.after)}});
            }
            QJsonObject entry{{"path", photo}, {"status", status}, {"fields", fields}};
            // written is added when the file written is not the photo itself, as with a raw file's
            // sidecar.
            if (outcome.status != IPTCPhotoWriter::Status::Skipped && outcome.written != photo)
                entry.insert("written", outcome.written);
            if (!outcome.cause.isEmpty())
                entry.insert("cause", outcome.cause);
            results.append(entry);
            return;
        }
        // Plain lines for scripts, as the check prints them: the verdict in
        // English; a dry run says what would be.
        QString line = Escaped(photo) + ": " +
                       (outcome.status == IPTCPhotoWriter::Status::Updated && request.dryRun ? "would be updated"
                                                                                             : status);
        // A skipped photo shows its cause; an updated one shows the other file written, if any.
        if (outcome.status == IPTCPhotoWriter::Status::Skipped)
            line += " (" + Escaped(outcome.cause) + ")";
        else if (outcome.status == IPTCPhotoWriter::Status::Updated && outcome.written != photo)
            line += " (" + Escaped(outcome.written) + ")";
        print(m_out, line + "\n");
        // A dry run also lists each change, with list values joined by ", ".
        if (request.dryRun) {
            for (const IPTCPhotoWriter::Change& change : outcome.changes) {
                print(m_out, "    " + Label(change.id) + ": \"" + Escaped(change.before.join(", ")) + "\" -> \"" +
                                 Escaped(change.after.join(", ")) + "\"\n");
            }
        }
    });
    if (json) {
        const QJsonObject document{{"preset", presetFile}, {"dryRun", request.dryRun}, {"photos", results}};
        print(m_out, QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented)));
    } else if (!photos.isEmpty()) {
        const QLocale locale = IPTCLanguage::textLocale();
        const QString allPhotos = tr("%Ln photo(s)", nullptr, int(photos.size()));
        // For example, with 4 of 10 updated and 1 skipped: "4 of 10 photos updated; 1 skipped.",
        // on the error stream.
        const QString tally = request.dryRun ? tr("%1 of %2 would be updated; %3 skipped.", nullptr, int(updated))
                                                   .arg(locale.toString(updated), allPhotos, locale.toString(skipped))
                                             : tr("%1 of %2 updated; %3 skipped.", nullptr, int(updated))
                                                   .arg(locale.toString(updated), allPhotos, locale.toString(skipped));
        print(m_err, tally + "\n");
    }
    // Status 0 only with at least one photo, no folder without photos and no photo skipped.
    return allCarry ? 0 : 1;
}
