// The binary matrix file. All integers little-endian:
//   "VLR", byte 1, byte 1, name length L (int32), L name bytes, rows (int32), columns (int32),
//   then one zlib stream whose content is rows x columns cells of 76 bytes, row by row: the real
//   and then the imaginary part, each a 38-byte record Cela, Citatel, Jmenovatel (int64 each),
//   Typ (int32) and Hodnota (the 10 bytes of the 80-bit extended real).
// Version 2 (byte 4 = 2), written only for a matrix holding a value beyond the 64-bit fields, is the same
// but for such a value: its record has Cela, Citatel and Jmenovatel 0 (no other record has a zero
// denominator) and is followed by its reduced numerator and denominator as decimal digit texts, each after
// its length (int32). The body is then longer than the cells' fixed size.
// Version 3 (byte 4 = 3), written only for a matrix over Z_p, is version 1 with the prime p (int32) after the
// columns; every cell is then a whole number 0 ... p - 1.
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <flint/ulong_extras.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "files/io/Kodovani.h"
#include "files/io/NovySoubor.h"
#include "files/ZaznamZlomku.h"
#include "files/Soubory.h"
#include "matrix/ZpBunky.h"
#include "matrix/Velikost.h"
#include "numbers/VelkyZlomek.h"

namespace velorin {
namespace {

constexpr char kZnacka[3] = {'V', 'L', 'R'};
constexpr size_t kHlavickaBezJmena = 17;
constexpr size_t kBunka = 2 * zaznam::kDelka;
constexpr size_t kBunekVBloku = 862;  // about 64 KiB of body at a time
constexpr size_t kVstupniBlok = size_t{1} << 16;
// Deflate turns at most 1032 bytes into one: a header claiming more body than that is damaged.
constexpr unsigned __int128 kNejvetsiPomer = 1032;
// A matrix without columns holds nothing the body could vouch for; only its rows are counted.
constexpr int32_t kNejviceRadkuBezSloupcu = 1 << 20;
// Rows are reserved whole up to this width; a wider row grows as its cells arrive.
constexpr size_t kRezervaRadku = size_t{1} << 16;

// Room for one more element: the capacity doubles as it would for push_back, but never past `nejvic`,
// the count the header gave, so that nothing is allocated for cells the file does not claim.
template <class V> void MistoProDalsi(V& v, size_t nejvic)
{
    if (v.size() == v.capacity())
        v.reserve(std::min(nejvic, std::max<size_t>(2 * v.capacity(), 16)));
}

// A cell of a Z_p file: a whole number 0 ... p - 1 with a zero imaginary part; any other is damage.
// A stored kind is one of the five; any other code is damage.
bool PlatnyTyp(const TKomplexniZlomek& z)
{
    return static_cast<uint32_t>(z.Re.Typ) <= TypZlomku::Realny && static_cast<uint32_t>(z.Im.Typ) <= TypZlomku::Realny;
}

struct Poskozeny : std::runtime_error {
    Poskozeny() : std::runtime_error("damaged file") {}
};

// Maps the pages of memory about to be written with one call instead of a fault per page: for a large
// matrix the faults of its fresh memory cost more than inflating the whole body. Only advice; a kernel
// that does not know it leaves the pages to fault in as before.
void NamapujPredem(const void* p, size_t n)
{
#ifdef MADV_POPULATE_WRITE
    static const uintptr_t stranka = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const uintptr_t zacatek = reinterpret_cast<uintptr_t>(p) & ~(stranka - 1);
    const uintptr_t konec = (reinterpret_cast<uintptr_t>(p) + n + stranka - 1) & ~(stranka - 1);
    (void)::madvise(reinterpret_cast<void*>(zacatek), konec - zacatek, MADV_POPULATE_WRITE);
#else
    (void)p;
    (void)n;
#endif
}

class TSoubor {
public:
    explicit TSoubor(const std::string& cesta) : F(std::fopen(cesta.c_str(), "rb"))
    {
        struct stat st;
        if (!F || ::fstat(::fileno(F), &st) != 0)
            throw Poskozeny();
        Zbyva = static_cast<uint64_t>(st.st_size);
    }
    ~TSoubor()
    {
        if (F)
            std::fclose(F);
    }
    TSoubor(const TSoubor&) = delete;
    TSoubor& operator=(const TSoubor&) = delete;

    void Cti(void* kam, size_t n)
    {
        if (n > Zbyva || std::fread(kam, 1, n, F) != n)
            throw Poskozeny();
        Zbyva -= n;
    }
    int32_t Cti32()
    {
        unsigned char b[4];
        Cti(b, 4);
        return zaznam::CtiCele<int32_t>(b);
    }
    // What a read may still get, by the size the file had when it was opened.
    uint64_t Zbyvajici() const { return Zbyva; }
    // Up to n bytes, fewer only at the end of the file.
    size_t CtiCast(void* kam, size_t n)
    {
        size_t r = std::fread(kam, 1, n, F);
        if (r < n && std::ferror(F))
            throw Poskozeny();
        return r;
    }

private:
    std::FILE* F;
    uint64_t Zbyva = 0;
};

// The body, inflated in blocks and never beyond the size the header gave it.
class TRozbalovac {
public:
    TRozbalovac(TSoubor& soubor, uint64_t delka) : Soubor(soubor), Zbyva(delka), Vstup(kVstupniBlok)
    {
        if (inflateInit(&Z) != Z_OK)
            throw Poskozeny();
    }
    ~TRozbalovac() { inflateEnd(&Z); }
    TRozbalovac(const TRozbalovac&) = delete;
    TRozbalovac& operator=(const TRozbalovac&) = delete;

    // The next n bytes of the body, valid until the next call.
    const unsigned char* Dalsi(size_t n)
    {
        if (Plno - Pozice < n)
            Dopln(n);
        const unsigned char* p = Blok.data() + Pozice;
        Pozice += n;
        return p;
    }

    // The stream must end, and be whole, exactly where the body does, and the file with it.
    void OverKonec()
    {
        unsigned char navic;
        if (Pozice != Plno || Rozbal(&navic, 1) != 0 || !Konec || Z.avail_in != 0 || Soubor.CtiCast(&navic, 1) != 0)
            throw Poskozeny();
    }

private:
    // Moves what is left of the block to its start and inflates at least n bytes in all after it (a block,
    // or the rest of the body, at a time). The block only grows: its bytes are overwritten, never cleared.
    void Dopln(size_t n)
    {
        const size_t zbytek = Plno - Pozice;
        if (zbytek > 0)
            std::memmove(Blok.data(), Blok.data() + Pozice, zbytek);
        Pozice = 0;
        const size_t pridat = static_cast<size_t>(std::min<uint64_t>(Zbyva, std::max(n - zbytek, kBunekVBloku * kBunka)));
        if (Blok.size() < zbytek + pridat)
            Blok.resize(zbytek + pridat);
        const size_t r = Rozbal(Blok.data() + zbytek, pridat);
        Plno = zbytek + r;
        Zbyva -= r;
        if (Plno < n)
            throw Poskozeny();  // the body ends early
    }

    size_t Rozbal(unsigned char* kam, size_t n)
    {
        Z.next_out = kam;
        Z.avail_out = static_cast<uInt>(n);
        while (Z.avail_out > 0 && !Konec) {
            if (Z.avail_in == 0) {
                size_t r = Soubor.CtiCast(Vstup.data(), Vstup.size());
                if (r == 0)
                    throw Poskozeny();  // the file ends inside the stream
                Z.next_in = Vstup.data();
                Z.avail_in = static_cast<uInt>(r);
            }
            int ret = inflate(&Z, Z_NO_FLUSH);
            if (ret == Z_STREAM_END)
                Konec = true;
            else if (ret != Z_OK)
                throw Poskozeny();
        }
        return n - Z.avail_out;
    }

    TSoubor& Soubor;
    uint64_t Zbyva;
    z_stream Z{};
    bool Konec = false;
    std::vector<unsigned char> Vstup;
    std::vector<unsigned char> Blok;
    size_t Plno = 0;  // bytes of Blok inflated
    size_t Pozice = 0;
};

// A digit text of a big value, after its length: drawn on the budget of big values before a digit is read.
void CtiCislo(TRozbalovac& telo, fmpz_t x, bool kladne)
{
    const int32_t delka = zaznam::CtiCele<int32_t>(telo.Dalsi(4));
    if (delka < 1)
        throw Poskozeny();
    CerpejBity(BituCislic(delka));
    const std::string text(reinterpret_cast<const char*>(telo.Dalsi(static_cast<size_t>(delka))), static_cast<size_t>(delka));
    if (text.find_first_not_of(kladne ? "0123456789" : "-0123456789") != std::string::npos
        || text.find('-', 1) != std::string::npos || fmpz_set_str(x, text.c_str(), 10) != 0)
        throw Poskozeny();
}

// One part of a version 2 cell: a record, and the digits of a big value after it.
TZlomek CtiCast(TRozbalovac& telo)
{
    unsigned char zaznam[zaznam::kDelka];
    std::memcpy(zaznam, telo.Dalsi(zaznam::kDelka), sizeof zaznam);
    if (zaznam::CtiCele<int64_t>(zaznam + 16) != 0)
        return zaznam::Cti(zaznam);
    const int32_t typ = zaznam::CtiCele<int32_t>(zaznam + 24);
    vnitrni::TRacionalni v;
    CtiCislo(telo, fmpq_numref(v.q), false);
    CtiCislo(telo, fmpq_denref(v.q), true);
    if (typ < TypZlomku::Vypocteny || typ >= TypZlomku::Realny || fmpz_is_zero(fmpq_denref(v.q)))
        throw Poskozeny();
    fmpq_canonicalise(v.q);
    return vnitrni::ZeZlomku(v.q, true, typ);
}

void ZapisCislo(std::vector<unsigned char>& blok, size_t& plno, const fmpz_t x)
{
    char* text = fmpz_get_str(nullptr, 10, x);
    const size_t delka = std::strlen(text);
    blok.resize(std::max(blok.size(), plno + 4 + delka));
    zaznam::ZapisCele(blok.data() + plno, static_cast<int32_t>(delka));
    std::memcpy(blok.data() + plno + 4, text, delka);
    plno += 4 + delka;
    flint_free(text);
}

// One part of a cell into the block at plno: its record, and a big value's digits after it.
void ZapisCast(std::vector<unsigned char>& blok, size_t& plno, const TZlomek& z)
{
    blok.resize(std::max(blok.size(), plno + zaznam::kDelka));
    if (!z.Velky) {
        zaznam::Zapis(blok.data() + plno, z);
        plno += zaznam::kDelka;
        return;
    }
    TZlomek pole = TZlomek::CreateReal(z.Hodnota);
    pole.Jmenovatel = 0;
    pole.Typ = z.Typ;
    zaznam::Zapis(blok.data() + plno, pole);
    plno += zaznam::kDelka;
    ZapisCislo(blok, plno, fmpq_numref(vnitrni::VelkaHodnota(z)));
    ZapisCislo(blok, plno, fmpq_denref(vnitrni::VelkaHodnota(z)));
}

TVelorin Nacti(const std::string& path)
{
    TSoubor f(path);
    unsigned char zacatek[5];
    f.Cti(zacatek, sizeof zacatek);
    if (std::memcmp(zacatek, kZnacka, sizeof kZnacka) != 0 || zacatek[4] < 1 || zacatek[4] > 3)
        throw Poskozeny();
    const bool verze2 = zacatek[4] == 2;
    const bool verze3 = zacatek[4] == 3;
    bool velke = false;

    int32_t delkaJmena = f.Cti32();
    if (delkaJmena < 0 || static_cast<uint64_t>(delkaJmena) + 8 > f.Zbyvajici())
        throw Poskozeny();
    std::string jmeno(static_cast<size_t>(delkaJmena), '\0');
    f.Cti(jmeno.data(), jmeno.size());
    int32_t m = f.Cti32();
    int32_t n = f.Cti32();
    if (m < 0 || n < 0 || (n == 0 && m > kNejviceRadkuBezSloupcu))
        throw Poskozeny();
    const int32_t modul = verze3 ? f.Cti32() : 0;
    if (verze3 && (modul < 2 || !n_is_prime(uint64_t(modul))))
        throw Poskozeny();
    const unsigned __int128 delkaTela = static_cast<unsigned __int128>(m) * static_cast<unsigned>(n) * kBunka;
    if (delkaTela > kNejvetsiPomer * f.Zbyvajici())
        throw Poskozeny();
    // A size this computer cannot hold is refused before the first row, as creating the matrix would be.
    OverVelikost(m, n);
    // Version 2 is longer by its digits: bounded only by what the compressed rest of the file can give.
    const uint64_t delka = verze2 ? static_cast<uint64_t>(kNejvetsiPomer * f.Zbyvajici()) : static_cast<uint64_t>(delkaTela);

    // The rows grow as the body delivers their cells, so memory follows what the file really holds.
    TVelorin M = TVelorin::Create(0, 0, Cp1250NaUtf8(jmeno));
    M.PocetSloupcu = n;
    TRozbalovac telo(f, delka);
    for (int32_t r = 0; r < m; ++r) {
        TRadekVelorin radek;
        radek.reserve(std::min(static_cast<size_t>(n), kRezervaRadku));
        NamapujPredem(radek.data(), radek.capacity() * sizeof(TKomplexniZlomek));
        for (int32_t c = 0; c < n; ++c) {
            MistoProDalsi(radek, static_cast<size_t>(n));
            if (verze2) {
                TZlomek re = CtiCast(telo);
                radek.push_back(TKomplexniZlomek{std::move(re), CtiCast(telo)});
                velke = velke || radek.back().Re.Velky || radek.back().Im.Velky;
            } else {
                const unsigned char* p = telo.Dalsi(kBunka);
                radek.push_back(TKomplexniZlomek{zaznam::Cti(p), zaznam::Cti(p + zaznam::kDelka)});
            }
            if (!PlatnyTyp(radek.back()) || (verze3 && !JePrvkemZp(radek.back(), uint32_t(modul))))
                throw Poskozeny();
        }
        MistoProDalsi(M.Prvky, static_cast<size_t>(m));
        M.Prvky.push_back(std::move(radek));
        M.PocetRadku = r + 1;
    }
    telo.OverKonec();
    // Version 2 is written only for a value beyond the fields.
    if (verze2 && !velke)
        throw Poskozeny();
    M.Modul = uint32_t(modul);
    return M;
}

class TKomprese {
public:
    explicit TKomprese(TNovySoubor& cil) : Cil(cil), Vystup(kVstupniBlok)
    {
        if (deflateInit(&Z, Z_DEFAULT_COMPRESSION) != Z_OK)
            throw std::runtime_error("deflateInit");
    }
    ~TKomprese() { deflateEnd(&Z); }
    TKomprese(const TKomprese&) = delete;
    TKomprese& operator=(const TKomprese&) = delete;

    void Pridej(const unsigned char* data, size_t n) { Proved(data, n, Z_NO_FLUSH); }
    void Dokonci() { Proved(nullptr, 0, Z_FINISH); }

private:
    void Proved(const unsigned char* data, size_t n, int flush)
    {
        Z.next_in = const_cast<unsigned char*>(data);
        Z.avail_in = static_cast<uInt>(n);
        int ret;
        do {
            Z.next_out = Vystup.data();
            Z.avail_out = static_cast<uInt>(Vystup.size());
            ret = deflate(&Z, flush);
            if (ret == Z_STREAM_ERROR)
                throw std::runtime_error("deflate");
            Cil.Zapis(std::string_view(reinterpret_cast<const char*>(Vystup.data()), Vystup.size() - Z.avail_out));
        } while (Z.avail_out == 0);
        if (flush == Z_FINISH && ret != Z_STREAM_END)
            throw std::runtime_error("deflate");
    }

    TNovySoubor& Cil;
    z_stream Z{};
    std::vector<unsigned char> Vystup;
};

void Uloz(const TVelorin& M, const std::string& path)
{
    TNovySoubor f(path);
    const std::string jmeno = Utf8NaCp1250(M.Nazev);
    std::string hlavicka(kHlavickaBezJmena + jmeno.size() + (M.Modul != 0 ? 4 : 0), '\0');
    auto* h = reinterpret_cast<unsigned char*>(hlavicka.data());
    std::memcpy(h, kZnacka, sizeof kZnacka);
    const bool verze2 = M.Modul == 0 && MaVelkeHodnoty(M);
    h[3] = 1;
    h[4] = M.Modul != 0 ? 3 : verze2 ? 2 : 1;
    zaznam::ZapisCele(h + 5, static_cast<int32_t>(jmeno.size()));
    std::memcpy(h + 9, jmeno.data(), jmeno.size());
    zaznam::ZapisCele(h + 9 + jmeno.size(), M.PocetRadku);
    zaznam::ZapisCele(h + 13 + jmeno.size(), M.PocetSloupcu);
    if (M.Modul != 0)
        zaznam::ZapisCele(h + 17 + jmeno.size(), static_cast<int32_t>(M.Modul));
    f.Zapis(hlavicka);

    TKomprese telo(f);
    std::vector<unsigned char> blok(kBunekVBloku * kBunka);
    size_t plno = 0;
    for (int32_t r = 0; r < M.PocetRadku; ++r) {
        for (int32_t c = 0; c < M.PocetSloupcu; ++c) {
            const TKomplexniZlomek& bunka = M.Prvky[r][c];
            if (verze2) {
                ZapisCast(blok, plno, bunka.Re);
                ZapisCast(blok, plno, bunka.Im);
                if (plno >= kBunekVBloku * kBunka) {
                    telo.Pridej(blok.data(), plno);
                    plno = 0;
                }
                continue;
            }
            zaznam::Zapis(blok.data() + plno, bunka.Re);
            zaznam::Zapis(blok.data() + plno + zaznam::kDelka, bunka.Im);
            plno += kBunka;
            if (plno == blok.size()) {
                telo.Pridej(blok.data(), plno);
                plno = 0;
            }
        }
    }
    telo.Pridej(blok.data(), plno);
    telo.Dokonci();
    f.Dokonci();
}

} // namespace

TVelorin NactiBinarni(const std::string& path)
{
    return PriCteni([&] { return Nacti(path); });
}

void UlozBinarni(const TVelorin& M, const std::string& path)
{
    PriZapisu([&] { Uloz(M, path); });
}

} // namespace velorin
