// Every Qt test program speaks the language its environment asks for, from
// the translations of the build tree, as the programs do: English under
// the tests' LANGUAGE=C, with its plural forms.
#include <QCoreApplication>
#include <QProcessEnvironment>

#include "IPTCLanguage.h"

namespace {

void InstallTestLanguage()
{
    IPTCLanguage::install(*QCoreApplication::instance(),
                          IPTCLanguage::preferred(QProcessEnvironment::systemEnvironment()),
                          TAGWELL_BUILD_ROOT "/share/tagwell/translations");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallTestLanguage)
