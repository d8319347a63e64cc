/*
 * Joins a resource name onto TAGWELL_RESOURCE_DIR when set and non-empty, else onto
 * ../share/tagwell beside the executable.
 */
#include "IPTCResources.h"

#include <QCoreApplication>

QString IPTCResources::path(const QString& name)
{
    const QString folder = qEnvironmentVariable("TAGWELL_RESOURCE_DIR");
    if (!folder.isEmpty())
        return folder + "/" + name;
    return QCoreApplication::applicationDirPath() + "/../share/tagwell/" + name;
}
