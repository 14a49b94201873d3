#pragma once
// Soak commands of the matrices over Z_p: a new one ("Nová velorin nad ℤ_p…") and a change of a window's
// field ("Těleso…", to another prime or back to ℚ(i)), with the refusals they must give; and the oracles
// the other commands use on Z_p windows: the field's functions run directly on the same cells.
#include "algebra/ZpAritmetika.h"
#include "algebra/ZpEliminace.h"
#include "algebra/ZpTeleso.h"
#include "matrix/ZpBunky.h"
#include "soak/SoakNew.h"

namespace soak {

// Answers to the prime box: primes small and large (the largest prime below 2^31), then answers it refuses.
inline const QStringList kPrvocisla = {"2", "3", "7", "7", "101", "2147483647", "15", "1", "2147483648", "abc"};
inline bool JePrvocislo(const QString& p)
{
    return p == "2" || p == "3" || p == "5" || p == "7" || p == "101" || p == "2147483647";
}

namespace detail {

// The error box for an answer to the prime box that is no prime of the allowed range.
inline QString OdmitnutiPrvocisla(const QString& p)
{
    bool cislo = false;
    const qlonglong n = p.toLongLong(&cislo);
    if (cislo && n > 1 && n < (qlonglong(1) << 31)) {
        for (qlonglong d = 2; d * d <= n; ++d)
            if (n % d == 0)
                return velorin::gui::TextChyby(QStringLiteral("Číslo %1 není prvočíslo, je dělitelné %2").arg(n).arg(d));
    }
    return velorin::gui::TextChyby(QStringLiteral("Řád tělesa musí být prvočíslo od 2 do 2147483647"));
}

// What a command refuses for the fields of its inputs, in their order: matrices over two fields (the first
// against the first that differs), or over Z_p when it has no run there. Empty when the fields allow it.
inline QString OdmitnutiPoli(const std::vector<uint32_t>& pole, const QString& titulek, bool maZp)
{
    for (const uint32_t p : pole)
        if (p != pole.front())
            return QStringLiteral("Každá velorin je nad jiným tělesem (%1 a %2), nelze je spojit")
                .arg(NazevPole(pole.front()), NazevPole(p));
    if (!pole.empty() && pole.front() != 0 && !maZp)
        return QStringLiteral("%1 nemá nad %2 smysl").arg(titulek, NazevPole(pole.front()));
    return {};
}
inline QString OdmitnutiPoli(const velorin::TOperace& o, std::initializer_list<const TVelorin*> vstupy)
{
    std::vector<uint32_t> pole;
    for (const TVelorin* m : vstupy)
        pole.push_back(m->Modul);
    return OdmitnutiPoli(pole, Q(std::string(o.Titulek)), bool(o.ProvedZp));
}

inline bool NulovaZp(const TVelorin& m)
{
    for (const auto& radek : m.Prvky)
        for (const TKomplexniZlomek& z : radek)
            if (!z.JeNula())
                return false;
    return true;
}

// The identity of size n over Z_p, in the field's own cells.
inline bool JednotkovaZp(const TVelorin& m, int32_t n)
{
    for (int32_t r = 0; r < n; ++r)
        for (int32_t c = 0; c < n; ++c)
            if (velorin::ZpHodnota(m.Prvky[size_t(r)][size_t(c)], m.Modul) != (r == c ? 1u : 0u))
                return false;
    return true;
}

// What the field says of an elimination's result: the inverse times the source is the identity mod p,
// the upper form keeps the rank, and the identity form of a regular system solves it.
inline void OverEliminaciZp(Soak& s, int kod, const TVelorin& S, const TVelorin& R)
{
    const uint32_t p = S.Modul;
    if (R.Modul != p)
        return s.Problem(QStringLiteral("a result over %1 from a matrix over %2").arg(NazevPole(R.Modul), NazevPole(p)));
    if (QString t = MimoPole(R); !t.isEmpty())
        return s.Problem(QStringLiteral("result: ") + t);
    const int32_t n = S.PocetRadku;
    TKomplexniZlomek D;
    int32_t h = 0;
    velorin::ZpDeterminantAHodnost(S, p, D, h);
    if (kod == 7) {
        if (!JednotkovaZp(velorin::ZpVynasob(S, R, p), n) || !JednotkovaZp(velorin::ZpVynasob(R, S, p), n))
            s.Problem(QStringLiteral("the inverse times the source is not the identity in %1").arg(NazevPole(p)));
        s.log.Pocitej(QStringLiteral("inverses over Z_p checked"));
        return;
    }
    TKomplexniZlomek d;
    int32_t hr = 0;
    velorin::ZpDeterminantAHodnost(R, p, d, hr);
    if (hr != h)
        s.Problem(QStringLiteral("an elimination over %1 changed the rank from %2 to %3").arg(NazevPole(p)).arg(h).arg(hr));
    if (kod == 5 && n > 0 && S.PocetSloupcu == n + 1 && R.PocetRadku == n && JednotkovaZp(R, n)) {
        const TVelorin Ax = velorin::ZpVynasob(velorin::ZpZVelorin(S.Vyrizni(0, 0, n, n), p),
                                               velorin::ZpZVelorin(R.Vyrizni(n, 0, 1, n), p), p);
        for (int32_t r = 0; r < n; ++r)
            if (velorin::ZpHodnota(Ax.Prvky[size_t(r)][0], p) != velorin::ZpHodnota(S.Prvky[size_t(r)][size_t(n)], p))
                return s.Problem(QStringLiteral("the solution in the identity form does not solve row %1 in %2").arg(r).arg(NazevPole(p)));
        s.log.Pocitej(QStringLiteral("systems over Z_p solved and checked"));
    }
}

// The prime box of both commands, planned: a prime, a refused answer (the command ends with its box), or
// Cancel. Returns the prime (0 for ℚ(i) where allowed), nullopt when the command ends.
inline std::optional<uint32_t> NaplanujPrvocislo(Soak& s, InputScript& skript, const QString& vyzva,
                                                 const QString& navrh, const QStringList& odpovedi)
{
    if (s.Sance(0.05)) {
        skript.Add({QStringLiteral("Těleso ℤ_p"), vyzva, navrh, std::nullopt});
        s.log.Dopln(QStringLiteral("prime: Cancel"));
        return std::nullopt;
    }
    const QString p = s.Jeden(odpovedi);
    skript.Add({QStringLiteral("Těleso ℤ_p"), vyzva, navrh, p});
    s.log.Dopln(QStringLiteral("prime \"%1\"").arg(p));
    if (p == "0" && vyzva.contains(QStringLiteral("ℚ(i)")))
        return 0;
    if (JePrvocislo(p))
        return p.toUInt();
    s.povoleneChyby.append(OdmitnutiPrvocisla(p));
    return std::nullopt;
}

} // namespace detail

// "Nová velorin nad ℤ_p…": the counts, then the prime; a zero matrix over the field, named as a new one.
inline void NovaZp(Soak& s)
{
    InputScript skript;
    const int radky = detail::NaplanujPocet(s, skript, QStringLiteral("Počet řádků"), QStringLiteral("Zadejte počet řádků"),
                                            QStringLiteral("3"), 7);
    const int sloupce = radky == 0 ? 0
                                   : detail::NaplanujPocet(s, skript, QStringLiteral("Počet sloupců"),
                                                           QStringLiteral("Zadejte počet sloupců"), QString::number(radky), 8);
    s.log.Dopln(QStringLiteral("%1 x %2").arg(radky).arg(sloupce));
    std::optional<uint32_t> p;
    if (radky != 0 && sloupce != 0)
        p = detail::NaplanujPrvocislo(s, skript, QStringLiteral("Zadejte prvočíslo p"), QStringLiteral("7"), kPrvocisla);
    s.odp.input = skript.Handler(s.problemy);
    const QList<TMDIChild*> pred = s.Okna();
    s.f.Akce(TPrikaz::mnuNovaZp)->trigger();
    if (!skript.Empty())
        s.Problem(QStringLiteral("fewer input boxes than expected"));
    s.OcekavejChyby(s.povoleneChyby, QStringLiteral("new matrix over Z_p"));
    if (!p) {
        if (s.Okna() != pred)
            s.Problem(QStringLiteral("a refused or cancelled new matrix over Z_p opened a window"));
        return;
    }
    TMDIChild* o = detail::OverVysledek(s, pred, Q(detail::NazevNove(int(pred.size()))));
    if (!o)
        return;
    const TVelorin& m = o->Obsah();
    if (m.PocetRadku != radky || m.PocetSloupcu != sloupce || m.JeSoustava || m.Modul != *p)
        s.Problem(QStringLiteral("new matrix %1 x %2 (system %3) over %4")
                      .arg(m.PocetRadku)
                      .arg(m.PocetSloupcu)
                      .arg(m.JeSoustava)
                      .arg(NazevPole(m.Modul)));
    detail::OverNulovou(s, m);
    s.log.Pocitej(QStringLiteral("matrices over Z_p made"));
}

// "Těleso…" on the active window: every cell taken into the new field, or the whole change refused naming
// the first cell without an image there (a fraction whose denominator p divides, an imaginary or real
// value); 0 brings a Z_p matrix back to ℚ(i) with its whole numbers.
inline void Teleso(Soak& s)
{
    TMDIChild* o = s.Aktivni();
    if (!o)
        return s.log.Dopln(QStringLiteral("no active window"));
    velorin::gui::PotvrdBunku(o);
    const TVelorin pred = o->Obsah();
    // Now and then a prime that divides a denominator of the matrix, which the change must refuse.
    QStringList odpovedi = kPrvocisla;
    odpovedi.append(QStringList{"0", "5"});
    if (pred.Modul != 0)
        odpovedi.append(QStringList{"0", "0", "0"});
    for (const auto& radek : pred.Prvky)
        for (const TKomplexniZlomek& z : radek)
            if (!z.Re.Velky && z.Re.Citatel != 0 && z.Re.Jmenovatel > 1)
                for (const uint32_t q : {2u, 3u, 5u, 7u, 101u})
                    if (z.Re.Jmenovatel % q == 0)
                        odpovedi.append(QString::number(q));
    InputScript skript;
    const std::optional<uint32_t> p
        = detail::NaplanujPrvocislo(s, skript, QStringLiteral("Zadejte prvočíslo p (0 pro ℚ(i))"),
                                    QString::number(pred.Modul ? pred.Modul : 7), odpovedi);
    std::optional<TVelorin> cekam;
    if (p && *p == 0) {
        cekam = pred;
        cekam->Modul = 0;
    } else if (p) {
        try {
            cekam = velorin::ZpZVelorin(pred, *p);
        } catch (const std::exception& e) {
            s.povoleneChyby.append(Soak::TextChyby(e));
            s.log.Dopln(QStringLiteral("refused: ") + QString::fromUtf8(e.what()));
        }
    }
    s.odp.input = skript.Handler(s.problemy);
    s.f.Akce(TPrikaz::mnuTeleso)->trigger();
    if (!skript.Empty())
        s.Problem(QStringLiteral("the prime was not asked"));
    s.OcekavejChyby(s.povoleneChyby, QStringLiteral("change of the field"));
    const TVelorin& m = o->Obsah();
    if (!cekam) {
        if (QString t = RozdilPresne(pred, m); !t.isEmpty() || m.Modul != pred.Modul)
            s.Problem(QStringLiteral("a refused change of the field changed the matrix: ") + t);
        return;
    }
    if (m.Modul != cekam->Modul)
        return s.Problem(QStringLiteral("the field is %1, expected %2").arg(NazevPole(m.Modul), NazevPole(cekam->Modul)));
    if (QString t = RozdilPresne(*cekam, m); !t.isEmpty())
        s.Problem(QStringLiteral("change of the field: ") + t);
    // The image of a whole number is its remainder, independently of the conversion.
    for (int32_t r = 0; r < m.PocetRadku; ++r)
        for (int32_t c = 0; c < m.PocetSloupcu; ++c) {
            const velorin::TZlomek& x = pred.Prvky[size_t(r)][size_t(c)].Re;
            if (m.Modul && !x.Velky && x.Citatel == 0 && pred.Prvky[size_t(r)][size_t(c)].Im.JeNula()) {
                const int64_t zbytek = ((x.Cela % int64_t(m.Modul)) + int64_t(m.Modul)) % int64_t(m.Modul);
                if (m.Prvky[size_t(r)][size_t(c)].Re.Cela != zbytek)
                    s.Problem(QStringLiteral("cell (%1, %2): %3 became %4 in %5")
                                  .arg(r)
                                  .arg(c)
                                  .arg(x.Cela)
                                  .arg(Q(m.Prvky[size_t(r)][size_t(c)].NaText()), NazevPole(m.Modul)));
            }
        }
    if (pred.Modul != m.Modul)
        s.log.Pocitej(m.Modul ? QStringLiteral("fields changed to Z_p") : QStringLiteral("fields changed back to Q(i)"));
}

} // namespace soak
