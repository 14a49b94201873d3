#include "matrix/PrehravacPostupu.h"

#include <algorithm>

namespace velorin {

namespace {

size_t PocetBunek(const TVelorin& M)
{
    return size_t(std::max(M.PocetRadku, 1)) * size_t(std::max(M.PocetSloupcu, 1));
}

} // namespace

TPrehravac::TPrehravac(const TVelorin& zdroj, const TPostup& postup, size_t rozpocetBajtu)
    // The matrix after no step: the copy the elimination's first pass makes.
    : postup_(postup), soustava_(zdroj.JeSoustava), aktualni_(Prehraj(zdroj, postup, 0))
{
    aktualni_.JeSoustava = soustava_;
    const size_t matice = PocetBunek(zdroj) * sizeof(TKomplexniZlomek);
    const size_t bodu = std::clamp<size_t>(rozpocetBajtu / matice, kNejmeneBodu, kNejviceBodu);
    interval_ = std::max<size_t>(1, (postup.size() + bodu - 1) / bodu);
    body_.resize(postup.size() / interval_ + 1);
    body_[0] = aktualni_;
}

size_t TPrehravac::PocetBodu() const
{
    return size_t(std::count_if(body_.begin(), body_.end(), [](const auto& b) { return b.has_value(); }));
}

bool TPrehravac::Posun(size_t kroku, size_t davka)
{
    const size_t cil = std::min(kroku, postup_.size());
    // Back, or further ahead than a checkpoint on the way: start from the last checkpoint at or before
    // the target.
    size_t j = cil / interval_;
    while (!body_[j])
        --j;
    if (pozice_ > cil || j * interval_ > pozice_) {
        aktualni_ = *body_[j];
        pozice_ = j * interval_;
    }
    // On to the target, the next checkpoint or the end of the portion, whichever comes first.
    while (pozice_ < cil && davka > 0) {
        const size_t dalsiBod = (pozice_ / interval_ + 1) * interval_;
        const size_t kam = std::min({cil, dalsiBod, pozice_ + davka});
        Pokracuj(aktualni_, postup_, pozice_, kam);
        aktualni_.JeSoustava = soustava_;
        davka -= kam - pozice_;
        pozice_ = kam;
        if (pozice_ == dalsiBod && !body_[pozice_ / interval_])
            body_[pozice_ / interval_] = aktualni_;
    }
    return pozice_ == cil;
}

const TVelorin& TPrehravac::Po(size_t kroku)
{
    Posun(kroku, postup_.size() + 1);
    return aktualni_;
}

} // namespace velorin
