#include "files/io/DocasnySoubor.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace velorin {
namespace {

constexpr std::string_view kZnacka = ".velorin-";
constexpr std::string_view kZnaky = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kNahodnych = 6;

bool TentyzSoubor(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The folder and the file part of a path.
std::pair<std::string, std::string> Rozdel(const std::string& cesta)
{
    const size_t lomitko = cesta.rfind('/');
    if (lomitko == std::string::npos)
        return {".", cesta};
    return {lomitko == 0 ? "/" : cesta.substr(0, lomitko), cesta.substr(lomitko + 1)};
}

// Exactly jmeno == soubor + ".velorin-" + six of kZnaky + pripona.
bool JmenoZbytku(std::string_view jmeno, std::string_view soubor, std::string_view pripona)
{
    if (jmeno.size() != soubor.size() + kZnacka.size() + kNahodnych + pripona.size() || !jmeno.starts_with(soubor)
        || !jmeno.ends_with(pripona))
        return false;
    jmeno.remove_prefix(soubor.size());
    if (!jmeno.starts_with(kZnacka))
        return false;
    for (char c : jmeno.substr(kZnacka.size(), kNahodnych))
        if (kZnaky.find(c) == std::string_view::npos)
            return false;
    return true;
}

// A leftover is removed only when it is a regular file of ours that no save holds, and only while its name
// still is the file that was checked.
void OdstranZbytek(const std::string& cesta) noexcept
{
    const int fd = ::open(cesta.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ZavriAOdstran(fd, cesta);
    else
        ::close(fd);
}

} // namespace

std::string DocasneJmeno(const std::string& zaklad, std::string_view pripona)
{
    std::random_device rd;
    std::string s = zaklad;
    s += kZnacka;
    for (size_t i = 0; i < kNahodnych; ++i)
        s += kZnaky[rd() % kZnaky.size()];
    s += pripona;
    return s;
}

int VytvorDocasny(const std::string& jmeno)
{
    for (int pokus = 0; pokus < 100; ++pokus) {
        const int fd = ::open(jmeno.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            return -1;
        // Between creating and locking, a clean-up of another save may have taken the lock and be removing the
        // file: the lock waits for it, and a name that no longer leads here is made again.
        struct stat a, b;
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &a) != 0 || (::lstat(jmeno.c_str(), &b) == 0 && TentyzSoubor(a, b)))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

void OdstranZbytky(const std::string& zaklad, std::string_view pripona) noexcept
{
    try {
        const auto [slozka, soubor] = Rozdel(zaklad);
        DIR* d = ::opendir(slozka.c_str());
        if (!d)
            return;
        while (const dirent* e = ::readdir(d))
            if (JmenoZbytku(e->d_name, soubor, pripona))
                OdstranZbytek(slozka + '/' + e->d_name);
        ::closedir(d);
    } catch (...) {
        // Only memory for a name can fail here; a leftover that stays costs nothing but its space.
    }
}

void ZavriAOdstran(int fd, const std::string& jmeno) noexcept
{
    struct stat a, b;
    if (::fstat(fd, &a) == 0 && ::lstat(jmeno.c_str(), &b) == 0 && TentyzSoubor(a, b))
        ::unlink(jmeno.c_str());
    ::close(fd);
}

} // namespace velorin
