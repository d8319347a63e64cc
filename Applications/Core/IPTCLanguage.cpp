/*
 * Chooses the user's languages from the environment and installs Qt translators for them.
 * preferred turns LANGUAGE and the first set variable among LC_ALL, LC_MESSAGES and LANG into tags
 * such as "de-DE". install removes the translators it installed before, loads the first language
 * that has a file (together with Qt's own texts) and makes that language's locale the default;
 * textLocale returns that locale. The locale and the list of installed translators are shared
 * static state, so calling install again switches the language.
 */
#include "IPTCLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace {

QLocale& TextLocale()
{
    // US English is in force until install chooses another language.
    static QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// The translators installed last, so that a new choice replaces them.
QList<QTranslator*>& Installed()
{
    static QList<QTranslator*> translators;
    return translators;
}

void Install(QCoreApplication& app, QTranslator* translator)
{
    app.installTranslator(translator);
    Installed() << translator;
}

} // namespace

QStringList IPTCLanguage::preferred(const QProcessEnvironment& environment)
{
    // LANGUAGE is a colon-separated list in order of preference, and it comes before the locale
    // variables.
    QStringList names = environment.value("LANGUAGE").split(':', Qt::SkipEmptyParts);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment.value(variable);
        if (!value.isEmpty()) {
            names << value;
            // The first of these that is set is the locale in force.
            break;
        }
    }
    QStringList tags;
    for (QString name : names) {
        // "de_DE.UTF-8@euro" -> "de-DE"
        name = name.section('@', 0, 0).section('.', 0, 0);
        if (name == "C" || name == "POSIX")
            name = "en";
        name.replace('_', '-');
        // Anything not shaped like a language tag is dropped, so only letters, digits and hyphens
        // can reach a translation file name.
        static const QRegularExpression tag("^[A-Za-z]{2,8}(-[A-Za-z0-9]{1,8})*$");
        if (!tag.match(name).hasMatch())
            continue;
        // Tags that differ only in case are kept once, in their first position.
        if (!tags.contains(name, Qt::CaseInsensitive))
            tags << name;
    }
    if (tags.isEmpty())
        tags << "en";
    return tags;
}

QString IPTCLanguage::translationsFolder()
{
    return QCoreApplication::applicationDirPath() + "/../share/tagwell/translations";
}

QString IPTCLanguage::install(QCoreApplication& app, const QStringList& languages, const QString& folder)
{
    // Each translator is removed from the application before it is deleted.
    for (QTranslator* translator : Installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    Installed().clear();
    for (const QString& tag : languages) {
        QString language = tag.section('-', 0, 0).toLower();
        // Reaching English ends the search: a language listed after "en" is never tried.
        if (language == "en")
            break;
        // "de-AT" finds tagwell_de.qm; the file name, never a path, comes
        // from the environment.
        auto* translator = new QTranslator(&app);
        // A language with no translation file is skipped in favour of the next tag.
        if (!translator->load("tagwell_" + language, folder)) {
            delete translator;
            continue;
        }
        Install(app, translator);
        auto* qtTexts = new QTranslator(&app);
        if (qtTexts->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            Install(app, qtTexts);
        else
            delete qtTexts;
        // For example, "de-AT" becomes the locale de_AT; if the region leads QLocale to a
        // different language, the bare language is used instead.
        TextLocale() = QLocale(QString(tag).replace('-', '_'));
        if (TextLocale().language() != QLocale(language).language())
            TextLocale() = QLocale(language);
        QLocale::setDefault(TextLocale());
        return language;
    }
    // English is the source language; its file gives the plural forms.
    TextLocale() = QLocale(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(TextLocale());
    auto* english = new QTranslator(&app);
    // A missing English file is tolerated; the source texts are used without it.
    if (english->load("tagwell_en", folder))
        Install(app, english);
    else
        delete english;
    return "en";
}

QLocale IPTCLanguage::textLocale()
{
    return TextLocale();
}
