// Values beyond the 64-bit fields, exact in FLINT's rationals.
#include "numbers/VelkyZlomek.h"

#include <cassert>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

#include "numbers/SkladVelkych_Vnitrni.h"
#include "numbers/Uklid.h"
#include "numbers/uKomplex.h"
#include "numbers/uZlomky_Vnitrni.h"

namespace velorin {

bool PresneBezOmezeni = false;

namespace vnitrni {

// The memory of a value's digits, in bytes.
double Bajtu(const fmpq_t q) { return static_cast<double>(fmpz_size(fmpq_numref(q)) + fmpz_size(fmpq_denref(q))) * 8; }

namespace {

// The last generation given; each new value takes the next, so none repeats in any store (2^63 values would
// take centuries to make), and a handle used in a store it does not belong to never meets its generation.
std::atomic<int64_t> posledniGenerace{0};

// The store a thread was given; none: the main store.
thread_local TSklad* aktivni = nullptr;

TSklad& HlavniSklad();

// At exit every value goes back to FLINT, whose own pages hold them behind tagged pointers that a leak check
// cannot follow. Nothing reads a big value then: statics destroyed later only free the memory of their cells.
void VratVse() { Vyprazdni(HlavniSklad()); }

// Never destroyed: a static matrix may be destroyed after everything else. It belongs to the thread that
// first used it (the window's thread, a test's main thread).
TSklad& HlavniSklad()
{
    static TSklad* s = [] {
        auto* novy = new TSklad(0, std::this_thread::get_id());
        std::atexit(VratVse);
        return novy;
    }();
    return *s;
}

// The run stores a thread owns now, by number; under ZamekVlastniku.
std::vector<uint64_t>& VlastneneBehy()
{
    static auto* behy = new std::vector<uint64_t>;
    return *behy;
}

// The handle's generation, the magnitude of Citatel; its sign is the value's, read by JeZaporna.
int64_t Generace(const TZlomek& z) { return z.Citatel < 0 ? -z.Citatel : z.Citatel; }

// Uloz on the calling thread's store.
void Uloz(const fmpq_t q, TZlomek& r)
{
    TSklad& s = Sklad();
    HlidejVlakno(s);
    Uloz(s, q, r);
}

// The value at a filled place out of the store, its place free for the next one.
void Uvolni(TSklad& s, size_t misto)
{
    TVelke* v = s.mista[misto];
    s.bajtu -= Bajtu(v->q);
    fmpq_clear(v->q);
    delete v;
    s.mista[misto] = nullptr;
    s.volna.push_back(static_cast<int64_t>(misto));
    --s.hodnot;
}

} // namespace

// One thread-local read on every use: the hot paths of the big form reach their store through it.
TSklad& Sklad()
{
    TSklad* s = aktivni;
    return s ? *s : HlavniSklad();
}

TSklad* VymenSklad(TSklad* sklad) { return std::exchange(aktivni, sklad); }

void NastavVlastnika(TSklad& s, std::thread::id vlastnik)
{
    std::vector<uint64_t>& behy = VlastneneBehy();
    if (vlastnik == std::thread::id()) {
        behy.erase(std::find(behy.begin(), behy.end(), s.cislo));
    } else {
        behy.push_back(s.cislo);
    }
    s.vlastnik = vlastnik;
}

std::mutex& ZamekVlastniku()
{
    static auto* zamek = new std::mutex;
    return *zamek;
}

// Checked on every use of a store, always: a data race would silently corrupt it, and on the big path
// reading the thread's id costs nothing beside the FLINT arithmetic around it.
void HlidejVlakno(const TSklad& s)
{
    if (std::this_thread::get_id() != s.vlastnik) [[unlikely]]
        ChybaVlakna();
}

void ChybaVlakna() { throw Exception("Vnitřní chyba: velké číslo použito mimo vlákno, kterému patří"); }

void Uloz(TSklad& s, const fmpq_t q, TZlomek& r)
{
    if (s.volna.empty()) {
        // Room for every place to be freed, so that a clean-up never allocates; grown by doubling, as an
        // exact reserve per new place would map and copy the whole list again for every value.
        if (s.volna.capacity() < s.mista.size() + 1)
            s.volna.reserve(std::max(2 * s.volna.capacity(), s.mista.size() + 1));
        s.mista.push_back(nullptr);
        s.volna.push_back(static_cast<int64_t>(s.mista.size()) - 1);
    }
    auto* v = new TVelke;
    fmpq_init(v->q);
    fmpq_set(v->q, q);
    v->kolo = s.kolo;
    v->generace = posledniGenerace.fetch_add(1, std::memory_order_relaxed) + 1;
    const int64_t misto = s.volna.back();
    if (s.sbira && s.mimoSber == 0)
        s.sebrane.push_back(misto);
    s.volna.pop_back();
    s.mista[static_cast<size_t>(misto)] = v;
    ++s.hodnot;
    s.bajtu += Bajtu(v->q);
    s.noveOdVraceni = true;
    r.Cela = misto;
    r.Citatel = fmpz_sgn(fmpq_numref(q)) < 0 ? -v->generace : v->generace;
}

TVelke& Zaznam(TSklad& s, const TZlomek& z)
{
    assert(z.Velky);
    const auto misto = static_cast<uint64_t>(z.Cela);
    TVelke* v = misto < s.mista.size() ? s.mista[misto] : nullptr;
    if (!v || v->generace != Generace(z)) [[unlikely]]
        throw Exception("Vnitřní chyba: velké číslo již bylo uvolněno");
    return *v;
}

void Vyprazdni(TSklad& s)
{
    for (size_t i = 0; i < s.mista.size(); ++i)
        if (s.mista[i])
            Uvolni(s, i);
}

// The entry of a handle in the calling thread's store, checked: a freed value, a value of another store or
// a store of another thread raises, never another entry.
TVelke& Zaznam(const TZlomek& z)
{
    TSklad& s = Sklad();
    HlidejVlakno(s);
    return Zaznam(s, z);
}

const fmpq* VelkaHodnota(const TZlomek& z) { return Zaznam(z).q; }

namespace {

// The exact value of an operand.
struct Zlomek : TRacionalni {
    Zlomek() = default;
    explicit Zlomek(const TZlomek& z) { NaZlomek(z, q); }
};
using Cele = TCele;

// The exact value of an operand to read: a big one where the store holds it, any other made here.
struct Hodnota {
    TRacionalni vlastni;
    const fmpq* q;
    explicit Hodnota(const TZlomek& z)
    {
        if (z.Velky) {
            q = VelkaHodnota(z);
        } else {
            NaZlomek(z, vlastni.q);
            q = vlastni.q;
        }
    }
    Hodnota(const Hodnota&) = delete;
    Hodnota& operator=(const Hodnota&) = delete;
};

double Bitu(const fmpq_t q) { return static_cast<double>(fmpz_bits(fmpq_numref(q)) + fmpz_bits(fmpq_denref(q))); }

// The top 64 bits of |x| and the power of two they stand for.
long double Horni64(const fmpz* x, slong& exponent)
{
    const slong bitu = static_cast<slong>(fmpz_bits(x));
    if (bitu <= 64) {
        exponent = 0;
        TCele a;
        fmpz_abs(a.x, x);
        return static_cast<long double>(fmpz_get_ui(a.x));
    }
    // Truncation is symmetric, so the top bits of x made positive are those of |x|, without copying x whole.
    TCele a;
    fmpz_tdiv_q_2exp(a.x, x, static_cast<ulong>(bitu - 64));
    fmpz_abs(a.x, a.x);
    exponent = bitu - 64;
    return static_cast<long double>(fmpz_get_ui(a.x));
}

// The 80-bit value of q, from the top 64 bits of its numerator and denominator (within a few units in the
// last place), nudged off 0 and ±1: tests by value (JeNula, JeJedna) must never take a value that is not 0
// or ±1 for one of them.
long double Priblizne(const fmpq_t q)
{
    const fmpz* n = fmpq_numref(q);
    if (fmpz_is_zero(n))
        return 0;
    const bool zaporne = fmpz_sgn(n) < 0;
    slong en, ed;
    const long double citatel = Horni64(n, en), jmenovatel = Horni64(fmpq_denref(q), ed);
    const slong exponent = en - ed;
    long double x = citatel / jmenovatel;
    x = exponent > 40000 ? std::numeric_limits<long double>::infinity()
        : exponent < -40000 ? 0.0L
                            : std::ldexp(x, static_cast<int>(exponent));
    if (zaporne)
        x = -x;
    if (x == 0)
        return zaporne ? -std::numeric_limits<long double>::denorm_min() : std::numeric_limits<long double>::denorm_min();
    if (x == 1 || x == -1) {
        const int proti = fmpq_cmp_si(q, zaporne ? -1 : 1);  // the side of ±1 the value lies on
        return std::nextafter(x, proti > 0 ? 2.0L : -2.0L);
    }
    return x;
}

TZlomek SPravidlem(const Zlomek& v, const TZlomek& a, const TZlomek& b)
{
    TZlomek r = ZeZlomku(v.q, a.Zkracovat, TypZlomku::Vypocteny);
    PravidloTypu(r, a, b);
    return r;
}

// The kind Prevracena and Opacna hand on: a decimal's, otherwise what Create gives.
int32_t TypJednoho(const TZlomek& a) { return a.Typ >= TypZlomku::Desetinny ? a.Typ : TypZlomku::Vypocteny; }

} // namespace

void NaZlomek(const TZlomek& z, fmpq_t q)
{
    if (z.Velky) {
        fmpq_set(q, VelkaHodnota(z));
        return;
    }
    if (z.Jmenovatel == 1) {
        fmpz_set_si(fmpq_numref(q), z.Cela);
        fmpz_one(fmpq_denref(q));
        return;
    }
    // cela + citatel / jmenovatel; the fields may be unreduced.
    fmpz_set_si(fmpq_denref(q), z.Jmenovatel);
    fmpz_set_si(fmpq_numref(q), z.Cela);
    fmpz_mul_si(fmpq_numref(q), fmpq_numref(q), z.Jmenovatel);
    fmpz_add_si(fmpq_numref(q), fmpq_numref(q), z.Citatel);
    fmpq_canonicalise(q);
}

namespace {

// Whether q is kept in the fields (its whole part fits and its denominator is within the limit), with its
// whole part and remainder.
bool DoPoli(const fmpq_t q, Cele& cela, Cele& citatel)
{
    if (fmpz_cmp_si(fmpq_denref(q), MezZlomku) > 0)
        return false;
    fmpz_tdiv_qr(cela.x, citatel.x, fmpq_numref(q), fmpq_denref(q));
    return fmpz_fits_si(cela.x);
}

} // namespace

TZlomek ZeZlomku(const fmpq_t q, bool Zkracovat, int32_t typ)
{
    TZlomek r;
    r.Zkracovat = Zkracovat;
    r.Typ = typ;
    const fmpz* n = fmpq_numref(q);
    const fmpz* d = fmpq_denref(q);
    {
        Cele cela, citatel;
        if (DoPoli(q, cela, citatel)) {
            r.Cela = fmpz_get_si(cela.x);
            r.Citatel = fmpz_get_si(citatel.x);
            r.Jmenovatel = fmpz_get_si(d);
            r.Hodnota = HodnotaPoli(r.Cela, r.Citatel, r.Jmenovatel);
            return r;
        }
    }
    Uloz(q, r);
    r.Jmenovatel = TZlomek::JmenovatelVelkeho;
    r.Velky = true;
    r.Hodnota = Priblizne(q);
    return r;
}

TZlomek ZPoli(bool Zkracovat, int64_t cela, int64_t citatel, int64_t jmenovatel)
{
    Zlomek v;
    fmpz_set_si(fmpq_numref(v.q), cela);
    fmpz_mul_si(fmpq_numref(v.q), fmpq_numref(v.q), jmenovatel);
    fmpz_add_si(fmpq_numref(v.q), fmpq_numref(v.q), citatel);
    fmpz_set_si(fmpq_denref(v.q), jmenovatel);
    fmpq_canonicalise(v.q);
    return ZeZlomku(v.q, Zkracovat, TypZlomku::Vypocteny);
}

TZlomek VelkySoucet(const TZlomek& a, const TZlomek& b, bool minus)
{
    const Hodnota x(a), y(b);
    HlidejBity(Bitu(x.q) + Bitu(y.q));
    // A big value plus or minus an exact zero is that value: what ZeZlomku would make of it, sharing its
    // place in the store instead of a new copy of its digits.
    const TZlomek* tentyz = a.Velky && JePresnaNula(b) ? &a : b.Velky && !minus && JePresnaNula(a) ? &b : nullptr;
    if (tentyz) {
        TZlomek r = *tentyz;
        r.Zkracovat = a.Zkracovat;
        r.Typ = TypZlomku::Vypocteny;
        r.Hodnota = Priblizne(tentyz == &a ? x.q : y.q);
        PravidloTypu(r, a, b);
        return r;
    }
    Zlomek v;
    if (minus)
        fmpq_sub(v.q, x.q, y.q);
    else
        fmpq_add(v.q, x.q, y.q);
    return SPravidlem(v, a, b);
}

bool VelkyPlusSoucin(const TZlomek& t, const TZlomek& p, const TZlomek& k, int32_t typ, TZlomek& v)
{
    assert(p.Velky || k.Velky);
    const Hodnota x(p), y(k), z(t);
    HlidejBity(Bitu(x.q) + Bitu(y.q));
    Zlomek soucin;
    // A big value is never zero: the product is zero exactly when a factor is an exact zero.
    if (JePresnaNula(p) || JePresnaNula(k)) {
        // t plus an exact zero: t's value, its fields kept or its place shared, its 80-bit value as the sum
        // forms it (from the fields, or the nearest one).
        HlidejBity(Bitu(z.q) + Bitu(soucin.q));
        v = t;
        v.Typ = typ;
        v.Hodnota = t.Velky ? Priblizne(z.q) : HodnotaPoli(t.Cela, t.Citatel, t.Jmenovatel);
        return true;
    }
    fmpq_mul(soucin.q, x.q, y.q);
    // The sum takes the big path when either of its operands is big.
    Cele cela, citatel;
    if (!t.Velky && DoPoli(soucin.q, cela, citatel))
        return false;
    HlidejBity(Bitu(z.q) + Bitu(soucin.q));
    fmpq_add(soucin.q, soucin.q, z.q);
    v = ZeZlomku(soucin.q, t.Zkracovat, typ);
    return true;
}

TZlomek VelkySoucin(const TZlomek& a, const TZlomek& b)
{
    const Hodnota x(a), y(b);
    HlidejBity(Bitu(x.q) + Bitu(y.q));
    Zlomek v;
    fmpq_mul(v.q, x.q, y.q);
    return SPravidlem(v, a, b);
}

TZlomek VelkaPrevracena(const TZlomek& a)
{
    Zlomek x(a);
    if (fmpq_is_zero(x.q))
        throw ENulovyJmenovatel("Jmenovatel nesmí být 0!");
    fmpq_inv(x.q, x.q);
    return ZeZlomku(x.q, a.Zkracovat, TypJednoho(a));
}

TZlomek VelkaOpacna(const TZlomek& a)
{
    Zlomek x(a);
    fmpq_neg(x.q, x.q);
    return ZeZlomku(x.q, a.Zkracovat, TypJednoho(a));
}

void CtiCele(fmpz_t x, std::string_view text)
{
    const bool zaporne = !text.empty() && text.front() == '-';
    if (zaporne)
        text.remove_prefix(1);
    CerpejBity(BituCislic(static_cast<double>(text.size())));
    fmpz_set_str(x, std::string(text).c_str(), 10);
    if (zaporne)
        fmpz_neg(x, x);
}

namespace {

std::string Text(const fmpz_t x)
{
    char* t = fmpz_get_str(nullptr, 10, x);
    std::string s(t);
    flint_free(t);
    return s;
}

} // namespace

namespace {

// The exact decimal text of q ("12345678901234567890123,5") where its denominator has no prime factor but 2
// and 5, and not too many digits after the comma; empty otherwise.
std::string DesetinnyVelky(const fmpq* q)
{
    Cele zbytek, mocnina;
    const slong dvojek = static_cast<slong>(fmpz_val2(fmpq_denref(q)));
    fmpz_tdiv_q_2exp(zbytek.x, fmpq_denref(q), static_cast<ulong>(dvojek));
    fmpz_set_ui(mocnina.x, 5);
    const slong petek = fmpz_remove(zbytek.x, zbytek.x, mocnina.x);
    const slong mist = std::max(dvojek, petek);
    if (!fmpz_is_one(zbytek.x) || mist > 10000)
        return {};
    // q * 10^mist is whole: its digits, with the comma mist places from the right.
    fmpz_set_ui(mocnina.x, 10);
    fmpz_pow_ui(mocnina.x, mocnina.x, static_cast<ulong>(mist));
    fmpz_mul(zbytek.x, fmpq_numref(q), mocnina.x);
    fmpz_divexact(zbytek.x, zbytek.x, fmpq_denref(q));
    const bool zaporne = fmpz_sgn(zbytek.x) < 0;
    fmpz_abs(zbytek.x, zbytek.x);
    std::string cislice = Text(zbytek.x);
    if (mist > 0) {
        if (static_cast<slong>(cislice.size()) <= mist)
            cislice.insert(0, static_cast<size_t>(mist) + 1 - cislice.size(), '0');
        cislice.insert(cislice.size() - static_cast<size_t>(mist), 1, DesetinnyOddelovac);
    }
    return zaporne ? '-' + cislice : cislice;
}

} // namespace

std::string TextVelkeho(const TZlomek& z)
{
    const fmpq* q = VelkaHodnota(z);
    if (z.Typ == TypZlomku::Desetinny)
        if (std::string t = DesetinnyVelky(q); !t.empty())
            return t;
    const fmpz* d = fmpq_denref(q);
    if (fmpz_is_one(d))
        return Text(fmpq_numref(q));
    if (!OddelitCelouCast)
        return Text(fmpq_numref(q)) + '/' + Text(d);
    Cele cela, citatel;
    fmpz_tdiv_qr(cela.x, citatel.x, fmpq_numref(q), d);
    std::string t;
    if (!fmpz_is_zero(cela.x)) {
        t = Text(cela.x);
        if (fmpz_sgn(citatel.x) > 0)
            t += '+';
    }
    return t + Text(citatel.x) + '/' + Text(d);
}

bool SmisenyVelky(const TZlomek& z)
{
    const fmpq* q = VelkaHodnota(z);
    return !fmpz_is_one(fmpq_denref(q)) && fmpz_cmpabs(fmpq_numref(q), fmpq_denref(q)) > 0;
}

} // namespace vnitrni

size_t PocetVelkychHodnot() { return vnitrni::Sklad().hodnot; }

// Without making the main store: the first row may be allocated before any value, on any thread.
uint64_t CisloSkladu() { return vnitrni::aktivni ? vnitrni::aktivni->cislo : 0; }

void MistaVelkych(const TKomplexniZlomek* bunky, size_t pocet, std::vector<int64_t>& mista)
{
    for (size_t i = 0; i < pocet; ++i)
        for (const TZlomek* z : {&bunky[i].Re, &bunky[i].Im})
            if (z->Velky) {
                vnitrni::VelkaHodnota(*z);  // a stale handle raises here, so every place listed is filled
                mista.push_back(z->Cela);
            }
}

size_t BajtuVelke(int64_t misto)
{
    const vnitrni::TVelke* v = vnitrni::Sklad().mista.at(static_cast<size_t>(misto));
    return sizeof(vnitrni::TVelke) + static_cast<size_t>(vnitrni::Bajtu(v->q));
}

bool UklidNaRade()
{
    const vnitrni::TSklad& s = vnitrni::Sklad();
    // Twice what the last one left, and not for a handful: a clean-up reads every cell there is. Counted in
    // values and in their digits: a few hundred values of many digits each hold as much as millions.
    return (s.hodnot >= 4096 && s.hodnot >= 2 * s.poUklidu) || (s.bajtu >= 16e6 && s.bajtu >= 2 * s.bajtuPoUklidu);
}

void ZacniUklid()
{
    vnitrni::TSklad& s = vnitrni::Sklad();
    vnitrni::HlidejVlakno(s);
    // Held to DokonciUklid: no store is given to a thread or taken back while the blocks are read, so a
    // block OznacBunky reads is written by no other thread meanwhile.
    vnitrni::ZamekVlastniku().lock();
    ++s.kolo;
}

void OznacBunky(const void* p, size_t bajtu, uint64_t sklad)
{
    vnitrni::TSklad& s = vnitrni::Sklad();
    if (s.hodnot == 0)
        return;
    // The blocks of a store that another thread owns now are that thread's to write, and hold none of
    // this store's values. The main store also reads those of run stores nobody owns (a finished run's
    // results, handed back or not).
    if (sklad != s.cislo) {
        const std::vector<uint64_t>& behy = vnitrni::VlastneneBehy();
        if (s.cislo != 0 || std::find(behy.begin(), behy.end(), sklad) != behy.end())
            return;
    }
    const char* b = static_cast<const char*>(p);
    // The bytes may be a row's spare capacity, never written: they are read as plain bytes and count only
    // where they carry a big value's exact mark and the handle of a value in the store (a stale handle
    // keeps nothing: the value now in its place is another one).
    for (size_t i = 0; i + sizeof(TKomplexniZlomek) <= bajtu; i += sizeof(TKomplexniZlomek))
        for (size_t cast : {offsetof(TKomplexniZlomek, Re), offsetof(TKomplexniZlomek, Im)}) {
            const char* z = b + i + cast;
            unsigned char velky;
            int64_t jmenovatel;
            std::memcpy(&velky, z + offsetof(TZlomek, Velky), 1);
            std::memcpy(&jmenovatel, z + offsetof(TZlomek, Jmenovatel), 8);
            if (velky != 1 || jmenovatel != TZlomek::JmenovatelVelkeho)
                continue;
            TZlomek odkaz;
            std::memcpy(&odkaz.Cela, z + offsetof(TZlomek, Cela), 8);
            std::memcpy(&odkaz.Citatel, z + offsetof(TZlomek, Citatel), 8);
            const auto misto = static_cast<uint64_t>(odkaz.Cela);
            if (misto < s.mista.size() && s.mista[misto] && s.mista[misto]->generace == vnitrni::Generace(odkaz))
                s.mista[misto]->kolo = s.kolo;
        }
}

void DokonciUklid()
{
    vnitrni::TSklad& s = vnitrni::Sklad();
    for (size_t i = 0; i < s.mista.size(); ++i) {
        const vnitrni::TVelke* v = s.mista[i];
        if (v && v->kolo != s.kolo)
            vnitrni::Uvolni(s, i);
    }
    s.poUklidu = s.hodnot;
    s.bajtuPoUklidu = s.bajtu;
    vnitrni::ZamekVlastniku().unlock();
}

bool ZacniSber()
{
    vnitrni::TSklad& s = vnitrni::Sklad();
    if (s.sbira)
        return false;
    s.sbira = true;
    s.sebrane.clear();
    return true;
}

void DrzeneBunky(const TKomplexniZlomek* bunky, size_t pocet, bool trvale)
{
    vnitrni::TSklad& s = vnitrni::Sklad();
    for (size_t i = 0; i < pocet; ++i)
        for (const TZlomek* z : {&bunky[i].Re, &bunky[i].Im})
            if (z->Velky) {
                vnitrni::TVelke& v = vnitrni::Zaznam(*z);
                if (v.sber != vnitrni::kSberTrvale)
                    v.sber = trvale ? vnitrni::kSberTrvale : s.sberKolo;
            }
}

void UvolniSebrane()
{
    vnitrni::TSklad& s = vnitrni::Sklad();
    size_t drzenych = 0;
    for (const int64_t misto : s.sebrane) {
        const vnitrni::TVelke* v = s.mista[static_cast<size_t>(misto)];
        if (v == nullptr)
            continue;  // freed by a clean-up meanwhile
        if (v->sber == s.sberKolo) {
            s.sebrane[drzenych++] = misto;
        } else if (v->sber != vnitrni::kSberTrvale) {
            vnitrni::Uvolni(s, static_cast<size_t>(misto));
        }
    }
    s.sebrane.resize(drzenych);
    ++s.sberKolo;
}

TMimoSber::TMimoSber() { ++vnitrni::Sklad().mimoSber; }
TMimoSber::~TMimoSber() { --vnitrni::Sklad().mimoSber; }

void KonecSberu()
{
    vnitrni::TSklad& s = vnitrni::Sklad();
    s.sbira = false;
    s.sebrane.clear();
    s.sebrane.shrink_to_fit();
}

bool NoveHodnotyOdVraceni()
{
    vnitrni::TSklad& s = vnitrni::Sklad();
    const bool nove = s.noveOdVraceni;
    s.noveOdVraceni = false;
    return nove;
}

} // namespace velorin
