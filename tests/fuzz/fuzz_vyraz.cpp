// The expression line over a few fixed matrices, with either imaginary symbol and the settings the first byte
// picks: whatever the line, it answers (a result or a failure inside the line), never crashes or runs away.
#include <cstdint>
#include <map>
#include <string>

#include "Porovnani.h"
#include "numbers/RozpocetVelkych.h"
#include "numbers/SkladBehu.h"
#include "operace/Vyraz.h"
#include "operace/VyrazTokeny.h"

namespace {

velorin::TVelorin Matice(int32_t radku, int32_t sloupcu, const char* const* texty)
{
    velorin::TVelorin M = velorin::TVelorin::Create(radku, sloupcu, std::string());
    for (int32_t r = 0; r < radku; ++r)
        for (int32_t s = 0; s < sloupcu; ++s)
            M.Prvky[size_t(r)][size_t(s)] = velorin::TKomplexniZlomek::CreateText(*texty++);
    return M;
}

// Made afresh in the store of each input, which frees every value the line made when it goes.
std::map<std::string, velorin::TVelorin> Okna()
{
    static const char* const a[] = {"1", "2", "3", "4"};
    static const char* const s[] = {"1", "2", "2", "4"};
    static const char* const c[] = {"1", "0", "1/2", "0", "-1", "1,5"};
    static const char* const v[] = {"7", "-2"};
    std::map<std::string, velorin::TVelorin> m;
    m["A"] = Matice(2, 2, a);
    m["S"] = Matice(2, 2, s);
    m["C"] = Matice(2, 3, c);
    // Complex cells made from their parts, whichever symbol the input picked.
    velorin::TVelorin K = Matice(2, 2, a);
    K.Prvky[0][0] = velorin::TKomplexniZlomek::CreateInts(0, 1);
    K.Prvky[1][1] = velorin::TKomplexniZlomek::CreateInts(2, -3);
    m["K"] = K;
    m["v"] = Matice(2, 1, v);
    m["#2"] = Matice(2, 2, a);
    m["A b"] = Matice(1, 1, v);
    return m;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // A value too big for this budget is refused at once, so no line grows its numbers for long.
    velorin::vnitrni::MezBitu = double(1 << 24);
    velorin::ImaginarniZnak = (data[0] & 1) ? 'j' : 'i';
    velorin::TNastaveniVypoctu n;
    n.PresneBezOmezeni = (data[0] & 2) != 0;
    n.GaussJednicky = (data[0] & 4) != 0;
    n.GaussCela = (data[0] & 8) != 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    velorin::TSkladBehu sklad;
    const velorin::TSkladBehu::TAktivni aktivni(sklad);
    velorin::TKontextVyrazu k;
    k.NejvicePrace = 2e5;
    k.Nejednoznacne["B"] = {"#2", "#3"};
    const velorin::TVysledekVyrazu v = velorin::Vyhodnot(text, Okna(), n, k);
    velorin::JmenaVeVyrazu(text);

    if (v.Chyba.empty()) {
        if (v.Pozice != 0 || v.Delka != 0)
            fuzz::Selhani("a place without a failure");
        const velorin::TVelorin& M = v.Matice;
        if (v.JeMatice && (M.Prvky.size() != size_t(M.PocetRadku) || (M.PocetRadku == 1 && M.PocetSloupcu == 1 && v.Nazev.empty())))
            fuzz::Selhani("a matrix result of another shape than it says");
        return 0;
    }
    // A failure points inside the line (or just past its end), or nowhere.
    size_t znaku = 0;
    try {
        znaku = velorin::Znaky(text).size();
    } catch (const velorin::Exception&) {
        znaku = text.size();
    }
    if (v.Pozice < 0 || size_t(v.Pozice) > znaku + 1 || v.Delka < 0 || size_t(v.Pozice + v.Delka) > znaku + 1
        || v.JeMatice)
        fuzz::Selhani("a failure outside the line");
    return 0;
}
