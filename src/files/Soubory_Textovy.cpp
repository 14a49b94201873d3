// The semicolon-separated text file: one line per row, no header, no quoting.
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "files/io/Kodovani.h"
#include "files/io/NovySoubor.h"
#include "files/PoleStredniku.h"
#include "files/Soubory.h"

namespace velorin {
namespace {

// A line wider than the matrix widens every row; a shorter one leaves zeros.
void NactiRadek(TVelorin& M, std::string_view radek)
{
    int32_t j = 0;
    PoleStredniku(radek, [&](std::string_view pole) {
        ++j;
        if (j > M.PocetSloupcu)
            M.PridejSloupce(1);
        M.Prvky.back()[j - 1] = TKomplexniZlomek::CreateText(std::string(pole));
    });
}

TVelorin Nacti(const std::string& path, std::string name)
{
    std::ifstream f(path, std::ios::binary);
    if (!f)
        throw std::runtime_error("cannot open");
    std::string bajty((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad())
        throw std::runtime_error("cannot read");
    const std::string text = Cp1250NaUtf8(bajty);
    bajty = std::string();

    TVelorin M = TVelorin::Create(0, 0, std::move(name));
    // A line ends with CR LF, LF or CR; the break is not part of it. An empty line is a row of zeros.
    size_t i = 0;
    while (i < text.size()) {
        M.PridejRadky(1);
        size_t konec = text.find_first_of("\r\n", i);
        if (konec == std::string::npos)
            konec = text.size();
        NactiRadek(M, std::string_view(text).substr(i, konec - i));
        i = konec + (text.compare(konec, 2, "\r\n") == 0 ? 2 : 1);
    }
    return M;
}

void Uloz(const TVelorin& M, const std::string& path)
{
    TNovySoubor f(path);
    std::string radek;
    for (int32_t r = 0; r < M.PocetRadku; ++r) {
        radek.clear();
        for (int32_t c = 0; c < M.PocetSloupcu; ++c) {
            if (c > 0)
                radek += ';';
            radek += M.Prvky[r][c].NaTextProSoubor();
        }
        radek += "\r\n";
        f.Zapis(Utf8NaCp1250(radek));
    }
    f.Dokonci();
}

} // namespace

TVelorin NactiText(const std::string& path, std::string name)
{
    return PriCteni([&] { return Nacti(path, std::move(name)); });
}

void UlozText(const TVelorin& M, const std::string& path)
{
    PriZapisu([&] { Uloz(M, path); });
}

} // namespace velorin
