/*
 * Evaluates a typed matrix expression and returns a number, a matrix or an error with its place in
 * the text. Vyhodnot turns the text into characters, tokens and a tree, then TVyhodnoceni walks
 * the tree recursively and passes THodnota values upwards. Scalars are computed directly, while
 * matrix arithmetic is mostly handed to the table of operations through Spust, which also records
 * elimination steps when the context asks for them. E and O travel as multiples of an identity
 * without a size until a neighbouring matrix fixes it. Work is charged to one running total per
 * evaluator, and failures inside the walk are tied to the node that caused them.
 */
#include "operace/Vyraz.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "matrix/Velikost.h"
#include "matrix/ZpBunky.h"
#include "operace/VyrazStrom.h"

namespace velorin {

namespace {

std::string Znak(int32_t pozice) { return " (znak " + std::to_string(pozice) + ")"; }

std::string Rozmer(const TVelorin& M)
{
    return std::to_string(M.PocetRadku) + " × " + std::to_string(M.PocetSloupcu);
}

// A value on the way: a number, a matrix, or a multiple of the identity whose size its context decides
// (E, and O as 0·E).
struct THodnota {
    // Druh decides which fields count: Cislo uses C, Matice uses M, and Jednotkova uses C together
    // with Puvod.
    enum TDruh { Cislo, Matice, Jednotkova } Druh = Cislo;
    TKomplexniZlomek C = TKomplexniZlomek::CreateInt(0);  // the number, or the multiple of E
    TVelorin M;
    // Points into the parsed tree without owning it, so the tree must outlive the value. It is set
    // for Jednotkova and stays null otherwise.
    const TUzel* Puvod = nullptr;  // the E or O that leaves the size open

    static THodnota Z(TKomplexniZlomek c)
    {
        THodnota h;
        h.C = std::move(c);
        return h;
    }
    static THodnota Z(TVelorin M)
    {
        THodnota h;
        h.Druh = Matice;
        h.M = std::move(M);
        return h;
    }
    static THodnota E(TKomplexniZlomek c, const TUzel* puvod)
    {
        THodnota h;
        h.Druh = Jednotkova;
        h.C = std::move(c);
        h.Puvod = puvod;
        return h;
    }
};

TKomplexniZlomek Kopie(const TKomplexniZlomek& z) { return TKomplexniZlomek::CreateCopy(z); }

TKomplexniZlomek Sdruzene(const TKomplexniZlomek& z) { return TKomplexniZlomek::CreateParts(z.Re, z.Im.Opacna()); }

// Keeps references to everything it is given and a running work total, so use one object per
// expression and keep the constructor arguments alive while it works.
class TVyhodnoceni {
public:
    TVyhodnoceni(const std::u32string& znaky, const std::map<std::string, TVelorin>& matice,
                 const TNastaveniVypoctu& nastaveni, const TKontextVyrazu& kontext, const TZruseni& zruseni)
        : znaky_(znaky), matice_(matice), nastaveni_(nastaveni), kontext_(kontext), zruseni_(zruseni)
    {
    }

    // Evaluates a node by first evaluating its children, so the depth of the recursion follows the
    // depth of the tree. The cancellation check at the top runs once per node, however cheap the
    // node is.
    THodnota Hodnota(const TUzel& u)
    {
        zruseni_.Kontroluj();
        switch (u.Druh) {
        case TDruhUzlu::Cislo: return THodnota::Z(Kopie(u.Hodnota));
        case TDruhUzlu::Matice: return THodnota::Z(Najdi(u));
        // E starts as 1·E and O as 0·E. The node's address goes along so that a size still open at
        // the end can be reported where the letter was written.
        case TDruhUzlu::Jednotkova: return THodnota::E(TKomplexniZlomek::CreateInt(1), &u);
        case TDruhUzlu::Nulova: return THodnota::E(TKomplexniZlomek::CreateInt(0), &u);
        case TDruhUzlu::Identita: return Identita(u);
        case TDruhUzlu::Funkce: return Funkce(u);
        case TDruhUzlu::Opacny: return Opacna(u, Hodnota(u.Deti[0]));
        case TDruhUzlu::Soucet:
        case TDruhUzlu::Rozdil:
        case TDruhUzlu::Soucin:
        case TDruhUzlu::Podil:
        case TDruhUzlu::ZlevaPodil: {
            // Left to right, so the first failure of the line is the one reported.
            THodnota a = Hodnota(u.Deti[0]);
            THodnota b = Hodnota(u.Deti[1]);
            if (u.Druh == TDruhUzlu::Soucin)
                return Soucin(u, std::move(a), std::move(b));
            if (u.Druh == TDruhUzlu::Podil)
                return Podil(u, std::move(a), std::move(b));
            if (u.Druh == TDruhUzlu::ZlevaPodil)
                return ZlevaPodil(u, std::move(a), std::move(b));
            // Sums and differences are what remains here; Soucet tells them apart by u.Druh.
            return Soucet(u, std::move(a), std::move(b));
        }
        case TDruhUzlu::Mocnina: return Mocnina(u);
        case TDruhUzlu::Transpozice:
        case TDruhUzlu::Konjugace: return Transpozice(u, Hodnota(u.Deti[0]));
        }
        throw std::logic_error("a node of no kind");
    }

    // A size left open at the end, or where an operation needs a matrix.
    [[noreturn]] static void NeurcenaVelikost(const THodnota& h)
    {
        // Call it only for a Jednotkova value, since Puvod is dereferenced. The letter in the
        // message comes from the node as written, not from the multiple, so E − E is still
        // reported as E.
        const TUzel& u = *h.Puvod;
        throw EChybaVyrazu("Velikost " + std::string(u.Druh == TDruhUzlu::Nulova ? "O" : "E")
                               + " nelze určit ze souvislosti; napište I(n)" + Znak(u.Pozice),
                           u.Pozice, u.Delka);
    }

private:
    [[noreturn]] static void Chyba(const TUzel& u, const std::string& zprava)
    {
        throw EChybaVyrazu(zprava + Znak(u.Pozice), u.Pozice, u.Delka);
    }

    // A failure of a whole part (an exponent, an argument): it marks the part.
    [[noreturn]] static void ChybaCasti(const TUzel& u, const std::string& zprava)
    {
        // Od counts from 0 and Do lies just past the end, while reported positions count from 1. A
        // part with Od 4 and Do 7 is marked from character 5 with length 3.
        throw EChybaVyrazu(zprava + Znak(u.Od + 1), u.Od + 1, u.Do - u.Od);
    }

    // Od and Do count characters, so the cut is made in the UTF-32 text and converted afterwards;
    // cutting UTF-8 by these offsets would split letters such as ř.
    std::string Text(const TUzel& u) const { return Utf8(std::u32string_view(znaky_).substr(size_t(u.Od), size_t(u.Do - u.Od))); }

    // Returns a reference into the caller's map. Hodnota passes it to a by-value parameter, so
    // later operations consume a copy and the stored matrix stays intact.
    const TVelorin& Najdi(const TUzel& u) const
    {
        // Ambiguity is checked before the lookup, so a name borne by several windows is refused
        // even if the map holds a matrix under it.
        if (const auto n = kontext_.Nejednoznacne.find(u.Jmeno); n != kontext_.Nejednoznacne.end()) {
            std::string okna;
            for (const std::string& o : n->second)
                okna += (okna.empty() ? "" : ", ") + o;
            Chyba(u, "Název „" + u.Jmeno + "“ nesou okna " + okna + "; napište číslo okna");
        }
        const auto m = matice_.find(u.Jmeno);
        if (m == matice_.end())
            Chyba(u, "Neznámá velorin „" + u.Jmeno + "“");
        // The line computes over ℚ(i): a matrix over Z_p would be taken for whole numbers of ℚ.
        if (m->second.Modul != 0)
            Chyba(u, "Výraz nemá nad " + NazevTelesa(m->second.Modul) + " smysl");
        return m->second;
    }

    // Exact values kept exact at any size have about k times the digits of the base in its k-th power;
    // refused before it runs where all its cells would pass the bound (values that fall back to reals stay
    // as large as a real).
    void VelikostMocniny(const TUzel& u, uint64_t k, size_t cislic, size_t bunek) const
    {
        // The product is formed in double because the integer product of the three factors could
        // wrap around and slip under the bound.
        if (nastaveni_.PresneBezOmezeni && double(k) * double(cislic) * double(bunek) > kontext_.NejviceCislic)
            Chyba(u, "Mocnina by měla příliš mnoho číslic");
    }

    // Adds to a total that is not reset between nodes, so many moderate operations can exceed the
    // limit together. Callers charge before allocating or computing, so the refusal comes before
    // the cost.
    void Prace(const TUzel& u, double bunek)
    {
        prace_ += bunek;
        if (prace_ > kontext_.NejvicePrace)
            Chyba(u, "Výraz žádá příliš mnoho výpočtů");
    }

    // One run of an operation of the table; its failure points at the node that asked for it.
    TVysledekOperace Spust(const TUzel& u, std::string_view id, TVstupyOperace v) const
    {
        return Spust(u, Operace(id), std::move(v));
    }
    // Checks the operation's requirements and then runs it. Of the exceptions handled here,
    // cancellation and errors that already have a position pass through unchanged; other Exception
    // failures are rethrown with the position of u.
    TVysledekOperace Spust(const TUzel& u, const TOperace& o, TVstupyOperace v) const
    {
        try {
            OverPozadavky(o, v);
            // Without a report to write to, or for an operation without elimination, no step
            // record is allocated and Proved gets a null pointer.
            if (!kontext_.Kroky || !o.Eliminace)
                return o.Proved(v, nastaveni_, kontext_.Prubeh, nullptr, zruseni_);
            // Shared ownership, because the report part created below keeps the record after this
            // call returns.
            auto postup = std::make_shared<TPostup>();
            TVysledekOperace r = o.Proved(v, nastaveni_, kontext_.Prubeh, postup.get(), zruseni_);
            // Steps are attached under a result matrix, so a run that yields only a solution or a
            // value adds nothing to the report.
            if (!r.Matice.empty()) {
                TCastZpravy& c = kontext_.Kroky->PridejVelorin(std::string(o.Titulek) + " z " + Text(u), r.Matice[0])
                                     .Casti.back();
                c.Postup = std::move(postup);
                // The source shown must match what the steps were applied to: the input alone, or
                // the input extended by the identity if the operation eliminates on that form. v
                // is still intact here, as Proved only read it.
                c.ZdrojPostupu = o.PostupSJednotkovou ? SeJednotkovou(v.Matice[0]) : v.Matice[0];
            }
            return r;
        } catch (const EZruseno&) {
            throw;
        } catch (const EChybaVyrazu&) {
            throw;
        } catch (const Exception& e) {
            Chyba(u, e.what());
        }
    }

    TVelorin Matice(const TUzel& u, std::string_view id, TVstupyOperace v) const
    {
        // at() throws if the operation returned no matrix. The result is moved into the return
        // value before the temporary holding it is destroyed.
        return std::move(Spust(u, id, std::move(v)).Matice.at(0));
    }

    static TVstupyOperace Vstupy(TVelorin A)
    {
        TVstupyOperace v;
        v.Matice.push_back(std::move(A));
        return v;
    }
    // The order is kept, which matters for Odecitat (A − B) and Nasobit (A·B).
    static TVstupyOperace Vstupy(TVelorin A, TVelorin B)
    {
        TVstupyOperace v;
        v.Matice.push_back(std::move(A));
        v.Matice.push_back(std::move(B));
        return v;
    }
    TVelorin Nasobek(const TUzel& u, TVelorin A, const TKomplexniZlomek& k) const
    {
        TVstupyOperace v = Vstupy(std::move(A));
        v.Konstanta = Kopie(k);
        return Matice(u, "NasobitK", std::move(v));
    }

    // Scalar arithmetic on copies (the operations may rewrite their operands' fields).
    TKomplexniZlomek Cisla(const TUzel& u, const TKomplexniZlomek& a, const TKomplexniZlomek& b, TDruhUzlu druh) const
    {
        try {
            TKomplexniZlomek x = Kopie(a);
            TKomplexniZlomek y = Kopie(b);
            switch (druh) {
            case TDruhUzlu::Soucet: return x.Plus(y);
            case TDruhUzlu::Rozdil: return x.Minus(y);
            case TDruhUzlu::Soucin: return x.Krat(y);
            default:
                // The default branch is division, the only other kind callers pass. Zero is tested
                // first to give the message its own wording, and the handler below rethrows it so
                // that no second position is appended.
                if (y.JeNula())
                    Chyba(u, "Dělení nulou");
                return x.Deleno(y);
            }
        } catch (const EChybaVyrazu&) {
            throw;
        } catch (const Exception& e) {
            Chyba(u, e.what());
        }
    }

    TVelorin Identita(const TUzel& u, int64_t n)
    {
        // Charged before Create, so an oversized identity is refused before its cells are
        // allocated.
        Prace(u, double(n) * double(n));
        try {
            TVelorin I = TVelorin::Create(int32_t(n), int32_t(n), std::string());
            // Only the diagonal is written; the rest relies on Create filling the cells with
            // zeros.
            for (int32_t i = 0; i < I.PocetRadku; ++i)
                I.Prvky[size_t(i)][size_t(i)] = TKomplexniZlomek::CreateInt(1);
            return I;
        } catch (const Exception& e) {
            Chyba(u, e.what());
        }
    }

    // A whole number of an exact value without an imaginary part, as the number of `u` (its power, its size).
    static int64_t Cele(const TUzel& u, const THodnota& h, const std::string& zprava)
    {
        // The value is Cela + Citatel / Jmenovatel, so a whole number may still carry a fraction:
        // Cela 1 with 4/2 gives 3, while 5/2 leaves remainder 1 and is refused. Real and Velky
        // values are ruled out before the remainder is taken, and a nonzero imaginary part is
        // refused too.
        const TZlomek& re = h.C.Re;
        if (h.Druh != THodnota::Cislo || !h.C.Im.JeNula() || re.Typ == TypZlomku::Realny || re.Velky
            || re.Citatel % re.Jmenovatel != 0)
            ChybaCasti(u, zprava);
        const int64_t k = re.Cela + re.Citatel / re.Jmenovatel;
        return k;
    }

    THodnota Identita(const TUzel& u)
    {
        if (u.Deti.size() != 1)
            Chyba(u, "I(n) má jeden argument");
        const int64_t n = Cele(u.Deti[0], Hodnota(u.Deti[0]), "Velikost I(n) musí být celé číslo");
        if (n < 0)
            ChybaCasti(u.Deti[0], "Velikost I(n) nesmí být záporná");
        try {
            // Checks n while it is still 64-bit, because Identita(u, n) narrows it to int32_t. Its
            // failure is moved onto the argument, where the user typed the size.
            OverVelikost(n, n);
        } catch (const Exception& e) {
            ChybaCasti(u.Deti[0], e.what());
        }
        return THodnota::Z(Identita(u, n));
    }

    // The matrix an operation takes: E and O of an open size are refused.
    TVelorin MaticeArgumentu(const TUzel& f, const TUzel& arg, THodnota h) const
    {
        // An open size cannot be settled here, since a function gives its argument no neighbour to
        // take a size from. A number is refused as well and not treated as a 1 × 1 matrix.
        if (h.Druh == THodnota::Jednotkova)
            NeurcenaVelikost(h);
        if (h.Druh == THodnota::Cislo)
            ChybaCasti(arg, "Funkce " + f.Jmeno + " očekává velorin, ne číslo");
        return std::move(h.M);
    }

    THodnota Funkce(const TUzel& u)
    {
        // Requires a node whose Operace pointer is set; it is dereferenced without a test.
        const TOperace& o = *u.Operace;
        // Inputs other than a single matrix count as two arguments. That includes VelorinAOblast,
        // but the next test refuses it before the count is used.
        const size_t argumentu = o.Vstup == TVstupOperace::Velorin ? 1 : 2;
        if (o.Vstup == TVstupOperace::VelorinAOblast || o.Vystup == TVystupOperace::Zprava)
            Chyba(u, "Operaci " + u.Jmeno + " nelze použít ve výrazu");
        if (u.Deti.size() != argumentu)
            Chyba(u, "Funkce " + u.Jmeno + " má " + std::to_string(argumentu)
                         + (argumentu == 1 ? " argument" : " argumenty (oddělené středníkem)"));
        TVstupyOperace v;
        // Arguments are evaluated from left to right, so the leftmost failure is reported.
        v.Matice.push_back(MaticeArgumentu(u, u.Deti[0], Hodnota(u.Deti[0])));
        if (o.Vstup == TVstupOperace::DveVelorin) {
            v.Matice.push_back(MaticeArgumentu(u, u.Deti[1], Hodnota(u.Deti[1])));
        } else if (o.Vstup == TVstupOperace::VelorinAKonstanta) {
            THodnota k = Hodnota(u.Deti[1]);
            // The constant must be a plain number: 2·E or a 1 × 1 matrix is rejected.
            if (k.Druh != THodnota::Cislo)
                ChybaCasti(u.Deti[1], "Funkce " + u.Jmeno + " očekává číslo");
            v.Konstanta = std::move(k.C);
        }
        // A solving function returns a matrix only if the solution is unique, and the argument's
        // own text names the system in the error.
        if (o.Vystup == TVystupOperace::Reseni)
            return THodnota::Z(JedineReseni(u, Spust(u, o, std::move(v)).Reseni.value(), Text(u.Deti[0])));
        TVysledekOperace r = Spust(u, o, std::move(v));
        if (o.Vystup == TVystupOperace::Hodnota)
            return THodnota::Z(std::move(r.Hodnota.value()));
        return THodnota::Z(std::move(r.Matice.at(0)));
    }

    static TVelorin JedineReseni(const TUzel& u, TReseni r, const std::string& soustava)
    {
        // An expression needs one definite value, so both no solution and infinitely many are
        // errors. With a unique solution, the particular one is the whole answer.
        if (r.Druh == TDruhReseni::Zadne)
            Chyba(u, "Soustava " + soustava + " nemá řešení");
        if (r.Druh == TDruhReseni::Nekonecne)
            Chyba(u, "Soustava " + soustava + " má nekonečně mnoho řešení");
        return std::move(r.Partikularni);
    }

    THodnota Opacna(const TUzel& u, THodnota a) const
    {
        switch (a.Druh) {
        case THodnota::Cislo: return THodnota::Z(a.C.Opacny());
        // −E stays open in size as (−1)·E and keeps its origin for a later error.
        case THodnota::Jednotkova: return THodnota::E(a.C.Opacny(), a.Puvod);
        case THodnota::Matice: break;
        }
        return THodnota::Z(Matice(u, "Opacna", Vstupy(std::move(a.M))));
    }

    THodnota Transpozice(const TUzel& u, THodnota a) const
    {
        const bool h = u.Druh == TDruhUzlu::Konjugace;
        switch (a.Druh) {
        case THodnota::Cislo: return THodnota::Z(h ? Sdruzene(a.C) : std::move(a.C));
        // The identity is its own transpose, so transposing c·E changes nothing and the conjugate
        // transpose affects just c.
        case THodnota::Jednotkova: return THodnota::E(h ? Sdruzene(a.C) : std::move(a.C), a.Puvod);
        case THodnota::Matice: break;
        }
        return THodnota::Z(Matice(u, h ? "KonjugovanaTransponovana" : "Transponovat", Vstupy(std::move(a.M))));
    }

    THodnota Soucet(const TUzel& u, THodnota a, THodnota b)
    {
        const bool plus = u.Druh == TDruhUzlu::Soucet;
        if (a.Druh == THodnota::Cislo && b.Druh == THodnota::Cislo)
            return THodnota::Z(Cisla(u, a.C, b.C, u.Druh));
        // A number is not widened to a multiple of the identity: A + 2 is an error, while A + 2·E
        // is accepted.
        if (a.Druh == THodnota::Cislo || b.Druh == THodnota::Cislo)
            Chyba(u, std::string(plus ? "Nelze sečíst" : "Nelze odečíst") + " číslo a velorin");
        // Two open sizes stay open and their multiples combine, so E + E becomes 2·E. The left
        // origin is kept for error messages.
        if (a.Druh == THodnota::Jednotkova && b.Druh == THodnota::Jednotkova)
            return THodnota::E(Cisla(u, a.C, b.C, u.Druh), a.Puvod);
        // A multiple of E takes the other's size: O any, E a square one.
        if (a.Druh == THodnota::Jednotkova)
            a = THodnota::Z(Doplnena(u, a, b.M, u.Deti[1]));
        // At most one of these two replacements happens, because a pair of open sizes has already
        // returned. The other operand is therefore a real matrix whose size can be read.
        if (b.Druh == THodnota::Jednotkova)
            b = THodnota::Z(Doplnena(u, b, a.M, u.Deti[0]));
        if (a.M.PocetRadku != b.M.PocetRadku || a.M.PocetSloupcu != b.M.PocetSloupcu)
            Chyba(u, "Rozměry se liší: " + Text(u.Deti[0]) + " je " + Rozmer(a.M) + ", " + Text(u.Deti[1]) + " je "
                         + Rozmer(b.M));
        return THodnota::Z(Matice(u, plus ? "Scitat" : "Odecitat", Vstupy(std::move(a.M), std::move(b.M))));
    }

    // c·E of the size of M (`m` its part of the line).
    TVelorin Doplnena(const TUzel& u, const THodnota& e, const TVelorin& M, const TUzel& m)
    {
        // The test looks at the multiple and not at the letter, so E − E fits a 2 × 3 matrix just
        // as O does, while E itself needs a square one.
        if (e.C.JeNula())
            return TVelorin::Create(M.PocetRadku, M.PocetSloupcu, std::string());
        if (M.PocetRadku != M.PocetSloupcu)
            Chyba(u, "Rozměry se liší: E je čtvercová, " + Text(m) + " je " + Rozmer(M));
        TVelorin I = Identita(u, M.PocetRadku);
        return e.C.JeJedna() ? std::move(I) : Nasobek(u, std::move(I), e.C);
    }

    THodnota Soucin(const TUzel& u, THodnota a, THodnota b)
    {
        if (a.Druh != THodnota::Matice && b.Druh != THodnota::Matice) {
            // The kind is passed explicitly instead of u.Druh, because divisions also end up here
            // with their own node as u.
            TKomplexniZlomek c = Cisla(u, a.C, b.C, TDruhUzlu::Soucin);
            if (a.Druh == THodnota::Cislo && b.Druh == THodnota::Cislo)
                return THodnota::Z(std::move(c));
            return THodnota::E(std::move(c), a.Druh == THodnota::Jednotkova ? a.Puvod : b.Puvod);
        }
        // A number or c·E beside a matrix multiplies its cells (c·E takes the size the product needs).
        if (a.Druh != THodnota::Matice)
            return THodnota::Z(Nasobek(u, std::move(b.M), a.C));
        // Scalars commute with matrices, so the side does not matter and both cases use the same
        // operation.
        if (b.Druh != THodnota::Matice)
            return THodnota::Z(Nasobek(u, std::move(a.M), b.C));
        return THodnota::Z(Soucin(u, std::move(a.M), std::move(b.M), Text(u.Deti[0]), Text(u.Deti[1])));
    }

    // Takes the operand texts as parameters because a power has a single base text for both
    // factors, whereas a product node has two children.
    TVelorin Soucin(const TUzel& u, TVelorin A, TVelorin B, const std::string& a, const std::string& b)
    {
        if (A.PocetSloupcu != B.PocetRadku)
            Chyba(u, "Rozměry nelze násobit: " + a + " je " + Rozmer(A) + ", " + b + " je " + Rozmer(B));
        // One unit per cell multiplication: 2 × 3 times 3 × 4 costs 24. The first factor is cast
        // to double, so the whole product is computed without integer overflow.
        Prace(u, double(A.PocetRadku) * A.PocetSloupcu * B.PocetSloupcu);
        return Matice(u, "Nasobit", Vstupy(std::move(A), std::move(B)));
    }

    // X / A is X·A⁻¹ and A \ B is A⁻¹·B, both solved, never by forming the inverse.
    THodnota Podil(const TUzel& u, THodnota x, THodnota a)
    {
        if (a.Druh != THodnota::Matice) {
            if (a.C.JeNula())
                Chyba(u, "Dělení nulou");
            // Dividing by c or c·E becomes multiplying by 1/c, so a matrix on the left needs no
            // system to be solved.
            return Soucin(u, std::move(x), THodnota::Z(Cisla(u, TKomplexniZlomek::CreateInt(1), a.C, TDruhUzlu::Podil)));
        }
        // Compared before anything is transposed, so that the message shows the sizes as the user
        // wrote them; ZlevaPodil would report the transposed ones.
        if (x.Druh == THodnota::Matice && x.M.PocetSloupcu != a.M.PocetSloupcu)
            Chyba(u, "Rozměry se liší: " + Text(u.Deti[0]) + " je " + Rozmer(x.M) + ", " + Text(u.Deti[1]) + " je "
                         + Rozmer(a.M));
        // X·A⁻¹ = (Aᵀ \ Xᵀ)ᵀ.
        TVelorin At = Matice(u, "Transponovat", Vstupy(std::move(a.M)));
        // A number or c·E needs no transposing, as it is symmetric. ZlevaPodil gives it the row
        // count of Aᵀ, and so 1 / A comes out as the inverse.
        if (x.Druh == THodnota::Matice)
            x.M = Matice(u, "Transponovat", Vstupy(std::move(x.M)));
        THodnota y = ZlevaPodil(u, THodnota::Z(std::move(At)), std::move(x), Text(u.Deti[1]) + "ᵀ·Y = "
                                                                                  + Text(u.Deti[0]) + "ᵀ");
        return THodnota::Z(Matice(u, "Transponovat", Vstupy(std::move(y.M))));
    }

    THodnota ZlevaPodil(const TUzel& u, THodnota a, THodnota b)
    {
        return ZlevaPodil(u, std::move(a), std::move(b), Text(u.Deti[0]) + "·X = " + Text(u.Deti[1]));
    }

    THodnota ZlevaPodil(const TUzel& u, THodnota a, THodnota b, const std::string& soustava)
    {
        if (a.Druh != THodnota::Matice) {
            if (a.C.JeNula())
                Chyba(u, "Dělení nulou");
            return Soucin(u, THodnota::Z(Cisla(u, TKomplexniZlomek::CreateInt(1), a.C, TDruhUzlu::Podil)), std::move(b));
        }
        // A refers to a.M, so a must not be moved from until the loop is done.
        const TVelorin& A = a.M;
        // A number or c·E on the right becomes that multiple of the identity, with as many rows as
        // A has.
        TVelorin B = b.Druh == THodnota::Matice ? std::move(b.M) : Nasobek(u, Identita(u, A.PocetRadku), b.C);
        if (A.PocetRadku != B.PocetRadku)
            Chyba(u, "Rozměry se liší: " + Text(u.Deti[0]) + " je " + Rozmer(A) + ", " + Text(u.Deti[1]) + " je "
                         + Rozmer(B));
        // One system [A | b] for every column b of B.
        TVelorin X = TVelorin::Create(A.PocetSloupcu, B.PocetSloupcu, std::string());
        for (int32_t j = 0; j < B.PocetSloupcu; ++j) {
            // Charged again for each column, since each runs its own elimination: a 3 × 3 matrix A
            // costs 3·3·4 = 36 per column of B.
            Prace(u, double(A.PocetRadku) * A.PocetSloupcu * (A.PocetSloupcu + 1));
            TVelorin S = TVelorin::Create(A.PocetRadku, A.PocetSloupcu + 1, std::string());
            for (int32_t r = 0; r < A.PocetRadku; ++r) {
                for (int32_t c = 0; c < A.PocetSloupcu; ++c)
                    S.Prvky[size_t(r)][size_t(c)] = A.Prvky[size_t(r)][size_t(c)];
                S.Prvky[size_t(r)][size_t(A.PocetSloupcu)] = B.Prvky[size_t(r)][size_t(j)];
            }
            // The system is inexact if either side is; without this the solver would see a freshly
            // created matrix with no such mark.
            S.Nepresna = A.Nepresna || B.Nepresna;
            // Marks the last column as the right-hand side, which the solver needs to tell [A | b]
            // from an ordinary matrix.
            S.JeSoustava = true;
            // The first column without a unique solution ends the whole division, so X is never
            // returned partly filled.
            const TVelorin x = JedineReseni(u, Spust(u, "ReseniSoustavy", Vstupy(std::move(S))).Reseni.value(), soustava);
            for (int32_t r = 0; r < A.PocetSloupcu; ++r)
                X.Prvky[size_t(r)][size_t(j)] = x.Prvky[size_t(r)][0];
            X.Nepresna = X.Nepresna || x.Nepresna;
        }
        return THodnota::Z(std::move(X));
    }

    THodnota Mocnina(const TUzel& u)
    {
        THodnota a = Hodnota(u.Deti[0]);
        const TUzel& e = u.Deti[1];
        const int64_t k = Cele(e, Hodnota(e), "Mocnina musí být celé číslo");
        // Bounding k first also keeps the negation below within range. The error marks the
        // exponent, not the whole power.
        if (k > kontext_.NejvetsiMocnina || k < -kontext_.NejvetsiMocnina)
            ChybaCasti(e, "Mocnina je příliš velká: nejvýše " + std::to_string(kontext_.NejvetsiMocnina));
        const uint64_t n = uint64_t(k < 0 ? -k : k);
        if (a.Druh != THodnota::Matice) {
            // The length of the number's text stands in for its digit count, with a single cell.
            VelikostMocniny(u, n, a.C.NaText().size(), 1);
            TKomplexniZlomek z = TKomplexniZlomek::CreateInt(1);
            TKomplexniZlomek x = std::move(a.C);
            // Bits of the exponent are read from the lowest. For n = 5 (binary 101), z takes x, x
            // is squared to x² and x⁴, and z becomes x·x⁴. With n = 0 the loop is skipped and z
            // stays 1, even for a zero base.
            for (uint64_t m = n; m; m >>= 1) {
                zruseni_.Kontroluj();
                if (m & 1)
                    z = Cisla(u, z, x, TDruhUzlu::Soucin);
                // Skipped on the last bit, where the square would go unused and could be the
                // largest number computed.
                if (m > 1)
                    x = Cisla(u, x, x, TDruhUzlu::Soucin);
            }
            // The reciprocal comes last; a zero base with a negative exponent is reported by Cisla
            // as division by zero.
            if (k < 0)
                z = Cisla(u, TKomplexniZlomek::CreateInt(1), z, TDruhUzlu::Podil);
            // A power of c·E is again a multiple of E with an open size: (2·E)^3 gives 8·E.
            return a.Druh == THodnota::Cislo ? THodnota::Z(std::move(z)) : THodnota::E(std::move(z), a.Puvod);
        }
        const std::string text = Text(u.Deti[0]);
        if (a.M.PocetRadku != a.M.PocetSloupcu)
            Chyba(u, "Mocninu lze vypočítat jen pro čtvercovou velorin: " + text + " je " + Rozmer(a.M));
        // Inverted before the digits are measured, because the cells of the inverse are what gets
        // multiplied and they may be longer than those of A.
        TVelorin x = k < 0 ? Matice(u, "Inverzni", Vstupy(std::move(a.M))) : std::move(a.M);
        size_t cislic = 0;
        for (const TRadekVelorin& radek : x.Prvky)
            for (const TKomplexniZlomek& c : radek)
                cislic = std::max(cislic, c.NaText().size());
        // A product of order n adds up to the digits of n to its sums.
        VelikostMocniny(u, n, cislic + std::to_string(x.PocetRadku).size(), size_t(x.PocetRadku) * size_t(x.PocetRadku));
        // By squaring: the product of the squares the exponent's bits pick.
        std::optional<TVelorin> z;
        for (uint64_t m = n; m; m >>= 1) {
            zruseni_.Kontroluj();
            // Copies x because Soucin consumes its operands and x is still needed for the squaring
            // below.
            if (m & 1)
                z = z ? Soucin(u, std::move(*z), TVelorin::CreateCopy(x, std::string()), text, text)
                      : TVelorin::CreateCopy(x, std::string());
            if (m > 1) {
                // The copy is a separate statement on purpose: made inside the call, it could be
                // evaluated after x had been moved from.
                TVelorin kopie = TVelorin::CreateCopy(x, std::string());
                x = Soucin(u, std::move(kopie), std::move(x), text, text);
            }
        }
        // z is still empty only for exponent 0, where the result is the identity of the same
        // order.
        return THodnota::Z(z ? std::move(*z) : Identita(u, x.PocetRadku));
    }

    const std::u32string& znaky_;
    const std::map<std::string, TVelorin>& matice_;
    const TNastaveniVypoctu& nastaveni_;
    const TKontextVyrazu& kontext_;
    const TZruseni& zruseni_;
    // Work charged so far in the whole expression, compared with NejvicePrace; a double, so that
    // large products add up without wrapping.
    double prace_ = 0;
};

// Collects matrix names depth first in order of first appearance, with the set suppressing
// repeats: A·B + A gives A, B.
void Jmena(const TUzel& u, std::vector<std::string>& jmena, std::set<std::string>& videna)
{
    if (u.Druh == TDruhUzlu::Matice && videna.insert(u.Jmeno).second)
        jmena.push_back(u.Jmeno);
    for (const TUzel& d : u.Deti)
        Jmena(d, jmena, videna);
}

} // namespace

TVysledekVyrazu Vyhodnot(const std::string& vyraz, const std::map<std::string, TVelorin>& matice,
                         const TNastaveniVypoctu& nastaveni)
{
    // The temporary context lives until the call returns, which covers the evaluator's reference
    // to it.
    return Vyhodnot(vyraz, matice, nastaveni, TKontextVyrazu{});
}

// Failures caught here come back in the result as Chyba, with Pozice and Delka when the place is
// known, so callers must look at Chyba before using the value.
TVysledekVyrazu Vyhodnot(const std::string& vyraz, const std::map<std::string, TVelorin>& matice,
                         const TNastaveniVypoctu& nastaveni, const TKontextVyrazu& kontext)
{
    TVysledekVyrazu v;
    // Stands in when the context brings no cancellation object, so the evaluator can call
    // Kontroluj without a null test.
    const TZruseni zadne;
    const TZruseni& zruseni = kontext.Zruseni ? *kontext.Zruseni : zadne;
    try {
        // Must stay a named local declared first: it then covers parsing as well as evaluation and
        // ends with the try block.
        const TBehSNastavenim sNastavenim(nastaveni);
        const std::u32string znaky = Znaky(vyraz);
        // The tree and znaky have to outlive h and the evaluator, which point into them.
        const TStrom strom = Rozeber(Tokeny(znaky));
        v.Nazev = strom.Nazev;
        TVyhodnoceni vyhodnoceni(znaky, matice, nastaveni, kontext, zruseni);
        THodnota h = vyhodnoceni.Hodnota(strom.Koren);
        // No context is left to fix the size, so an expression such as E + E ends as an error
        // here.
        if (h.Druh == THodnota::Jednotkova)
            TVyhodnoceni::NeurcenaVelikost(h);
        if (h.Druh == THodnota::Cislo) {
            v.Hodnota = std::move(h.C);
        } else {
            h.M.Nazev = v.Nazev;
            // An unnamed 1 × 1 result is delivered as a number too, with JeMatice left unset.
            // Given a name, it remains a matrix. The cell is copied because the matrix itself is
            // moved into the result next.
            if (h.M.PocetRadku == 1 && h.M.PocetSloupcu == 1 && v.Nazev.empty())
                v.Hodnota = Kopie(h.M.Prvky[0][0]);
            else
                v.JeMatice = true;
            v.Matice = std::move(h.M);
        }
    } catch (const EChybaVyrazu& e) {
        // Resets the result first, so a failure carries no name or value left from the part that
        // succeeded.
        v = {};
        v.Chyba = e.what();
        v.Pozice = e.Pozice;
        v.Delka = e.Delka;
    } catch (const Exception& e) {
        v = {};
        // This kind of failure has no place in the text, so Pozice and Delka keep their defaults.
        v.Chyba = e.what();
    } catch (const std::bad_alloc&) {
        v = {};
        v.Chyba = "Na výpočet nestačí paměť počítače";
    }
    return v;
}

// Parses without evaluating, so names are listed whether or not such matrices exist. Text that
// cannot be parsed gives an empty list, not an error.
std::vector<std::string> JmenaVeVyrazu(const std::string& vyraz)
{
    std::vector<std::string> jmena;
    try {
        std::set<std::string> videna;
        // The parsed tree is a temporary that lasts until this statement ends, so jmena must
        // receive copies of the names, not views.
        Jmena(Rozeber(Tokeny(Znaky(vyraz))).Koren, jmena, videna);
    } catch (const Exception&) {
        jmena.clear();
    }
    return jmena;
}

} // namespace velorin
