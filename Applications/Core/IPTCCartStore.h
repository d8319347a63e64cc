#pragma once

#include <QString>

#include "IPTCCartRow.h"

// The cart on disk: slot folders 001 to 020 under the cart root, each
// holding at most one preset file, mirrored by the 20-row cart table. Rows
// are staged by the cart window and written by the commit.
class IPTCCartStore {
public:
    static constexpr char kStagedFlag[] = "*";
    static constexpr char kCleanupFailed[] =
        "Unable to copy the preset file. Failed to cleanup the cart. Please close all other applications in use "
        "and try again.";
    static constexpr char kOriginalNotFound[] = "Unable to copy the preset file. The original file is not found.";

    // Rebuilds the 20 rows from the slot folders; returns the number of slot folders found.
    static int createExportTableSource(IPTCCartTable& rows);
    // A file's modification time as "yyyy/MM/dd HH:mm" in local time; "" when unreadable.
    static QString getTimestampFromFilePath(const QString& path);
    // The entries of a slot folder, hidden ones included, in the order the file system gives them.
    static QStringList slotEntries(const QString& folder);

    // Stages a copy of the editor's file onto row r.
    static void stageCopy(IPTCCartTable& rows, int r, const QString& editorFilePath);
    // Stages the removal of row r; false (and nothing staged) when it shows no file.
    static bool stageRemoval(IPTCCartTable& rows, int r);
    // Writes every staged row to its slot folder. On failure returns the
    // message to show (already logged); the empty text on success.
    static QString commit(const IPTCCartTable& rows, const QString& editorFilePath);
};
