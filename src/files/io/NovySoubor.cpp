#include "files/io/NovySoubor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "files/io/DocasnySoubor.h"

namespace velorin {
namespace {

constexpr size_t kBlok = size_t{1} << 16;

[[noreturn]] void Chyba(int e)
{
    throw std::system_error(e, std::generic_category());
}

// A symbolic link is followed, so that saving keeps the link and replaces the file it points to.
std::string SkutecnyCil(const std::string& cil)
{
    std::error_code ec;
    if (std::filesystem::is_symlink(cil, ec)) {
        std::filesystem::path c = std::filesystem::canonical(cil, ec);
        if (!ec)
            return c.string();
    }
    return cil;
}

constexpr std::string_view kPripona = ".tmp";

} // namespace

size_t ZapisVse(int fd, std::string_view data)
{
    size_t hotovo = 0;
    while (hotovo < data.size()) {
        ssize_t n = ::write(fd, data.data() + hotovo, data.size() - hotovo);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (n == 0) {
            errno = EIO;
            break;
        }
        hotovo += static_cast<size_t>(n);
    }
    return hotovo;
}

TNovySoubor::TNovySoubor(const std::string& cil) : Cil(SkutecnyCil(cil))
{
    // Renaming needs only the folder's permission; a file its owner made read-only must still refuse.
    if (::access(Cil.c_str(), F_OK) == 0 && ::access(Cil.c_str(), W_OK) != 0)
        Chyba(errno);
    // What saves that were killed left beside this target goes now, before this save adds its own.
    OdstranZbytky(Cil, kPripona);
    for (int pokus = 0; pokus < 100; ++pokus) {
        Docasny = DocasneJmeno(Cil, kPripona);
        Fd = VytvorDocasny(Docasny);
        if (Fd >= 0)
            return;
        if (errno != EEXIST) {
            Docasny.clear();
            Chyba(errno);
        }
    }
    Docasny.clear();
    Chyba(EEXIST);
}

TNovySoubor::~TNovySoubor()
{
    if (Fd >= 0)
        ZavriAOdstran(Fd, Docasny);
}

void TNovySoubor::Zapis(std::string_view data)
{
    Zasobnik.append(data);
    if (Zasobnik.size() >= kBlok)
        Vyprazdni();
}

void TNovySoubor::Vyprazdni()
{
    if (ZapisVse(Fd, Zasobnik) < Zasobnik.size())
        Chyba(errno);
    Zasobnik.clear();
}

void TNovySoubor::Dokonci()
{
    Vyprazdni();
    struct stat st;
    if (::stat(Cil.c_str(), &st) == 0) {
        // Only root can give a file away; for anyone else the file simply stays theirs.
        (void)::fchown(Fd, st.st_uid, st.st_gid);
        if (::fchmod(Fd, st.st_mode & 07777) != 0)
            Chyba(errno);
    }
    if (::fsync(Fd) != 0)
        Chyba(errno);
    // Renamed while still open and locked, so that no clean-up takes it for a leftover in between.
    if (std::rename(Docasny.c_str(), Cil.c_str()) != 0)
        Chyba(errno);
    const int fd = Fd;
    Fd = -1;
    if (::close(fd) != 0)
        Chyba(errno);
}

} // namespace velorin
