#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

// Runs a shell command and gives its standard output; the exit status goes
// to *status when asked for.
inline std::string RunCommand(const std::string& command, int* status = nullptr)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, got);
    const int result = pclose(pipe);
    if (status)
        *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    return output;
}

inline std::string ShellQuote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// One tag as exiftool reads it, list items joined with '|'.
inline std::string ExiftoolTag(const std::string& path, const std::string& tag)
{
    std::string value = RunCommand("exiftool -s3 -sep '|' -" + tag + " " + ShellQuote(path));
    while (!value.empty() && value.back() == '\n')
        value.pop_back();
    return value;
}
