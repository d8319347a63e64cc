/*
 * Makes a uniquely named folder under the system temporary folder with mkdtemp on construction and
 * deletes it with everything inside on destruction; Write and Read move whole files as raw bytes.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <stdlib.h>

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "xptest-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, writing through pattern's buffer from data().
        m_path = mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(m_path); }

    std::string Path(const std::string& name = "") const { return name.empty() ? m_path : m_path + "/" + name; }

    std::string Write(const std::string& name, const std::string& content) const
    {
        std::ofstream(Path(name), std::ios::binary) << content;
        return Path(name);
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string m_path;
};
