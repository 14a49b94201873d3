#pragma once
// Running the outside programs that the interop tests hand blocks to.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "files/PomocneSoubory.h"

namespace velorin::test {

inline bool MaNastroj(const std::string& jmeno)
{
    return std::system(("command -v " + jmeno + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs `prikaz` in `slozka` with a time limit; its output goes to `log` (shown when it fails).
inline ::testing::AssertionResult Spust(const std::string& slozka, const std::string& prikaz,
                                        const std::string& log, int sekund)
{
    const std::string cely = "cd '" + slozka + "' && timeout " + std::to_string(sekund) + " " + prikaz + " >'"
                             + log + "' 2>&1 </dev/null";
    const int rc = std::system(cely.c_str());
    if (rc == 0)
        return ::testing::AssertionSuccess();
    std::string vystup;
    try {
        vystup = CtiSoubor(log);
    } catch (const std::exception&) {
    }
    if (vystup.size() > 4000)
        vystup = "…" + vystup.substr(vystup.size() - 4000);
    // The shell's status: the exit code of the command (124 when the time limit ended it, 128 + n for signal n).
    return ::testing::AssertionFailure() << prikaz << " ended with exit code "
                                         << (WIFEXITED(rc) ? WEXITSTATUS(rc) : rc) << ":\n" << vystup;
}

} // namespace velorin::test
