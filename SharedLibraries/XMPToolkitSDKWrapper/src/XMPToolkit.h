#pragma once

// The XMP toolkit is started once per process, with Tagwell's namespaces
// registered, and left running until the process ends: starting and
// stopping it with every object costs far more than the work itself.
class XMPToolkit {
public:
    // Safe to call from any thread, any number of times.
    static void Ensure();
};
