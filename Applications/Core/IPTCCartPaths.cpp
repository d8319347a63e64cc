#include "IPTCCartPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "IPTCFileName.h"

namespace {

// The XDG data home: XDG_DATA_HOME when it is an absolute path (a relative
// one is ignored, as the base-directory rules say), else ~/.local/share,
// with the home from the password database when HOME is unset.
QString DataHome()
{
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    if (xdg.startsWith('/'))
        return IPTCFileName::decode(xdg);
    QByteArray home = qgetenv("HOME");
    if (!home.startsWith('/')) {
        const struct passwd* entry = getpwuid(getuid());
        home = entry && entry->pw_dir ? QByteArray(entry->pw_dir) : QByteArray("/");
    }
    if (home.endsWith('/'))
        home.chop(1);
    return IPTCFileName::decode(home) + "/.local/share";
}

} // namespace

QString IPTCCartPaths::cartRoot()
{
    return DataHome() + "/Vexa/TagwellData/";
}
