#pragma once

#include <QByteArray>
#include <QString>

#include <QList>
#include <QStringList>
#include <ctime>

#include "IPTCCartPaths.h"
#include "IPTCCartRow.h"
#include "IPTCResult.h"

// One slot's change: a copy of source under name, or (source empty) the
// slot emptied.
struct IPTCCartChange {
    int slot = 0;
    QString source;
    QString name;
    // A preset read already (from a card): its bytes and date, in place of
    // a source file.
    bool inMemory = false;
    QByteArray content;
    struct timespec modified { };

    bool hasSource() const { return inMemory || !source.isEmpty(); }
};

// The cart on disk: slot folders 001 to 020 under the cart root, each
// holding at most one preset file, mirrored by the 20-row cart table. Rows
// are staged by the cart window and written by the commit.
//
// A slot changes as a whole: its new folder is built and flushed in
// "<root>/.staging" and then exchanged with the old one in one rename, so
// that a slot holds its old preset or its new one at every instant. Where
// the file system cannot exchange, two renames are used, and recover()
// puts back what an interruption between them left out. Every change holds
// the cart lock (IPTCCartLock).
class IPTCCart {
public:
    static constexpr char kStagedFlag[] = "*";
    static constexpr char kStagingFolder[] = ".staging";

    // The cart under root (ending in '/'); the user's own by default.
    explicit IPTCCart(QString root = IPTCCartPaths::cartRoot());

    const QString& root() const { return m_root; }
    // The folder of slot n (1 to 20), ending in '/'.
    QString slotFolder(int slot) const;
    // The name of the preset in slot n; "" for an empty slot.
    QString presetName(int slot) const;
    // The path of the preset in slot n; "" for an empty slot.
    QString presetPath(int slot) const;
    // True when the path contains the cart root, or leads into the cart
    // once links are resolved (the path's folder when the file does not
    // exist yet): presets are never saved there.
    bool contains(const QString& path) const;

    // Rebuilds the 20 rows from the slot folders, after recovering from an
    // interrupted commit; returns the number of slot folders found.
    int createExportTableSource(IPTCCartTable& rows) const;
    // A file's modification time as "yyyy/MM/dd HH:mm" in local time; "" when unreadable.
    static QString getTimestampFromFilePath(const QString& path);
    // The entries of a slot folder, hidden ones included, in the order the file system gives them.
    static QStringList slotEntries(const QString& folder);

    // Stages a copy of the editor's file onto row r.
    static void stageCopy(IPTCCartTable& rows, int r, const QString& editorFilePath);
    // Stages the removal of row r; false (and nothing staged) when it shows no file.
    static bool stageRemoval(IPTCCartTable& rows, int r);
    // Writes every staged row to its slot folder, or none: a failed commit
    // leaves every slot as it was. Only a preset that loads enters the cart.
    IPTCResult commit(const IPTCCartTable& rows, const QString& editorFilePath) const;
    // The same for any set of changes, each with its own source and name.
    IPTCResult commitChanges(const QList<IPTCCartChange>& changes) const;
    // The same, for a caller that holds the cart lock already (and so sees
    // the slots as they are until it lets go).
    IPTCResult commitLocked(const QList<IPTCCartChange>& changes) const;

    // Finishes or undoes what an interrupted commit left in the staging
    // folder. The caller holds the cart lock. Nothing is done, and the
    // cause returned, when the cart holds a link.
    QString recover() const;
    // "The cart folder holds a link: NAME."
    static QString linkCause(const QString& name);

private:
    QString m_root;
};
