#pragma once
// Helpers of the file tests: a scratch folder, whole-file reads and writes, and a cap on file size
// that makes writing fail part-way even for root.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace velorin::test {

class TDocasnaSlozka {
public:
    TDocasnaSlozka()
    {
        std::string sablona = (std::filesystem::temp_directory_path() / "velorin-XXXXXX").string();
        if (!::mkdtemp(sablona.data()))
            throw std::runtime_error("mkdtemp");
        Cesta = sablona;
    }
    ~TDocasnaSlozka() { std::filesystem::remove_all(Cesta); }
    std::string operator/(const std::string& jmeno) const { return (Cesta / jmeno).string(); }
    // Names of the entries, to see that no temporary file stays behind.
    std::vector<std::string> Obsah() const
    {
        std::vector<std::string> v;
        for (const auto& e : std::filesystem::directory_iterator(Cesta))
            v.push_back(e.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }
    std::filesystem::path Cesta;
};

inline std::string CtiSoubor(const std::string& cesta)
{
    std::ifstream f(cesta, std::ios::binary);
    if (!f)
        throw std::runtime_error("cannot read " + cesta);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void ZapisSoubor(const std::string& cesta, const std::string& obsah)
{
    std::ofstream f(cesta, std::ios::binary | std::ios::trunc);
    f << obsah;
}

// While it lives, no file can grow beyond the given size: writes past it fail with EFBIG.
class TMezVelikosti {
public:
    explicit TMezVelikosti(rlim_t bajtu)
    {
        StaraObsluha = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &Stara);
        rlimit nova = Stara;
        nova.rlim_cur = bajtu;
        ::setrlimit(RLIMIT_FSIZE, &nova);
    }
    ~TMezVelikosti()
    {
        ::setrlimit(RLIMIT_FSIZE, &Stara);
        ::signal(SIGXFSZ, StaraObsluha);
    }

private:
    rlimit Stara{};
    sighandler_t StaraObsluha;
};

// While it lives, the process may take at most `bajtu` more address space than it holds now: an
// allocation past that fails (std::bad_alloc) instead of taking the machine's memory.
class TMezPameti {
public:
    explicit TMezPameti(size_t bajtu)
    {
        ::getrlimit(RLIMIT_AS, &Stara);
        std::ifstream f("/proc/self/status");
        std::string radek;
        size_t kb = 0;
        while (std::getline(f, radek))
            if (radek.rfind("VmSize:", 0) == 0)
                kb = std::stoul(radek.substr(7));
        rlimit nova = Stara;
        nova.rlim_cur = std::min<rlim_t>(Stara.rlim_cur, rlim_t(kb) * 1024 + bajtu);
        ::setrlimit(RLIMIT_AS, &nova);
    }
    ~TMezPameti() { ::setrlimit(RLIMIT_AS, &Stara); }

private:
    rlimit Stara{};
};

// Runs the check as an ordinary user, so that permissions count even when the tests run as root
// (then in a child process that gives up root). Returns what the check returned.
inline bool JakoBeznyUzivatel(const std::function<bool()>& kontrola)
{
    if (::geteuid() != 0)
        return kontrola();
    pid_t pid = ::fork();
    if (pid == 0) {
        bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && kontrola();
        ::_exit(ok ? 0 : 1);
    }
    int stav = 0;
    ::waitpid(pid, &stav, 0);
    return WIFEXITED(stav) && WEXITSTATUS(stav) == 0;
}

} // namespace velorin::test
