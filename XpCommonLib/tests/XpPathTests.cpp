/*
 * Table-driven checks of the path helpers (splitting a path into folder, base and extension, and
 * adding a trailing slash), the existence, delete and mkdir wrappers run over a TempDir, and the
 * mapping of a path to an XpFileFormat code. Each row carries its expected outputs. The path is
 * streamed into failure messages, so a failing row can be named.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "TempDir.h"
#include "XpFileFormat.h"
#include "XpFileSystem.h"
#include "XpPath.h"

TEST(XpPath, SplitPath)
{
    // The folder keeps its trailing slash. The extension keeps its dot and comes from the last dot
    // after the last slash, so "b.c" in a folder name gives no extension and ".hidden" is all
    // extension.
    struct Case {
        const char* path;
        const char* folder;
        const char* base;
        const char* extension;
    } cases[] = {
        {"/a/b.c/d", "/a/b.c/", "d", ""},
        {"/a/IPTC_001.XMP", "/a/", "IPTC_001", ".XMP"},
        {"/a/dir/", "/a/", "dir", ""},
        {"/a/x.tar.gz", "/a/", "x.tar", ".gz"},
        {"/a/.hidden", "/a/", "", ".hidden"},
        {"name", "", "name", ""},
        {"name.xmp", "", "name", ".xmp"},
        {"/", "/", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        // The outputs start as "?" so that a helper which leaves one unset is caught.
        XpString folder("?"), base("?"), extension("?");
        XpSplitPath(c.path, &folder, &base, &extension);
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(base, c.base) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
        EXPECT_EQ(XpGetDirectory(c.path), c.folder) << c.path;
        EXPECT_EQ(XpGetExtension(c.path), c.extension) << c.path;
    }
    // Null output pointers must be skipped, not written.
    XpSplitPath("/only/base.txt", nullptr, nullptr, nullptr); // outputs are optional
}

TEST(XpPath, AddTrailingSlash)
{
    // An empty path becomes the root slash, and an existing slash is not doubled.
    for (auto [in, out] : {std::pair{"/a", "/a/"}, {"/a/", "/a/"}, {"", "/"}, {"/", "/"}}) {
        XpString path(in);
        XpAddTrailingSlash(path);
        EXPECT_EQ(path, out) << in;
    }
}

TEST(XpFileSystem, ExistenceTests)
{
    TempDir dir;
    const std::string file = dir.Write("f.txt", "x");
    EXPECT_TRUE(XpFileExists(file.c_str()));
    // XpFileExists is false for a folder and XpDirectoryExists is false for a file; an empty path
    // is neither.
    EXPECT_FALSE(XpFileExists(dir.Path().c_str()));
    EXPECT_FALSE(XpFileExists(""));
    EXPECT_FALSE(XpFileExists(dir.Path("none").c_str()));
    EXPECT_TRUE(XpDirectoryExists(dir.Path().c_str()));
    EXPECT_FALSE(XpDirectoryExists(file.c_str()));
    EXPECT_FALSE(XpDirectoryExists(""));
}

TEST(XpFileSystem, DeleteFile)
{
    TempDir dir;
    const std::string file = dir.Write("f.txt", "x");
    // A second argument of 1 is refused, and the file stays.
    EXPECT_EQ(XpDeleteFile(file.c_str(), 1), XP_ERR_FILE_BAD_ARGUMENT);
    EXPECT_TRUE(XpFileExists(file.c_str()));
    EXPECT_EQ(XpDeleteFile(file.c_str(), 0), XP_OK);
    EXPECT_FALSE(XpFileExists(file.c_str()));
    EXPECT_EQ(XpDeleteFile(file.c_str(), 0), XP_ERR_FILE_NOT_FOUND);
    // A folder is not removed by this call.
    EXPECT_EQ(XpDeleteFile(dir.Path().c_str(), 0), XP_ERR_FILE_DELETE_FAILED);
}

TEST(XpFileSystem, MakeDirectory)
{
    TempDir dir;
    const std::string file = dir.Write("plain", "x");
    EXPECT_EQ(XpMakeDirectory(dir.Path("new").c_str()), XP_OK);
    EXPECT_TRUE(XpDirectoryExists(dir.Path("new").c_str()));
    struct stat info;
    ASSERT_EQ(stat(dir.Path("new").c_str(), &info), 0);
    // Group and other write bits are masked out of the comparison, so a 022 umask cannot change
    // the result; the rest must match 0755.
    EXPECT_EQ(info.st_mode & 0777 & ~0022, 0755 & ~0022);
    EXPECT_EQ(XpMakeDirectory(dir.Path("new").c_str()), XP_ERR_FILE_EXISTS);
    // Only the last component is made. A missing parent, or a parent that is a file, gives
    // folder-not-found, and a 300-byte name cannot be created.
    EXPECT_EQ(XpMakeDirectory(dir.Path("a/b").c_str()), XP_ERR_FOLDER_NOT_FOUND);
    EXPECT_EQ(XpMakeDirectory((file + "/sub").c_str()), XP_ERR_FOLDER_NOT_FOUND); // parent is a file
    EXPECT_EQ(XpMakeDirectory(dir.Path(std::string(300, 'd')).c_str()), XP_ERR_FILE_CANNOT_CREATE);
}

TEST(XpFileSystem, CreateDirectoryPath)
{
    TempDir dir;
    // Relative and empty paths are refused.
    EXPECT_EQ(XpCreateDirectoryPath("a/b"), XP_ERR_FILE_CANNOT_CREATE);
    EXPECT_EQ(XpCreateDirectoryPath(""), XP_ERR_FILE_CANNOT_CREATE);
    const std::string deep = dir.Path("x/y/z");
    // Every missing folder along the path is made. A path that already exists reports exists.
    EXPECT_EQ(XpCreateDirectoryPath(deep.c_str()), XP_OK);
    EXPECT_TRUE(XpDirectoryExists(deep.c_str()));
    EXPECT_EQ(XpCreateDirectoryPath(deep.c_str()), XP_ERR_FILE_EXISTS);
    // A trailing slash names the same folder: made, then found.
    EXPECT_EQ(XpCreateDirectoryPath(dir.Path("p/q/").c_str()), XP_OK);
    EXPECT_TRUE(XpDirectoryExists(dir.Path("p/q").c_str()));
    EXPECT_EQ(XpCreateDirectoryPath(dir.Path("p/q//").c_str()), XP_ERR_FILE_EXISTS);
    const std::string file = dir.Write("plain", "x");
    EXPECT_EQ(XpCreateDirectoryPath((file + "/a/b").c_str()), XP_ERR_FOLDER_NOT_FOUND);
}

TEST(XpFileFormat, ClassifiesByExtensionAfterTheFolderTest)
{
    TempDir dir;
    // A folder named album.jpg must get the same code as the plain folder, not the JPEG code,
    // because folders are tested before extensions.
    std::filesystem::create_directory(dir.Path("album.jpg"));
    struct Case {
        std::string path;
        XpFileFormat expected;
    } cases[] = {
        {"photo.JPG", 0x10000100},    {"/p/a.jpeg", 0x10000100}, {"/p/a.Jpe", 0x10000100},
        {"/p/a.thm", 0x10000105},     {"/p/a.NEF", 0x10010401},  {"/p/a.nrw", 0x10010402},
        {"/p/a.dng", 0x10020401},     {"/p/a.pef", 0x10030401},  {"/p/a.SRW", 0x10040401},
        {"/p/a.tif", 0x10000201},     {"/p/a.TIFF", 0x10000201}, {"/p/a.gif", 0x10000301},
        {"/p/a.mpg", 0x20001100},     {"/p/a.mpeg", 0x20001100}, {"clip.MTS", 0x20021100},
        {"/p/a.m2ts", 0x20021100},    {"/p/a.m2p", 0x20021100},  {"/p/a.m2t", 0x20021100},
        {"/p/a.mmv", 0x20021103},     {"/p/a.mp4", 0x20031100},  {"/p/a.avi", 0x20001200},
        {"/p/a.wmv", 0x20001301},     {"/p/a.xmp", 0x01000000},  {"/p/noext", 0x01000000},
        {"/p.jpg/noext", 0x01000000}, {"/p/a.jpgx", 0x01000000}, {dir.Path("album.jpg"), 0x80000001},
        {dir.Path(), 0x80000001},
    };
    // Extensions match without regard to case and only as a whole, so .jpgx and an extension in a
    // folder name fall to the default code.
    for (const Case& c : cases)
        EXPECT_EQ(XpGetFileFormat(c.path.c_str()), c.expected) << c.path;
    EXPECT_EQ(XpFormatFamily(0x10030401), 4u);
    EXPECT_EQ(XpFormatSubKind(0x10030401), 3u);
}
