/*
 * Turns an expression line into an operation entry whose function maps the inputs by name,
 * evaluates the text and sorts the outcome into a matrix, a value or an exception. Text and map
 * are captured by value, so the entry outlives the caller's arguments.
 */
#include "operace/BehVyrazu.h"

#include <utility>

#include "operace/Vyraz.h"

namespace velorin {

TOperace OperaceVyrazu(std::string vyraz, std::map<std::string, std::vector<std::string>> nejednoznacne)
{
    TOperace o;
    o.Id = "Vyraz";
    o.Titulek = "Výraz";
    o.Vystup = TVystupOperace::Velorin;
    o.Proved = [vyraz = std::move(vyraz), nejednoznacne = std::move(nejednoznacne)](
                   const TVstupyOperace& v, const TNastaveniVypoctu& n, const TPrubehOperace& p, TPostup* postup,
                   const TZruseni& z) {
        std::map<std::string, TVelorin> matice;
        // When two inputs share a name, emplace keeps the first.
        for (const TVelorin& M : v.Matice)
            matice.emplace(M.Nazev, M);
        TKontextVyrazu k;
        k.Zruseni = &z;
        k.Prubeh = p;
        k.Postup = postup;
        k.Nejednoznacne = nejednoznacne;
        TVysledekVyrazu r = Vyhodnot(vyraz, matice, n, k);
        // Checked before the error, so a cancelled run ends as cancelled.
        z.Kontroluj();
        if (!r.Chyba.empty())
            throw EChybaVyrazu(r.Chyba, r.Pozice, r.Delka);
        TVysledekOperace vysledek;
        if (r.JeMatice) {
            vysledek.Nepresny = r.Matice.Nepresna;
            vysledek.Matice.push_back(std::move(r.Matice));
        } else {
            vysledek.Nepresny = r.Hodnota.Re.Typ == TypZlomku::Realny || r.Hodnota.Im.Typ == TypZlomku::Realny;
            vysledek.Hodnota = std::move(r.Hodnota);
        }
        return vysledek;
    };
    return o;
}

} // namespace velorin
