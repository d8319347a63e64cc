/*
 * Drives the application shell through an AppHarness: opening preset files handed to it, the
 * launch channel that passes a second launch's paths to a running instance over a socket in a
 * private folder, the update check against a LocalHttpServer, the help and licence windows,
 * keyboard focus, menu mnemonics, the About window, hex colour parsing and supported file types.
 * init gives each test a fresh temporary directory and harness. cleanup destroys the harness,
 * requires that every queued IPTCAlert answer was used, and clears recorded messages. Message
 * boxes are answered by queueing an answer before the call that shows them. Modal windows are
 * inspected and closed by zero-delay single-shot timers, which fire once the window's own event
 * loop runs.
 */
#include <QtTest>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTextBrowser>

#include "AppDelegate.h"
#include "AppHarness.h"
#include "IPTCAboutWindowController.h"
#include "IPTCCommonUtility.h"
#include "IPTCFieldId.h"
#include "IPTCFileName.h"
#include "IPTCLaunchChannel.h"
#include "IPTCLicenseWindowController.h"
#include "IPTCMessages.h"

#include "LocalHttpServer.h"
#include <sys/stat.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QThread>

// Records the addresses that the application asks the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    // Addresses in the order the handler received them.
    QList<QUrl> opened;

public slots:
    // QDesktopServices::setUrlHandler looks this slot up by its name "open", so renaming it breaks
    // updatesAreAnnouncedByA200.
    void open(const QUrl& url) { opened << url; }
};

// Every test works on the harness in app, and each test's files go into dir.
class IPTCAppShellTest : public QObject {
    Q_OBJECT

    // Starts a fresh application whose Version.plist names this address.
    void startWithUpdateAddress(const QString& address)
    {
        // Destroys the harness from init before a new one is built to read this plist.
        app.reset();
        const QString resources = dir->filePath("resources");
        QDir().mkpath(resources);
        QFile plist(resources + "/Version.plist");
        QVERIFY(plist.open(QIODevice::WriteOnly));
        // The address is spliced into the XML as raw UTF-8 with no escaping, so it must not
        // contain characters such as & or <.
        plist.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                    "<key>CFBundleShortVersionString</key><string>9.8.7</string>"
                    "<key>NewVersionURL</key><string>" +
                    address.toUtf8() + "</string></dict></plist>\n");
        plist.close();
        // Set only while the harness is constructed, then removed, so later harnesses use the
        // default resources.
        qputenv("TAGWELL_RESOURCE_DIR", resources.toUtf8());
        app = std::make_unique<AppHarness>();
        qunsetenv("TAGWELL_RESOURCE_DIR");
    }

    std::unique_ptr<AppHarness> app;
    std::unique_ptr<QTemporaryDir> dir;

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        app = std::make_unique<AppHarness>();
    }

    void cleanup()
    {
        app.reset();
        // A leftover answer means a test expected a message box that never appeared.
        QCOMPARE(IPTCAlert::pendingAnswers(), 0);
        // Discards this test's messages so the next test starts with none recorded.
        IPTCAlert::takeShownMessages();
    }

    // Only all-lower or all-upper ".xmp" is accepted, so "Preset.Xmp" is refused. A folder with
    // that suffix, a path that does not exist, another type and an empty path are also refused.
    void handedOverFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opened");
        QTest::newRow("xmp") << "Preset.xmp" << true;
        QTest::newRow("XMP") << "Preset.XMP" << true;
        QTest::newRow("Xmp") << "Preset.Xmp" << false;
        QTest::newRow("folder") << "folder.xmp" << false;
        QTest::newRow("missing") << "missing.xmp" << false;
        QTest::newRow("photo") << "photo.jpg" << false;
        QTest::newRow("empty path") << "" << false;
    }

    void handedOverFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, opened);
        QString path;
        // Builds the path for each row: a real folder, a written preset, a path with no file
        // behind it, or an empty string that stays empty.
        if (name == "folder.xmp") {
            QDir(dir->path()).mkdir(name);
            path = dir->filePath(name);
        } else if (name != "missing.xmp" && !name.isEmpty()) {
            path = WriteTextFile(*dir, name, PresetDocument("Handed over"));
        } else if (!name.isEmpty()) {
            path = dir->filePath(name);
        }
        // A preset asks before it replaces the form; a file of another
        // name is explained in the window, as at the terminal.
        const bool explained = name == "Preset.Xmp" || name == "photo.jpg";
        // An accepted preset asks for confirmation before replacing the form and a refused name
        // shows its explanation, so each uses exactly one OK.
        if (opened || explained)
            IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        QCOMPARE(app->delegate->openFile(path), opened);
        // The form field the harness reaches as 2002 holds the preset's text only when the file
        // was opened.
        QCOMPARE(app->line(2002)->text(), opened ? QString("Handed over") : QString());
        if (explained)
            QCOMPARE(IPTCAlert::takeShownMessages(), QStringList{IPTCMessages::notAPreset(path)});
        // The opening flag is cleared after a refusal as well as after a success.
        QVERIFY(!app->delegate->isOpening());
    }

    // The second file is offered while the first one's confirmation box is up:
    // AnswerNextMessageBox runs the lambda inside that box and then answers OK.
    void aFileWhileAnotherIsOpening()
    {
        const QString first = WriteTextFile(*dir, "first.xmp", PresetDocument("First"));
        const QString second = WriteTextFile(*dir, "second.xmp", PresetDocument("Second"));
        bool secondTaken = true;
        AnswerNextMessageBox("OK", [&] { secondTaken = app->delegate->openFile(second); });
        QVERIFY(app->delegate->openFile(first));
        // Refused while the first open is still in progress, so secondTaken becomes false.
        QVERIFY(!secondTaken);
        QCOMPARE(app->line(2002)->text(), QString("First"));
        // Once the first has opened, the next one is taken.
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        QVERIFY(app->delegate->openFile(second));
        QCOMPARE(app->line(2002)->text(), QString("Second"));
    }

    // The timer fires inside the About window's modal loop. openFile must refuse there, and the
    // form stays empty after openAbout returns.
    void aFileWhileAModalWindowIsUp()
    {
        const QString path = WriteTextFile(*dir, "p.xmp", PresetDocument("Late"));
        bool taken = true;
        QTimer::singleShot(0, qApp, [&] {
            taken = app->delegate->openFile(path);
            QApplication::activeModalWidget()->close();
        });
        app->delegate->openAbout();
        QVERIFY(!taken);
        QCOMPARE(app->line(2002)->text(), QString());
    }

    // The child is the real application launched with this listener running. It hands its paths
    // over and exits 0 rather than staying up.
    void aSecondLaunchHandsItsFilesOver()
    {
        IPTCLaunchChannel channel;
        QVERIFY(channel.listen());
        QSignalSpy handed(&channel, &IPTCLaunchChannel::filesHandedOver);
        QProcess second;
        second.start(TAGWELL_APP, {dir->filePath("other.xmp"), "relative.xmp"});
        QTRY_COMPARE(handed.size(), 1);
        QTRY_COMPARE(second.state(), QProcess::NotRunning);
        QCOMPARE(second.exitCode(), 0);
        const QStringList paths = handed.first().first().toStringList();
        // The relative argument is made absolute against the directory the child was started in,
        // which QProcess inherits from this test.
        QCOMPARE(paths, QStringList({dir->filePath("other.xmp"), QDir::currentPath() + "/relative.xmp"}));
    }

    // A name that is not UTF-8 reaches the running window as its bytes.
    void aHandedOverNameThatIsNotUtf8()
    {
        IPTCLaunchChannel channel;
        QVERIFY(channel.listen());
        QSignalSpy handed(&channel, &IPTCLaunchChannel::filesHandedOver);
        QProcess second;
        // The shell appends the byte written as octal 351 after the folder path, so the argument
        // holds raw bytes that are not valid UTF-8.
        second.start("sh", {"-c", "exec \"$0\" \"$1$(printf '\\351').xmp\"", TAGWELL_APP, dir->filePath("caf")});
        QTRY_COMPARE(handed.size(), 1);
        QTRY_COMPARE(second.state(), QProcess::NotRunning);
        const QStringList paths = handed.first().first().toStringList();
        // The expected name is decoded from the same raw bytes with IPTCFileName::decode, so the
        // bytes arrive unchanged.
        QCOMPARE(paths, QStringList{IPTCFileName::decode(QFile::encodeName(dir->filePath("caf")) + "\xE9.xmp")});
    }

    // The socket's folder must be this user's alone: one that another user
    // owns or may enter is never used, and then there is no hand-over.
    void theSocketFolderIsPrivate_data()
    {
        // planted names what is put at the folder's path beforehand: nothing, a folder of ours
        // with mode 0700 or 0777, a folder with another owner, or a symbolic link to a real folder
        // of ours.
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("used");
        QTest::newRow("made afresh") << "" << true;
        QTest::newRow("ours, 0700") << "own-0700" << true;
        QTest::newRow("ours, open to all") << "own-0777" << false;
        QTest::newRow("another user's") << "nobody-0700" << false;
        QTest::newRow("a link to ours") << "link" << false;
    }

    void theSocketFolderIsPrivate()
    {
        QFETCH(QString, planted);
        QFETCH(bool, used);
        // The variables are saved for restoring. With XDG_RUNTIME_DIR unset, the test expects the
        // folder at TMPDIR/tagwell-<euid> inside the temporary directory.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"), tmp = qgetenv("TMPDIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(dir->path()));
        const QByteArray folder = QFile::encodeName(dir->path()) + "/tagwell-" + QByteArray::number(geteuid());
        if (planted.startsWith("own") || planted.startsWith("nobody")) {
            // mkdir's mode is reduced by the umask, so chmod then sets the exact mode the row asks
            // for.
            QCOMPARE(mkdir(folder.constData(), 0700), 0);
            QCOMPARE(chmod(folder.constData(), planted.endsWith("0777") ? 0777 : 0700), 0);
            if (planted.startsWith("nobody"))
                QCOMPARE(chown(folder.constData(), 65534, 65534), 0);
        } else if (planted == "link") {
            QVERIFY(QDir(dir->path()).mkdir("real"));
            // The link's target belongs to us, but a link in the folder's place must still be
            // refused.
            QCOMPARE(symlink((QFile::encodeName(dir->path()) + "/real").constData(), folder.constData()), 0);
        }
        // Both calls happen before the environment is restored because both depend on TMPDIR and
        // XDG_RUNTIME_DIR.
        const QString chosen = IPTCLaunchChannel::privateFolder();
        const bool listened = IPTCLaunchChannel().listen();
        qputenv("XDG_RUNTIME_DIR", runtime);
        qputenv("TMPDIR", tmp);
        // A refused folder gives an empty path from privateFolder and makes listen fail.
        QCOMPARE(chosen.isEmpty(), !used);
        QCOMPARE(listened, used);
        if (used) {
            struct stat info;
            // lstat does not follow a link. A folder that is used ends with exactly mode 0700,
            // whether it was made afresh or already ours.
            QCOMPARE(lstat(folder.constData(), &info), 0);
            QCOMPARE(info.st_mode & 0777, mode_t(0700));
        }
    }

    // A listener of another user gets nothing, not even the paths.
    void pathsGoOnlyToAListenerOfTheSameUser()
    {
        if (geteuid() != 0)
            QSKIP("needs root to run a listener as another user");
        const QString folder = IPTCLaunchChannel::privateFolder();
        QVERIFY(!folder.isEmpty());
        // The other user binds its socket where it may, and the socket is
        // moved into our folder: a listener we did not start.
        QTemporaryDir open;
        // Opens the directory to every user so the listener running under another uid can bind its
        // socket there.
        QVERIFY(QFile::setPermissions(open.path(), QFileDevice::Permissions(0x7777)));
        const QString bound = open.filePath("s");
        QProcess listener;
        // The listener prints "ready" once it is listening. After accepting, it prints how many
        // bytes arrived within three seconds, or 0 on a receive error.
        listener.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "/usr/bin/python3", "-c",
                                   "import socket,sys\n"
                                   "s=socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(1)\n"
                                   "print('ready', flush=True)\n"
                                   "c,_=s.accept(); c.settimeout(3)\n"
                                   "try: data=c.recv(1 << 16)\n"
                                   "except OSError: data=b''\n"
                                   "print(len(data), flush=True)\n",
                                   bound});
        QVERIFY(listener.waitForReadyRead(10000));
        QCOMPARE(listener.readLine().trimmed(), QByteArray("ready"));
        const QString socketPath = IPTCLaunchChannel::serverName();
        QFile::remove(socketPath);
        // Puts the other user's socket where our channel's socket would be, so handOver connects
        // to a listener we did not start.
        QCOMPARE(::rename(QFile::encodeName(bound).constData(), QFile::encodeName(socketPath).constData()), 0);
        // handOver must report failure within 2000 ms.
        QVERIFY(!IPTCLaunchChannel::handOver({"/secret/path.xmp"}, 2000));
        QVERIFY(listener.waitForFinished(10000));
        // Zero bytes means the paths were never written, even though the connection may have been
        // accepted.
        QCOMPARE(listener.readAllStandardOutput().trimmed(), QByteArray("0"));
        QFile::remove(socketPath);
    }

    void updatesAreAnnouncedByA200()
    {
        LocalHttpServer server;
        startWithUpdateAddress(server.url("/ok"));
        QPushButton* updates = app->footer()->updateButton();
        QThread* shownOn = nullptr;
        // Records the thread that delivered the button's Show event, which must be the GUI thread
        // rather than the thread doing the network check.
        struct ShowWatcher : QObject {
            QThread** thread;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Show)
                    *thread = QThread::currentThread();
                return QObject::eventFilter(watched, event);
            }
        } watcher;
        watcher.thread = &shownOn;
        updates->installEventFilter(&watcher);
        QTRY_VERIFY(!updates->isHidden());
        QVERIFY(updates->isEnabled());
        QCOMPARE(shownOn, QApplication::instance()->thread());
        QCOMPARE(server.requests().size(), 1);
        // The request target is the configured path followed by an empty query string.
        QVERIFY(server.requests().first().line.startsWith("GET /ok? HTTP/1.1"));

        UrlRecorder recorder;
        // Routes http addresses to the recorder instead of a browser. The handler is removed
        // straight after the click so later tests are unaffected.
        QDesktopServices::setUrlHandler("http", &recorder, "open");
        updates->click();
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl(server.url("/ok"))});
    }

    void noUpdatesWithoutA200_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("404") << "/missing";
        QTest::newRow("500") << "/broken";
    }

    void noUpdatesWithoutA200()
    {
        QFETCH(QString, path);
        LocalHttpServer server;
        startWithUpdateAddress(server.url(path));
        QTRY_COMPARE(server.requests().size(), 1);
        // Gives the reply time to be handled after the request arrives. The button must still be
        // hidden afterwards.
        QTest::qWait(200);
        QVERIFY(app->footer()->updateButton()->isHidden());
    }

    void noUpdatesFromAServerThatDoesNotVerify()
    {
        LocalHttpServer server(true);
        startWithUpdateAddress(server.url("/ok"));
        // After 1.5 s the button is still hidden, and the server built with true has recorded no
        // request line at all.
        QTest::qWait(1500);
        QVERIFY(app->footer()->updateButton()->isHidden());
        QVERIFY(server.requests().isEmpty());
    }

    // Where the desktop can start no browser, Help says so and shows where
    // the installed help is, instead of doing nothing.
    void helpWithoutABrowser()
    {
        const QByteArray path = qgetenv("PATH");
        // The temporary directory holds no programs, so the desktop finds nothing to open the help
        // with. PATH is restored as soon as the synchronous trigger returns.
        qputenv("PATH", dir->path().toUtf8()); // no xdg-open, no browser
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        app->delegate->menuAction("Tagwell &Help")->trigger();
        qputenv("PATH", path);
        const QStringList shown = IPTCAlert::takeShownMessages();
        QCOMPARE(shown.size(), 1);
        // The message names the canonical path of the help installed under the build root.
        const QString help = QFileInfo(TAGWELL_BUILD_ROOT "/share/tagwell/help/index.html").canonicalFilePath();
        QVERIFY(!help.isEmpty());
        QCOMPARE(shown.first(), "Tagwell could not open " + help);
        QVERIFY(IPTCAlert::lastInformativeText().contains("Copy the address"));
    }

    // The licence texts ship with Tagwell and are shown in its own window;
    // an installation without them says so, as does one without the help.
    void licenceTextsInAWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("excerpt");
        QTest::newRow("agreement") << "&Software License Agreement"
                                   << "Software License Agreement"
                                   << "What Tagwell sends";
        QTest::newRow("licence") << "&License"
                                 << "License"
                                 << "Permission is hereby granted";
    }

    void licenceTextsInAWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(QString, excerpt);
        QString shownTitle, text;
        // Reads the modal licence window's title and text, then closes it with Escape so trigger()
        // returns.
        QTimer::singleShot(0, qApp, [&] {
            auto* window = qobject_cast<IPTCLicenseWindowController*>(QApplication::activeModalWidget());
            QVERIFY(window);
            shownTitle = window->windowTitle();
            text = window->textView()->toPlainText();
            QTest::keyClick(window, Qt::Key_Escape);
        });
        app->delegate->menuAction(item)->trigger();
        QCOMPARE(shownTitle, title);
        QVERIFY2(text.contains(excerpt), qPrintable(text.left(200)));
        // Texts that were found produce no alert.
        QVERIFY(IPTCAlert::takeShownMessages().isEmpty());

        // Resources pointed at an empty directory contain neither the licence texts nor the help,
        // so each item shows its missing-text message.
        qputenv("TAGWELL_RESOURCE_DIR", dir->path().toUtf8());
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        app->delegate->menuAction(item)->trigger();
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        app->delegate->menuAction("Tagwell &Help")->trigger();
        qunsetenv("TAGWELL_RESOURCE_DIR");
        QCOMPARE(IPTCAlert::takeShownMessages(), (QStringList{"The license text is missing from this installation.",
                                                              "The help is missing from this installation."}));
    }

    // The keyboard starts in the form, and comes back to it after Clear.
    void theFirstFieldHasTheFocus()
    {
        // Focus is only checked once the window is active.
        app->window()->show();
        QVERIFY(QTest::qWaitForWindowActive(app->window()));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(app->line(IPTCFieldId::kPresetName)));
        app->line(IPTCFieldId::kHeadline)->setFocus();
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        // Clear asks for confirmation (the queued OK) and afterwards puts focus back on the preset
        // name even though the headline had it.
        app->controller()->clearUIInfo();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(app->line(IPTCFieldId::kPresetName)));
    }

    // No two items of a menu share a mnemonic.
    void menuMnemonicsAreDistinct()
    {
        for (QMenu* menu : app->window()->menuBar()->findChildren<QMenu*>()) {
            QSet<QChar> letters;
            for (QAction* action : menu->actions()) {
                // The mnemonic is the character after the first '&', lowercased. For example,
                // "Tagwell &Help" gives 'h'. Items with no '&', or with '&' as the last character,
                // are skipped.
                const qsizetype at = action->text().indexOf('&');
                if (at < 0 || at + 1 >= action->text().size())
                    continue;
                const QChar letter = action->text()[at + 1].toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(menu->title() + ": " + action->text()));
                letters.insert(letter);
            }
        }
    }

    void aboutWindow()
    {
        QString version, copyright;
        QTimer::singleShot(0, qApp, [&] {
            auto* about = qobject_cast<IPTCAboutWindowController*>(QApplication::activeModalWidget());
            version = about->version()->text();
            copyright = about->copyright()->text();
            about->findChild<QPushButton*>("okButton")->click();
        });
        app->delegate->openAbout();
        QCOMPARE(version, QString("Tagwell Ver. 9.8.7"));
        QVERIFY(copyright.startsWith(QString::fromUtf8("Copyright \u00a9 2026")));
        QCOMPARE(copyright.count('\n'), 1);
    }

    // Expected results per row: three digits are doubled ("#abc" gives aa, bb, cc), '#' is ignored
    // wherever it appears, and case does not matter. "zz00ff" gives red 0, green 255, blue 0.
    void colorsFromHexText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("light text") << "#e0e0e0" << QColor(224, 224, 224);
        QTest::newRow("background") << "#212121" << QColor(33, 33, 33);
        QTest::newRow("three digits") << "#abc" << QColor(0xaa, 0xbb, 0xcc);
        QTest::newRow("no hash") << "abc" << QColor(0xaa, 0xbb, 0xcc);
        QTest::newRow("hashes anywhere") << "a#b#c" << QColor(0xaa, 0xbb, 0xcc);
        QTest::newRow("bad first pair") << "zz00ff" << QColor(0, 255, 0);
        QTest::newRow("upper case") << "#FF8000" << QColor(255, 128, 0);
    }

    void colorsFromHexText()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        // Comparing rgba() also checks alpha.
        QCOMPARE(IPTCCommonUtility::colorWithHexColorString(text).rgba(), colour.rgba());
    }

    void badHexLengthsGiveNoColour()
    {
        // Five, zero and seven characters, and a lone '#', each give an invalid colour.
        for (const char* text : {"#12345", "", "#", "1234567"})
            QVERIFY2(!IPTCCommonUtility::colorWithHexColorString(text).isValid(), text);
    }

    // The suffix check has the same case rule as opening, accepting lower or upper case but not
    // mixed. A folder named "dir.xmp" counts as supported here, because the decision goes by name
    // alone.
    void supportedFileTypes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("supported");
        QTest::newRow("xmp") << "a.xmp" << true;
        QTest::newRow("XMP") << "a.XMP" << true;
        QTest::newRow("Xmp") << "a.Xmp" << false;
        QTest::newRow("JPG") << "a.JPG" << true;
        QTest::newRow("thm") << "a.thm" << true;
        QTest::newRow("tif") << "a.tif" << false;
        QTest::newRow("gif") << "a.gif" << false;
        QTest::newRow("raw D") << "a.pef" << true;
        QTest::newRow("raw E") << "a.SRW" << true;
        QTest::newRow("raw A") << "a.nef" << false;
        QTest::newRow("folder named xmp") << "dir.xmp/" << true;
    }

    void supportedFileTypes()
    {
        QFETCH(QString, name);
        QString path = dir->filePath(name);
        // A trailing '/' marks a folder row. The folder is created and the slash removed so the
        // path has none.
        if (name.endsWith('/')) {
            QDir(dir->path()).mkdir(name.chopped(1));
            path.chop(1);
        }
        QFETCH(bool, supported);
        QCOMPARE(IPTCCommonUtility::isSupportFileType(path), supported);
    }
};

TAGWELL_TEST_MAIN(IPTCAppShellTest)
#include "IPTCAppShellTest.moc"
