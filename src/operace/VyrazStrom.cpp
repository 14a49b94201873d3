/*
 * Builds the tree of a line from its words. Radek takes an optional "name =" and then descends
 * through Vyraz, Clen, Unarni, Mocnina and Zaklad, one level of precedence each; Zaklad goes back
 * to Vyraz for parentheses, and Jmeno does so for arguments. They share the index i_, which only
 * moves forward and never past the closing Konec word, so the word list has to end with one. Nodes
 * record both the word that made them and the span of their whole part. The first break of the
 * grammar ends the parse with EChybaVyrazu.
 */
#include "operace/VyrazStrom.h"

#include <algorithm>
#include <utility>

#include "operace/VyrazFunkce.h"

namespace velorin {

namespace {

using D = TDruhTokenu;

// Deeper nesting than this is no expression anyone types; it would only use up the stack.
constexpr int kNejvetsiHloubka = 200;

std::string Znak(int32_t pozice) { return " (znak " + std::to_string(pozice) + ")"; }

class TParser {
public:
    explicit TParser(const std::vector<TToken>& t) : t_(t) {}

    TStrom Radek()
    {
        TStrom s;
        if (Je(D::Konec))
            throw EChybaVyrazu("Zadejte výraz", 0, 0);
        // Looking at t_[1] is within bounds because a name is never the last word: Konec follows
        // at the latest. A second "=" is not read here, so "X = A = B" fails below as an
        // unexpected word.
        if ((Je(D::Jmeno) || Je(D::Uvozene)) && t_[1].Druh == D::Rovnase) {
            s.Nazev = t_[0].Text;
            // Only a quoted name can be empty, as in "" = A.
            if (s.Nazev.empty())
                throw EChybaVyrazu("Název výsledku je prázdný" + Znak(t_[0].Pozice), t_[0].Pozice, t_[0].Delka);
            i_ = 2;
        }
        s.Koren = Vyraz();
        if (!Je(D::Konec))
            Neocekavany();
        return s;
    }

private:
    const TToken& Ted() const { return t_[i_]; }
    bool Je(D d) const { return Ted().Druh == d; }

    // At the end of the line there is no word to quote, so the message differs and the marked
    // length is 0.
    [[noreturn]] void Neocekavany() const
    {
        const TToken& k = Ted();
        if (k.Druh == D::Konec)
            throw EChybaVyrazu("Výraz nečekaně končí" + Znak(k.Pozice), k.Pozice, 0);
        throw EChybaVyrazu("Nečekané „" + k.Text + "“" + Znak(k.Pozice), k.Pozice, k.Delka);
    }

    // A node made by the word at i_, which it takes.
    TUzel Uzel(TDruhUzlu druh)
    {
        TUzel u;
        u.Druh = druh;
        u.Pozice = Ted().Pozice;
        u.Delka = Ted().Delka;
        // Pozice counts from 1 and the span from 0 with its end excluded: a word of 3 characters
        // at Pozice 5 covers [4, 7).
        u.Od = u.Pozice - 1;
        u.Do = u.Od + u.Delka;
        ++i_;
        return u;
    }

    // An operator node over its operands, made by the word `op`.
    static TUzel Operator(TDruhUzlu druh, const TToken& op, std::vector<TUzel> deti)
    {
        TUzel u;
        u.Druh = druh;
        u.Pozice = op.Pozice;
        u.Delka = op.Delka;
        // The span is taken from the operands, so it has to be read before deti is moved away. It
        // leaves out a sign in front or a mark behind; the callers for those widen Od or Do
        // afterwards.
        u.Od = deti.front().Od;
        u.Do = deti.back().Do;
        u.Deti = std::move(deti);
        Zanor(u, op);
        return u;
    }

    // A chain as long as "A'''…'" or "A + A + … + A" nests as deep as parentheses would.
    static void Zanor(TUzel& u, const TToken& op)
    {
        for (const TUzel& d : u.Deti)
            u.Hloubka = std::max(u.Hloubka, d.Hloubka + 1);
        // A leaf has depth 1 and every link of a chain adds 1, so a sum of names passes with 199
        // plus signs and is refused at the 200th.
        if (u.Hloubka > kNejvetsiHloubka)
            throw EChybaVyrazu("Výraz je vnořen příliš hluboko" + Znak(op.Pozice), op.Pozice, op.Delka);
    }

    // Bounds the recursion of the parser itself, which Zanor cannot see because parentheses make
    // no node. A pair of parentheses usually costs two counts, one in Vyraz and one in Unarni: a
    // lone A passes inside 99 pairs and is refused inside 100.
    struct THloubka {
        explicit THloubka(TParser& p) : p_(p)
        {
            if (++p_.hloubka_ > kNejvetsiHloubka)
                throw EChybaVyrazu("Výraz je vnořen příliš hluboko" + Znak(p_.Ted().Pozice), p_.Ted().Pozice,
                                   p_.Ted().Delka);
        }
        ~THloubka() { --p_.hloubka_; }
        TParser& p_;
    };

    TUzel Vyraz()
    {
        const THloubka h(*this);
        TUzel u = Clen();
        // The loop makes the operators group to the left: A − B + C becomes (A − B) + C.
        while (Je(D::Plus) || Je(D::Minus)) {
            const TToken& op = t_[i_++];
            u = Operator(op.Druh == D::Plus ? TDruhUzlu::Soucet : TDruhUzlu::Rozdil, op, Vektor(std::move(u), Clen()));
        }
        return u;
    }

    // Moves both subtrees in; a braced initializer list would copy them whole.
    static std::vector<TUzel> Vektor(TUzel a, TUzel b)
    {
        std::vector<TUzel> v;
        v.push_back(std::move(a));
        v.push_back(std::move(b));
        return v;
    }

    // Whether the word at i_ starts a term written right after another one ("2A", "A⁻¹B", "2(A + B)").
    bool ZacinaCinitel() const
    {
        return Je(D::Cislo) || Je(D::Imaginarni) || Je(D::Jmeno) || Je(D::Uvozene) || Je(D::Okno)
               || Je(D::LevaZavorka);
    }

    // Products and divisions share one level and group to the left, with or without a written
    // sign: "1/2A" is (1/2)·A, and "A/B·C" is (A/B)·C.
    TUzel Clen()
    {
        TUzel u = Unarni();
        for (;;) {
            if (Je(D::Krat) || Je(D::Deleno) || Je(D::ZlevaDeleno)) {
                const TToken& op = t_[i_++];
                const TDruhUzlu druh = op.Druh == D::Krat     ? TDruhUzlu::Soucin
                                       : op.Druh == D::Deleno ? TDruhUzlu::Podil
                                                              : TDruhUzlu::ZlevaPodil;
                u = Operator(druh, op, Vektor(std::move(u), Unarni()));
            } else if (ZacinaCinitel()) {
                // The product written without its sign stands where the second term begins.
                const TToken& op = Ted();
                // The word is not consumed here, as Mocnina has to read it as the start of the
                // factor. A sign cannot start such a factor, so "A −B" stays a difference, while
                // "A·−B" is a product because a written sign is followed by Unarni.
                u = Operator(TDruhUzlu::Soucin, op, Vektor(std::move(u), Mocnina()));
            } else {
                return u;
            }
        }
    }

    // The minus takes a factor with its powers, not a whole product: −A^2 is −(A²), but −A·B is
    // (−A)·B. A plus leaves no node.
    TUzel Unarni()
    {
        const THloubka h(*this);
        if (Je(D::Plus)) {
            ++i_;
            return Unarni();
        }
        if (Je(D::Minus)) {
            const TToken& op = t_[i_++];
            std::vector<TUzel> v;
            v.push_back(Unarni());
            TUzel u = Operator(TDruhUzlu::Opacny, op, std::move(v));
            u.Od = op.Pozice - 1;
            return u;
        }
        return Mocnina();
    }

    // A primary with its powers and transposes, left to right: A^2ᵀ is (A²)ᵀ.
    TUzel Mocnina()
    {
        TUzel u = Zaklad();
        for (;;) {
            const TToken& op = Ted();
            if (Je(D::Apostrof) || Je(D::HorniT) || Je(D::HorniH)) {
                ++i_;
                std::vector<TUzel> v;
                v.push_back(std::move(u));
                u = Operator(op.Druh == D::HorniH ? TDruhUzlu::Konjugace : TDruhUzlu::Transpozice, op, std::move(v));
                // Widens the span over the mark: in "Aᵀ" the operand ends at 1 and the whole part
                // at 2.
                u.Do = op.Pozice - 1 + op.Delka;
            } else if (Je(D::HorniMocnina)) {
                // The superscript is one word with its sign, "-1" for ⁻¹, so it becomes a number
                // node directly; Druh keeps its default, Cislo.
                TUzel k;
                k.Hodnota = TKomplexniZlomek::CreateText(op.Text);
                k.Pozice = op.Pozice;
                k.Delka = op.Delka;
                k.Od = op.Pozice - 1;
                k.Do = k.Od + k.Delka;
                ++i_;
                u = Operator(TDruhUzlu::Mocnina, op, Vektor(std::move(u), std::move(k)));
            } else if (Je(D::Mocnina)) {
                ++i_;
                // After ^ the bare names T and H are transposes even when a matrix is called so;
                // A^(T) refers to the matrix. Only capitals count.
                if (Je(D::Jmeno) && (Ted().Text == "T" || Ted().Text == "H")) {
                    const bool h = Ted().Text == "H";
                    const int32_t konec = Ted().Pozice - 1 + Ted().Delka;
                    ++i_;
                    std::vector<TUzel> v;
                    v.push_back(std::move(u));
                    u = Operator(h ? TDruhUzlu::Konjugace : TDruhUzlu::Transpozice, op, std::move(v));
                    // The word op is just the ^, so the end comes from the letter after it.
                    u.Do = konec;
                } else {
                    u = Operator(TDruhUzlu::Mocnina, op, Vektor(std::move(u), Exponent()));
                }
            } else {
                return u;
            }
        }
    }

    // After ^: a whole number with its sign, or a part in parentheses, evaluated to one.
    TUzel Exponent()
    {
        const THloubka h(*this);
        if (Je(D::Minus) || Je(D::Plus)) {
            const TToken& op = t_[i_++];
            // The sign covers the whole rest of the exponent: 2^-2^2 is 2^(−(2^2)).
            TUzel u = Exponent();
            if (op.Druh == D::Plus)
                return u;
            std::vector<TUzel> v;
            v.push_back(std::move(u));
            TUzel o = Operator(TDruhUzlu::Opacny, op, std::move(v));
            o.Od = op.Pozice - 1;
            return o;
        }
        if (!Je(D::Cislo) && !Je(D::LevaZavorka))
            Neocekavany();
        // An exponent of more digits than any bound stands for one past them all, refused as too large.
        if (Je(D::Cislo) && Ted().Text.size() > 12 && Ted().Text.find(',') == std::string::npos) {
            TUzel u = Uzel(TDruhUzlu::Cislo);
            u.Hodnota = TKomplexniZlomek::CreateInts(1'000'000'000'000, 0);
            return u;
        }
        // A power of the exponent is taken first: 2^3^2 is 2^9.
        TUzel u = Zaklad();
        // A name after ^ is left to the loop in Mocnina, so that A^2^T is (A²)ᵀ and not a power of
        // the exponent.
        if (Je(D::Mocnina) && t_[i_ + 1].Druh != D::Jmeno) {
            const TToken& op = t_[i_++];
            u = Operator(TDruhUzlu::Mocnina, op, Vektor(std::move(u), Exponent()));
        }
        return u;
    }

    TUzel Zaklad()
    {
        const TToken& k = Ted();
        switch (k.Druh) {
        case D::Cislo:
        case D::Imaginarni: {
            TUzel u = Uzel(TDruhUzlu::Cislo);
            try {
                u.Hodnota = TKomplexniZlomek::CreateText(k.Text);
            } catch (const Exception& e) {
                // The number's own error gets its place here. It is taken from k, because Uzel has
                // already moved i_ on.
                throw EChybaVyrazu(e.what() + Znak(k.Pozice), k.Pozice, k.Delka);
            }
            return u;
        }
        // A quoted name is always a matrix, so "E" or "det" in quotes reaches a matrix whose bare
        // name would mean something else.
        case D::Uvozene:
        case D::Okno: {
            TUzel u = Uzel(TDruhUzlu::Matice);
            u.Jmeno = k.Text;
            return u;
        }
        case D::Jmeno:
            return Jmeno();
        case D::LevaZavorka: {
            const TToken& leva = k;
            ++i_;
            TUzel u = Vyraz();
            Zavri(leva);
            u.Od = leva.Pozice - 1;
            // The closing parenthesis is one character long, so its Pozice from 1 is also the
            // excluded end from 0: in "(A)" both are 3.
            u.Do = t_[i_ - 1].Pozice;
            return u;
        }
        default:
            Neocekavany();
        }
    }

    void Zavri(const TToken& leva)
    {
        if (!Je(D::PravaZavorka)) {
            // At the end of the line the error points to the parenthesis left open, otherwise to
            // the word that stands in place of the closing one.
            if (Je(D::Konec))
                throw EChybaVyrazu("Chybí „)“ k „(“" + Znak(leva.Pozice), leva.Pozice, leva.Delka);
            Neocekavany();
        }
        ++i_;
    }

    TUzel Jmeno()
    {
        const TToken& k = Ted();
        const bool volani = t_[i_ + 1].Druh == D::LevaZavorka;
        if (volani && k.Text == "I") {
            TUzel u = Uzel(TDruhUzlu::Identita);
            Argumenty(u);
            return u;
        }
        if (volani) {
            if (const TOperace* o = FunkceVyrazu(k.Text)) {
                TUzel u = Uzel(TDruhUzlu::Funkce);
                u.Operace = o;
                u.Jmeno = k.Text;
                Argumenty(u);
                return u;
            }
        }
        if (k.Text == "E")
            return Uzel(TDruhUzlu::Jednotkova);
        if (k.Text == "O")
            return Uzel(TDruhUzlu::Nulova);
        TUzel u = Uzel(TDruhUzlu::Matice);
        u.Jmeno = k.Text;
        return u;
    }

    // "(a; b; …)" after a function's name, into its children.
    void Argumenty(TUzel& u)
    {
        // At least one argument is required, as Vyraz refuses the ")" of "det()". Their number is
        // not checked here.
        const TToken& leva = Ted();
        ++i_;
        for (;;) {
            u.Deti.push_back(Vyraz());
            if (!Je(D::Strednik))
                break;
            ++i_;
        }
        Zavri(leva);
        u.Do = t_[i_ - 1].Pozice;
        // The children were added after Uzel made the node, so its depth is counted only now.
        Zanor(u, leva);
    }

    // Held by reference, so the words have to outlive the parser; the tree copies the texts it
    // needs.
    const std::vector<TToken>& t_;
    size_t i_ = 0;
    int hloubka_ = 0;
};

} // namespace

TStrom Rozeber(const std::vector<TToken>& tokeny) { return TParser(tokeny).Radek(); }

} // namespace velorin
