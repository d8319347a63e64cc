#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#include "IPTCCart.h"
#include "IPTCCartPaths.h"

// A private data home for one test: the cart lives in a temporary folder.
class CartFixture {
public:
    CartFixture() : m_home(std::make_unique<QTemporaryDir>()) { qputenv("XDG_DATA_HOME", m_home->path().toUtf8()); }

    QString root() const { return IPTCCartPaths::cartRoot(); }

    // Puts a file with this content into slot n under the given name.
    QString putInSlot(int slot, const QString& name, const QByteArray& content) const
    {
        const QString folder = IPTCCart().slotFolder(slot);
        QDir().mkpath(folder);
        QFile file(folder + name);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }

    QStringList slotNames(int slot) const
    {
        return QDir(IPTCCart().slotFolder(slot)).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QString path(const QString& name) const { return m_home->filePath(name); }

private:
    std::unique_ptr<QTemporaryDir> m_home;
};
