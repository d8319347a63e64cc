/*
 * Checks that the program's language follows the environment and the installed translation, both
 * in the command-line tool and in the window. RunCli starts the real command-line binary with only
 * the chosen locale variables, and the data-driven test compares its help text against German or
 * English. The window tests install a translation with IPTCLanguage::install, build an AppHarness
 * and read menus, field labels and alerts. RepeatedMnemonic pulls the ampersand shortcut letter
 * out of each text so every shipped language can be checked for clashing letters. cleanup
 * reinstalls English after every test so one language never leaks into the next.
 */
#include <QtTest>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>

#include "AppHarness.h"
#include "IPTCCart.h"
#include "IPTCCheckPhotosWindowController.h"
#include "IPTCFieldId.h"
#include "IPTCLanguage.h"

namespace {

// Folder of compiled translations inside the build tree; every install call and cleanup read from
// it, so these tests need a built tree.
const QString kTranslations = TAGWELL_BUILD_ROOT "/share/tagwell/translations";

// Outcome of one command-line run: exitCode stays -1 unless the process ended normally, stdout is
// kept as raw bytes so two runs can be compared byte for byte, and stderr is decoded as UTF-8 for
// text comparisons.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// The real program, with only these language variables set.
Run RunCli(const QStringList& arguments, const QMap<QString, QString>& language)
{
    // All four locale variables are removed first so the caller's own shell cannot pick the
    // language; otherwise a LANG=de_DE.UTF-8 in the test runner's environment would turn the
    // "nothing set" row German.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(variable);
    // Only the variables the row asks for are added back, over the cleaned copy of the system
    // environment.
    for (auto it = language.begin(); it != language.end(); ++it)
        environment.insert(it.key(), it.value());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(TAGWELL_CLI, arguments);
    // Blocks for at most 60 seconds so a hung tool cannot stall the whole suite.
    process.waitForFinished(60000);
    Run run;
    // A crash reports -1, which never matches the expected exit code of 0.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The shortcut letters of a set of texts, and the first that repeats.
QString RepeatedMnemonic(const QStringList& texts)
{
    QSet<QChar> letters;
    for (const QString& text : texts) {
        // Finds the first ampersand that is not immediately followed by another ampersand; for
        // "&Datei" it matches at 0, so the shortcut letter is 'D'.
        const qsizetype at = text.indexOf(QRegularExpression("&(?!&)"));
        // A text with no ampersand, or one ending in an ampersand, has no shortcut letter and is
        // skipped.
        if (at < 0 || at + 1 >= text.size())
            continue;
        // Lowercased so that "&Datei" and "&drucken" count as the same letter 'd'.
        const QChar letter = text[at + 1].toLower();
        // The text that reuses a letter is returned so the caller can print it; an empty result
        // means every letter was distinct.
        if (letters.contains(letter))
            return text;
        letters.insert(letter);
    }
    return QString();
}

} // namespace

class IPTCLanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and puts English back into qApp, so the window tests that
    // follow start from the same language as the command-line defaults.
    void cleanup() { IPTCLanguage::install(*qApp, {"en"}, kTranslations); }

    // The first preferred language with a translation wins: LANGUAGE's
    // list, then the locale in force (LC_ALL over LC_MESSAGES over LANG);
    // "C" and languages without a translation give English.
    void theLanguageFollowsTheEnvironment_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("firstLine");
        const QString german = "Liest und schreibt Tagwell-Vorgaben nach den Regeln des Tagwell-Fensters.";
        const QString english = "Reads and writes Tagwell presets, with the rules of the Tagwell window.";
        QTest::newRow("LANGUAGE") << QStringList{"LANGUAGE", "de"} << german;
        QTest::newRow("LANG") << QStringList{"LANG", "de_DE.UTF-8"} << german;
        // LANGUAGE=C wins over a German LANG, so the help text stays English.
        QTest::newRow("LANGUAGE=C") << QStringList{"LANGUAGE", "C", "LANG", "de_DE.UTF-8"} << english;
        QTest::newRow("no translation") << QStringList{"LANG", "pt_BR.UTF-8"} << english;
        // pt_BR and pt have no translation, so the search moves on through the list to de_AT and
        // lands on German.
        QTest::newRow("the next in the list") << QStringList{"LANGUAGE", "pt_BR:pt:de_AT"} << german;
        // C.UTF-8 in LC_ALL overrides the German LANG and gives English.
        QTest::newRow("LC_ALL over LANG") << QStringList{"LC_ALL", "C.UTF-8", "LANG", "de_DE.UTF-8"} << english;
        // LC_MESSAGES de_CH beats LANG en_GB, so German is chosen even though English is also
        // asked for.
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LC_MESSAGES", "de_CH.UTF-8", "LANG", "en_GB.UTF-8"} << german;
        QTest::newRow("nothing set") << QStringList{} << english;
    }

    void theLanguageFollowsTheEnvironment()
    {
        QFETCH(QStringList, variables);
        QFETCH(QString, firstLine);
        QMap<QString, QString> language;
        // The row's flat list is read as name/value pairs; an odd trailing name is ignored and an
        // empty list gives an empty map, which is the "nothing set" case.
        for (qsizetype i = 0; i + 1 < variables.size(); i += 2)
            language.insert(variables[i], variables[i + 1]);
        const Run run = RunCli({"--help"}, language);
        QCOMPARE(run.exitCode, 0);
        // The translated description is looked up as a whole line, so it may appear anywhere in
        // the help text.
        const QStringList lines = QString::fromUtf8(run.out).split('\n');
        QVERIFY(lines.contains(firstLine));
        // Syntax stays as it is typed.
        QVERIFY(run.out.startsWith("Usage: tagwell-cli show [--json] FILE\n"));
    }

    // What scripts read never changes with the language; the messages for
    // the user do.
    void machineOutputStaysTheSame()
    {
        QTemporaryDir dir;
        const QString preset = dir.path() + "/Preset.xmp";
        // The preset is written once with no locale variables; each command below then reads that
        // same file in both languages.
        QCOMPARE(RunCli({"save", "--set", "2000=Zürich", "--set", "2016=Basel", preset}, {}).exitCode, 0);
        const QString photo = TAGWELL_TEST_DATA "/blank.jpg";
        for (const QStringList& command :
             {QStringList{"show", "--json", preset}, QStringList{"show", preset}, QStringList{"check", preset, photo},
              QStringList{"check", "--json", preset, photo}}) {
            // The same command is run in English and in German, and its exit code and stdout must
            // match exactly.
            const Run english = RunCli(command, {{"LANGUAGE", "C"}});
            const Run german = RunCli(command, {{"LANGUAGE", "de"}});
            QCOMPARE(german.exitCode, english.exitCode);
            QCOMPARE(german.out, english.out);
            // For a plain check, the one-line summary on stderr is the only part that is expected
            // to differ: English in one run, German in the other. The stderr of the JSON forms is
            // not compared.
            if (command.first() == "check" && command[1] != "--json") {
                QCOMPARE(english.err, QString("1 of 1 photo differs.\n"));
                QCOMPARE(german.err, QString("1 von 1 Foto weicht ab.\n"));
            }
        }
    }

    // The window in German: menus, a field's label and tooltip, an alert.
    void theWindowInGerman()
    {
        // install returns the language it settled on: "de-DE" resolves to the "de" translation.
        QCOMPARE(IPTCLanguage::install(*qApp, {"de-DE", "en"}, kTranslations), QString("de"));
        AppHarness app;
        QStringList menus;
        for (QAction* menu : app.window()->menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus, (QStringList{"&Datei", "&Hilfe"}));
        QCOMPARE(app.field(IPTCFieldId::kCity)->textField()->accessibleName(), QString("Stadt"));
        app.line(IPTCFieldId::kCity)->setFocus();
        QTest::keyClicks(app.line(IPTCFieldId::kCity), "Basel");
        // The Cancel answer is queued before Clear is clicked, so the alert returns at once while
        // its German text is still recorded.
        IPTCAlert::queueAnswer(IPTCAlert::Button::Cancel);
        app.footer()->clearButton()->click();
        QCOMPARE(IPTCAlert::takeShownMessages(),
                 QStringList{"Ihre Änderungen werden verworfen. Möchten Sie fortfahren?"});
        // Qt's own texts follow.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
    }

    // In every shipped language, each menu and the Check Photos window keep
    // one shortcut per letter.
    void everyLanguageKeepsItsShortcutsApart_data()
    {
        QTest::addColumn<QString>("language");
        // Each shipped language becomes a row of its own.
        for (const char* language : {"de", "fr", "es", "it", "ja"})
            QTest::newRow(language) << QString(language);
    }

    void everyLanguageKeepsItsShortcutsApart()
    {
        QFETCH(QString, language);
        // install must return exactly the requested code, so a missing translation fails here
        // rather than quietly testing English again.
        QCOMPARE(IPTCLanguage::install(*qApp, {language}, kTranslations), language);
        AppHarness app;
        QStringList bar;
        // The items of each menu are checked separately, because shortcut letters only need to
        // differ within one menu; the menu titles are then checked together as one set.
        for (QAction* menu : app.window()->menuBar()->actions()) {
            bar << menu->text();
            QStringList items;
            for (QAction* action : menu->menu()->actions())
                items << action->text();
            // RepeatedMnemonic is called a second time only to print the clashing text when the
            // check fails.
            QVERIFY2(RepeatedMnemonic(items).isEmpty(), qPrintable(RepeatedMnemonic(items)));
        }
        QVERIFY2(RepeatedMnemonic(bar).isEmpty(), qPrintable(RepeatedMnemonic(bar)));
        QTemporaryDir home;
        // The Check Photos window is built on a cart inside a throwaway home folder. Its buttons
        // and labels are gathered together because labels can carry shortcuts too.
        IPTCCheckPhotosWindowController check(IPTCCart(home.path() + "/cart/"), {});
        QStringList texts;
        for (QAbstractButton* button : check.findChildren<QAbstractButton*>())
            texts << button->text();
        for (QLabel* label : check.findChildren<QLabel*>())
            texts << label->text();
        QVERIFY2(RepeatedMnemonic(texts).isEmpty(), qPrintable(RepeatedMnemonic(texts)));
    }
};

// QTEST_MAIN creates the application object that install and AppHarness act on.
QTEST_MAIN(IPTCLanguageTest)
#include "IPTCLanguageTest.moc"
