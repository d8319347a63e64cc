/*
 * Starts exempi and registers two namespace prefixes once, however many threads call Ensure.
 */
#include "XMPToolkit.h"

#include <exempi/xmp.h>

#include <mutex>

#include "XMPNamespaces.h"

void XMPToolkit::Ensure()
{
    static std::once_flag started;
    std::call_once(started, [] {
        xmp_init();
        xmp_register_namespace(kXMPNamespacePhotoMechanic, "photomechanic", nullptr);
        xmp_register_namespace(kXMPNamespaceVexaIptc, "vexaiptc", nullptr);
    });
}
