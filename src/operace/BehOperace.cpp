#include "operace/BehOperace.h"

#include <set>
#include <utility>

#include "matrix/PredaniBehu.h"
#include "numbers/SkladBehu.h"

namespace velorin {

TBehOperace::TBehOperace(const TOperace& operace, bool castecne, TVstupyOperace vstupy,
                         const TNastaveniVypoctu& nastaveni, bool sPostupem, std::function<void()> probud)
    : sklad_(std::make_unique<TSkladBehu>()), vstupy_(std::move(vstupy)), probud_(std::move(probud))
{
    for (TVelorin& M : vstupy_.Matice)
        PrevezmiVelorin(*sklad_, M);
    Prevezmi(*sklad_, &vstupy_.Konstanta, 1);
    if (sPostupem)
        postup_.emplace();
    vlakno_ = std::thread([this, &operace, castecne, nastaveni] { Bezi(operace, castecne, nastaveni); });
}

TBehOperace::~TBehOperace()
{
    zruseni_.Zrus();
    if (vlakno_.joinable())
        vlakno_.join();
}

void TBehOperace::Bezi(const TOperace& operace, bool castecne, const TNastaveniVypoctu& nastaveni)
{
    {
        const TSkladBehu::TAktivni aktivni(*sklad_);
        // The number unit's switch as the snapshot says, for every value the run makes.
        const TBehSNastavenim sNastavenim(nastaveni);
        TPrubehOperace prubeh;
        prubeh.Kroky = [this](int krok) {
            krok_.store(krok, std::memory_order_relaxed);
        };
        prubeh.Casti = [this](int cast, int casti) {
            casti_.store(casti, std::memory_order_relaxed);
            cast_.store(cast, std::memory_order_relaxed);
            krok_.store(0, std::memory_order_relaxed);
        };
        try {
            const TProvedeni& proved = castecne ? operace.ProvedCastecne : operace.Proved;
            vysledek_ = proved(vstupy_, nastaveni, prubeh, postup_ ? &*postup_ : nullptr, zruseni_);
        } catch (...) {
            chyba_ = std::current_exception();
        }
    }
    hotovo_.store(true, std::memory_order_release);
    if (probud_)
        probud_();
}

TVysledekOperace TBehOperace::Vysledek()
{
    if (vlakno_.joinable())
        vlakno_.join();
    // A run cancelled while it ran is cancelled, whatever it came to after its last check: a result, or a
    // failure that would ask about a partial result.
    zruseni_.Kontroluj();
    if (chyba_)
        std::rethrow_exception(chyba_);
    for (TVelorin& M : vysledek_.Matice)
        VratVelorin(*sklad_, M);
    if (vysledek_.Reseni) {
        VratVelorin(*sklad_, vysledek_.Reseni->Partikularni);
        VratVelorin(*sklad_, vysledek_.Reseni->Baze);
    }
    if (vysledek_.Hodnota)
        Vrat(*sklad_, &*vysledek_.Hodnota, 1);
    if (vysledek_.Zprava) {
        // A log a worked answer shows is the run's own until it is handed over here (constant only for those
        // who read the answer), and one log may stand beside several matrices: each goes over once.
        std::set<const TPostup*> predane;
        for (TCastZpravy& c : vysledek_.Zprava->Casti) {
            VratVelorin(*sklad_, c.Matice);
            VratVelorin(*sklad_, c.ZdrojPostupu);
            if (c.Postup && predane.insert(c.Postup.get()).second)
                VratPostup(*sklad_, const_cast<TPostup&>(*c.Postup));
        }
    }
    if (postup_)
        VratPostup(*sklad_, *postup_);
    vydano_ = true;
    return std::move(vysledek_);
}

TPostup TBehOperace::Postup()
{
    return postup_ && vydano_ ? std::move(*postup_) : TPostup{};
}

} // namespace velorin
