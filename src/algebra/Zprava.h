#pragma once
// A worked answer: what a tool past elimination returns when one matrix or one number does not say it all
// (the spectrum with its vectors, an expansion with its minors, a decomposition with its factors). The
// window beside the source shows its parts in order, opens every matrix part as a matrix window of its own
// (with the log that made it, where there is one) and exports the whole as text, HTML and LaTeX.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "matrix/Postup.h"
#include "matrix/uVelorin.h"

namespace velorin {

struct TCastZpravy {
    enum TDruh { Nadpis, Odstavec, Velorin } Druh = Odstavec;
    // Nadpis, Odstavec: the text as shown, numbers written as the grid writes them; Velorin: the matrix's
    // label ("P", "J = P⁻¹·A·P"). Lines of a paragraph are separated by '\n'.
    std::string Text;
    // The same in LaTeX, math written in $…$, where the text holds formulas; empty: Text goes as plain text.
    std::string Latex;
    // Velorin: the matrix, opened under its Nazev.
    TVelorin Matice;
    // Velorin, optional: the elimination that made it, with the matrix it replays on (for the step window).
    std::shared_ptr<const TPostup> Postup;
    TVelorin ZdrojPostupu;
};

struct TZprava {
    std::string Titulek;  // what the answer is, after the source's name in the caption: "Vlastní čísla a vektory"
    std::vector<TCastZpravy> Casti;
    bool Nepresna = false;  // some value is an approximation (its text marked with "≈")

    TZprava& PridejNadpis(std::string text) { return Pridej(TCastZpravy::Nadpis, std::move(text), {}, {}); }
    TZprava& PridejOdstavec(std::string text, std::string latex = {})
    {
        return Pridej(TCastZpravy::Odstavec, std::move(text), std::move(latex), {});
    }
    TZprava& PridejVelorin(std::string popis, TVelorin M, std::string latex = {})
    {
        return Pridej(TCastZpravy::Velorin, std::move(popis), std::move(latex), std::move(M));
    }

private:
    TZprava& Pridej(TCastZpravy::TDruh druh, std::string text, std::string latex, TVelorin M)
    {
        TCastZpravy& c = Casti.emplace_back();
        c.Druh = druh;
        c.Text = std::move(text);
        c.Latex = std::move(latex);
        c.Matice = std::move(M);
        return *this;
    }
};

} // namespace velorin
