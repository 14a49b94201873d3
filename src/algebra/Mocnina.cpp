// Powers by repeated squaring; a negative one of the inverse.
#include "algebra/Spektrum.h"
#include "matrix/Nelze.h"

namespace velorin {

TVelorin Mocnina(const TVelorin& A, int64_t k) { return Mocnina(A, k, {}); }

TVelorin Mocnina(const TVelorin& A, int64_t k, const Prubeh& prubeh)
{
    OverSpektrum(A);
    TBehSNastavenim beh(kPresneVypocty);
    const int32_t n = A.PocetRadku;
    TVelorin Z = TVelorin::CreateCopy(A, std::string());
    Z.JeSoustava = false;
    if (k < 0) {
        if (!ProvedNeboNelze([&] { Z = Inverzni(A, prubeh, nullptr, kPresneVypocty); }))
            throw ENelze("Zápornou mocninu lze vypočítat jen pro regulární velorin");
    }
    // Negating k + 1 rather than k keeps INT64_MIN in range, as its own negation does not fit
    // int64_t; k = -3 gives -(-2) + 1 = 3.
    uint64_t e = k < 0 ? static_cast<uint64_t>(-(k + 1)) + 1 : static_cast<uint64_t>(k);
    TVelorin V = TVelorin::Create(n, n, std::string());
    for (int32_t i = 0; i < n; ++i)
        V.Prvky[i][i] = TKomplexniZlomek::CreateInt(1);
    bool jednotkova = true;
    // For k = 5 (binary 101) V takes A, skips A², then takes A⁴; k = 0 never enters the loop and
    // leaves the identity.
    for (; e > 0; e >>= 1) {
        if (e & 1) {
            V = jednotkova ? TVelorin::CreateCopy(Z, std::string()) : Vynasob(V, Z, prubeh);
            jednotkova = false;
        }
        // A squaring after the top bit would go unused.
        if (e > 1)
            Z = Vynasob(Z, Z, prubeh);
    }
    V.Nazev.clear();
    return V;
}

} // namespace velorin
