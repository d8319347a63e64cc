#pragma once

#include <QString>

// Receives the file dropped on the form.
class IPTCFileDragDelegate {
public:
    virtual ~IPTCFileDragDelegate() = default;
    virtual void draggingFileEnded(const QString& path) = 0;
    // True while another dialog is up: a drop is refused then.
    virtual bool checkModalWindow() const = 0;
};
