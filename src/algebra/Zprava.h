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

    TZprava& PridejNadpis(std::string text)
    {
        Casti.push_back({.Druh = TCastZpravy::Nadpis, .Text = std::move(text)});
        return *this;
    }
    TZprava& PridejOdstavec(std::string text, std::string latex = {})
    {
        Casti.push_back({.Druh = TCastZpravy::Odstavec, .Text = std::move(text), .Latex = std::move(latex)});
        return *this;
    }
    TZprava& PridejVelorin(std::string popis, TVelorin M, std::string latex = {})
    {
        Casti.push_back({.Druh = TCastZpravy::Velorin, .Text = std::move(popis), .Latex = std::move(latex),
                         .Matice = std::move(M)});
        return *this;
    }
};

} // namespace velorin
