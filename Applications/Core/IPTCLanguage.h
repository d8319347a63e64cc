#pragma once

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The user's language: which of Tagwell's translations the texts are shown
// in. The same preference list feeds the update check's Accept-Language,
// so the server and the window never disagree about the language.
class IPTCLanguage {
public:
    // The user's preferred languages as BCP 47 tags, each once, from
    // LANGUAGE, then LC_ALL, LC_MESSAGES and LANG; "C" and "POSIX" give "en".
    static QStringList preferred(const QProcessEnvironment& environment);

    // Where the installed translations (tagwell_LANG.qm) are.
    static QString translationsFolder();

    // Installs the first of `languages` that Tagwell has a translation for,
    // with Qt's own texts (dialog buttons) in the same language. "en", or
    // no language with a translation, keeps the English source texts. The
    // default QLocale becomes the texts' locale, so %L numbers match them.
    // Returns the language chosen ("en" for English).
    static QString install(QCoreApplication& app, const QStringList& languages,
                           const QString& folder = translationsFolder());

    // The locale of the texts in force: numbers in a German sentence are
    // written the German way. English texts use the US conventions.
    static QLocale textLocale();
};
