/*
 * Exercises XpFile against real files in a TempDir: open modes and their status codes, alternating
 * reads and writes, buffered writes, full-disk reporting, the lock taken for share flag zero, and
 * the refusal of non-regular files. Each test checks the XpStatus returned. Where it matters, the
 * bytes on disk are read back independently through stat or TempDir::Read, so XpFile's own buffer
 * cannot hide a result.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "TempDir.h"
#include "XpFile.h"
#include "XpFileSystem.h"

namespace {

// Measures the size through stat rather than XpFile, so bytes still held in XpFile's buffer are
// not counted. Gives -1 when the path cannot be statted.
int64_t SizeOnDisk(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_size : -1;
}

} // namespace

TEST(XpFile, UpdateModeCreatesButNeverTruncates)
{
    TempDir dir;
    XpFile created(dir.Path("new.bin").c_str());
    ASSERT_EQ(created.Open(XP_FILE_READ | XP_FILE_WRITE, 2), XP_OK);
    EXPECT_EQ(created.Close(), XP_OK);
    // Read plus write on a missing path creates the file empty.
    EXPECT_EQ(SizeOnDisk(dir.Path("new.bin")), 0);

    const std::string path = dir.Write("old.bin", "0123456789");
    XpFile file(path.c_str());
    ASSERT_EQ(file.Open(XP_FILE_READ | XP_FILE_WRITE, 2), XP_OK);
    ASSERT_EQ(file.Write("ab", 2), XP_OK);
    ASSERT_EQ(file.Close(), XP_OK);
    // Two bytes written over ten leave the other eight in place, so the update-mode open did not
    // truncate.
    EXPECT_EQ(TempDir::Read(path), "ab23456789");
}

TEST(XpFile, ReadsAndWritesMayAlternateInUpdateMode)
{
    TempDir dir;
    const std::string path = dir.Write("mix.txt", "hello world");
    XpFile file(path.c_str());
    ASSERT_EQ(file.Open(XP_FILE_READ | XP_FILE_WRITE | XP_FILE_TEXT, 2), XP_OK);
    char head[5];
    uint32_t got = 0;
    ASSERT_EQ(file.Read(head, 5, &got), XP_OK);
    EXPECT_EQ(got, 5u);
    // The write lands at the current position, offset 5, and overwrites " wo". The next read then
    // starts at offset 8 with "rld" and ends at 11.
    ASSERT_EQ(file.Write("XXX", 3), XP_OK);
    char tail[3];
    ASSERT_EQ(file.Read(tail, 3), XP_OK);
    EXPECT_EQ(std::string(tail, 3), "rld");
    EXPECT_EQ(file.Tell(), 11);
    ASSERT_EQ(file.Close(), XP_OK);
    EXPECT_EQ(TempDir::Read(path), "helloXXXrld");
}

TEST(XpFile, OpenStatusCodes)
{
    TempDir dir;
    const std::string existing = dir.Write("file.txt", "x");
    // Each row pairs a path and mode with the status Open must return. Every failed open must
    // leave the object closed. Modes 0 and text-only carry no read or write bit.
    struct Case {
        std::string path;
        int32_t mode;
        XpStatus expected;
    } cases[] = {
        {dir.Path("missing.xmp"), XP_FILE_READ, XP_ERR_FILE_NOT_FOUND},
        {dir.Path("no/such/folder.xmp"), XP_FILE_WRITE, XP_ERR_FILE_WRITE_FAILED},
        {dir.Path("no/such/folder.xmp"), XP_FILE_READ | XP_FILE_WRITE, XP_ERR_FILE_WRITE_FAILED},
        {existing, 0, XP_ERR_FILE_BAD_ARGUMENT},
        {existing, XP_FILE_TEXT, XP_ERR_FILE_BAD_ARGUMENT},
        {dir.Path(), XP_FILE_WRITE, XP_ERR_FILE_NOT_OPEN}, // a folder
        {existing + "/below", XP_FILE_READ, XP_ERR_FILE_NOT_OPEN}, // not a folder
        {dir.Path(std::string(300, 'n')), XP_FILE_READ, XP_ERR_FILE_NOT_OPEN}, // name too long
    };
    for (const Case& c : cases) {
        XpFile file(c.path.c_str());
        EXPECT_EQ(file.Open(c.mode, 2), c.expected) << c.path << " mode " << c.mode;
        EXPECT_FALSE(file.IsOpen());
    }
    // None of the failed opens changed the existing one-byte file.
    EXPECT_EQ(SizeOnDisk(existing), 1);
}

TEST(XpFile, StatusOfOperationsOnClosedAndOpenFiles)
{
    TempDir dir;
    const std::string path = dir.Write("data.bin", "abc");
    XpFile file(path.c_str());
    char byte;
    // Before Open, every operation reports not open, Tell gives -1, and Close has a status of its
    // own.
    EXPECT_EQ(file.Read(&byte, 1), XP_ERR_FILE_NOT_OPEN);
    EXPECT_EQ(file.Write("x", 1), XP_ERR_FILE_NOT_OPEN);
    EXPECT_EQ(file.Flush(), XP_ERR_FILE_NOT_OPEN);
    EXPECT_EQ(file.Seek(0, SEEK_SET), XP_ERR_FILE_NOT_OPEN);
    EXPECT_EQ(file.Tell(), -1);
    EXPECT_EQ(file.Close(), XP_ERR_FILE_CLOSE_NOT_OPEN);

    ASSERT_EQ(file.Open(XP_FILE_READ, 2), XP_OK);
    EXPECT_EQ(file.Open(XP_FILE_READ, 2), XP_ERR_FILE_ALREADY_OPEN);
    // While open, null buffers, zero counts and a seek before the start are rejected as bad
    // arguments.
    EXPECT_EQ(file.Read(nullptr, 1), XP_ERR_FILE_BAD_ARGUMENT);
    EXPECT_EQ(file.Read(&byte, 0), XP_ERR_FILE_BAD_ARGUMENT);
    EXPECT_EQ(file.Write("x", 0), XP_ERR_FILE_BAD_ARGUMENT);
    EXPECT_EQ(file.Seek(-10, SEEK_SET), XP_ERR_FILE_BAD_ARGUMENT);
    EXPECT_EQ(file.Close(), XP_OK);
    EXPECT_EQ(file.Close(), XP_ERR_FILE_CLOSE_NOT_OPEN);
}

TEST(XpFile, ShortReadAtEndOfFile)
{
    TempDir dir;
    XpFile file(dir.Write("short.bin", "abcd").c_str());
    ASSERT_EQ(file.Open(XP_FILE_READ, 2), XP_OK);
    char buffer[10];
    uint32_t got = 0;
    // Asking for 10 bytes of a 4-byte file reports EOF, yet still delivers the 4 bytes through
    // got.
    EXPECT_EQ(file.Read(buffer, sizeof buffer, &got), XP_ERR_FILE_EOF);
    EXPECT_EQ(got, 4u);
    // The end-of-file state is cleared: reading goes on after a seek.
    ASSERT_EQ(file.Seek(1, SEEK_SET), XP_OK);
    EXPECT_EQ(file.Read(buffer, 3, &got), XP_OK);
    EXPECT_EQ(std::string(buffer, 3), "bcd");
}

TEST(XpFile, LengthOpenAndClosed)
{
    TempDir dir;
    XpFile missing(dir.Path("missing").c_str());
    // GetLength needs no open file; a missing path gives -1.
    EXPECT_EQ(missing.GetLength(), -1);

    XpFile file(dir.Write("ten.bin", "0123456789").c_str());
    EXPECT_EQ(file.GetLength(), 10);
    ASSERT_EQ(file.Open(XP_FILE_READ, 2), XP_OK);
    ASSERT_EQ(file.Seek(3, SEEK_SET), XP_OK);
    EXPECT_EQ(file.GetLength(), 10);
    EXPECT_EQ(file.Tell(), 3); // measuring keeps the position
}

TEST(XpFile, WritesAreHeldInA64KiBBuffer)
{
    TempDir dir;
    const std::string path = dir.Path("buffered.bin");
    XpFile file(path.c_str());
    ASSERT_EQ(file.Open(XP_FILE_WRITE, 2), XP_OK);
    const std::string block(60000, 'b');
    ASSERT_EQ(file.Write(block.data(), uint32_t(block.size())), XP_OK);
    // The 60000 bytes fit in the 65536-byte buffer, so nothing reaches the disk until Flush.
    EXPECT_EQ(SizeOnDisk(path), 0);
    ASSERT_EQ(file.Flush(), XP_OK);
    EXPECT_EQ(SizeOnDisk(path), 60000);
}

TEST(XpFile, FullDiskIsReported)
{
    // Every write to /dev/full fails for lack of space. The test is skipped where the device
    // cannot be opened.
    XpFile file("/dev/full");
    if (file.Open(XP_FILE_WRITE, 2) != XP_OK)
        GTEST_SKIP() << "/dev/full is not available";
    const std::string block(200 * 1024, 'z');
    // 200 KiB exceeds the buffer, so Write itself meets the device and reports the full disk.
    EXPECT_EQ(file.Write(block.data(), uint32_t(block.size())), XP_ERR_FILE_DISK_FULL);
    file.Close();

    ASSERT_EQ(file.Open(XP_FILE_WRITE, 2), XP_OK);
    ASSERT_EQ(file.Write("small", 5), XP_OK); // still in the buffer
    // A small write stays buffered, so the failure only appears at Flush, and it leaves the file
    // open.
    EXPECT_EQ(file.Flush(), XP_ERR_FILE_DISK_FULL);
    EXPECT_TRUE(file.IsOpen());
}

TEST(XpFile, ShareFlagZeroLocksTheFile)
{
    TempDir dir;
    const std::string path = dir.Write("locked.bin", "x");
    // Tries a non-blocking exclusive flock through a separate descriptor. Failure means some other
    // open file holds a lock.
    const auto lockedByOthers = [&path] {
        const int fd = ::open(path.c_str(), O_RDONLY);
        const bool busy = flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        return busy;
    };
    XpFile exclusive(path.c_str());
    ASSERT_EQ(exclusive.Open(XP_FILE_READ, 0), XP_OK);
    EXPECT_TRUE(lockedByOthers());
    exclusive.Close();
    EXPECT_FALSE(lockedByOthers());

    XpFile shared(path.c_str());
    // Share flag 2 takes no lock.
    ASSERT_EQ(shared.Open(XP_FILE_READ, 2), XP_OK);
    EXPECT_FALSE(lockedByOthers());
}

// A pipe with no writer would block a plain open for reading forever.
TEST(XpFile, RegularOnlyRefusesPipesAndDevicesWithoutBlocking)
{
    TempDir dir;
    const std::string fifo = dir.Path("p.xmp");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string plain = dir.Write("plain.xmp", "x");
    struct Case {
        std::string path;
        XpStatus expected;
    } const cases[] = {
        {fifo, XP_ERR_FILE_NOT_REGULAR},
        {"/dev/null", XP_ERR_FILE_NOT_REGULAR},
        {dir.Path(""), XP_ERR_FILE_NOT_OPEN},
        {dir.Path("missing"), XP_ERR_FILE_NOT_FOUND},
        {plain, XP_OK},
    };
    for (const Case& c : cases) {
        XpFile file(c.path.c_str());
        EXPECT_EQ(file.Open(XP_FILE_READ | XP_FILE_REGULAR_ONLY, 2), c.expected) << c.path;
        // XpCheckRegularFile must give the same verdict as Open for every path.
        EXPECT_EQ(XpCheckRegularFile(c.path.c_str()), c.expected) << c.path;
    }
    XpFile file(plain.c_str());
    ASSERT_EQ(file.Open(XP_FILE_READ | XP_FILE_REGULAR_ONLY, 2), XP_OK);
    char byte = 0;
    EXPECT_EQ(file.Read(&byte, 1), XP_OK);
    EXPECT_EQ(byte, 'x');
    XpFile writer(dir.Path("w").c_str());
    // The regular-only flag is accepted only with reading; combined with write it is a bad
    // argument.
    EXPECT_EQ(writer.Open(XP_FILE_WRITE | XP_FILE_REGULAR_ONLY, 2), XP_ERR_FILE_BAD_ARGUMENT);
}
