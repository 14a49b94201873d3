#include "matrix/PrehravacPostupu.h"

#include <algorithm>

namespace velorin {

namespace {

size_t PocetBunek(const TVelorin& M)
{
    return size_t(std::max(M.PocetRadku, 1)) * size_t(std::max(M.PocetSloupcu, 1));
}

} // namespace

TPrehravac::TPrehravac(TVelorin zdroj, const TPostup& postup, size_t rozpocetBajtu)
    // Started as the elimination starts: from a copy, which gives both parts of a cell the same kind.
    : postup_(postup), aktualni_(TVelorin::CreateCopy(zdroj, zdroj.Nazev))
{
    const size_t matice = PocetBunek(zdroj) * sizeof(TKomplexniZlomek);
    const size_t bodu = std::clamp<size_t>(rozpocetBajtu / matice, 1, kNejviceBodu);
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
    for (; pozice_ < cil && davka > 0; --davka) {
        PouzijKrok(aktualni_, postup_[pozice_]);
        ++pozice_;
        if (pozice_ % interval_ == 0 && !body_[pozice_ / interval_])
            body_[pozice_ / interval_] = aktualni_;
    }
    return pozice_ == cil;
}

const TVelorin& TPrehravac::Po(size_t kroku)
{
    Posun(kroku, postup_.size() + 1);
    return aktualni_;
}

TVelorin SpojSJednotkovou(const TVelorin& A)
{
    const int32_t n = A.PocetRadku;
    TVelorin B = TVelorin::CreateCopy(A, A.Nazev);
    B.PridejSloupce(n);
    for (int32_t j = 0; j < n; ++j)
        B.Prvky[size_t(j)][size_t(n + j)] = TKomplexniZlomek::CreateInt(1);
    return B;
}

} // namespace velorin
