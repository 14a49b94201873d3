// PARI as the peer of exact work; see ProtejsekPari.h.
#include "ProtejsekPari.h"

#include <pari/pari.h>

namespace velorin::bench {

namespace {

void ZacniPari()
{
    static const bool hotovo = [] {
        // A small stack that may grow to what the 200 x 200 inverse of 12-digit entries needs.
        pari_init(64000000, 0);
        paristack_setsize(64000000, 1500000000);
        // One thread, as Velorin's exact routines and FLINT's run.
        sd_nbthreads("1", d_SILENT);
        return true;
    }();
    (void)hotovo;
}

GEN Matice(const std::vector<long>& re, const std::vector<long>& im, int radku, int sloupcu, int od, int kolik)
{
    GEN M = cgetg(kolik + 1, t_MAT);
    for (int c = 0; c < kolik; ++c) {
        GEN sloupec = cgetg(radku + 1, t_COL);
        for (int r = 0; r < radku; ++r) {
            const size_t i = static_cast<size_t>(r) * sloupcu + od + c;
            gel(sloupec, r + 1) = im[i] ? mkcomplex(stoi(re[i]), stoi(im[i])) : stoi(re[i]);
        }
        gel(M, c + 1) = sloupec;
    }
    return M;
}

} // namespace

TPariMatice::TPariMatice(const std::vector<long>& re, const std::vector<long>& im, int radku, int sloupcu, int pravych)
{
    ZacniPari();
    vrchol = avma;
    matice = reinterpret_cast<long>(Matice(re, im, radku, sloupcu, 0, sloupcu - pravych));
    prave = reinterpret_cast<long>(Matice(re, im, radku, sloupcu, sloupcu - pravych, pravych));
    dno = avma;
}

TPariMatice::~TPariMatice() { set_avma(vrchol); }

void TPariMatice::Inverze() const
{
    (void)RgM_inv(reinterpret_cast<GEN>(matice));
    set_avma(dno);
}

void TPariMatice::Determinant() const
{
    (void)det(reinterpret_cast<GEN>(matice));
    set_avma(dno);
}

void TPariMatice::Reseni() const
{
    (void)gauss(reinterpret_cast<GEN>(matice), reinterpret_cast<GEN>(prave));
    set_avma(dno);
}

} // namespace velorin::bench
