// Values beyond the 64-bit fields in the matrix files: version 2 of the binary file, exact texts in the
// semicolon file.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "files/PomocneSoubory.h"
#include "files/Schranka.h"
#include "files/Soubory.h"
#include "matrix/NastaveniVypoctu.h"
#include "numbers/RozpocetVelkych.h"

using namespace velorin;
using velorin::test::CtiSoubor;
using velorin::test::TDocasnaSlozka;
using velorin::test::ZapisSoubor;

namespace {

// The settings whose switch the tests hold: values kept exact unless a test says otherwise.
constexpr TNastaveniVypoctu kVypnuto{}, kPresne{.PresneBezOmezeni = true};

class VelkeHodnoty : public ::testing::Test {
protected:
    const TBehSNastavenim cisla_{kPresne};

    // Big values of every exact kind and sign, beside ordinary ones and a real.
    static TVelorin SVelkymi()
    {
        // Needs the setting on while it runs. The numerator 123456789012345678901 is above 2^64,
        // which is about 1.8e19; 2-i3/4 and the real 0.25 are the ordinary cells that must share a
        // file with the big ones.
        TVelorin M = TVelorin::Create(2, 3, "Velké");
        M.Prvky[0][0] = TKomplexniZlomek::CreateText("123456789012345678901/7");
        M.Prvky[0][1] = TKomplexniZlomek::CreateText("-100000000000000000000+i1/99999999999");
        M.Prvky[0][2] = TKomplexniZlomek::CreateText("2-i3/4");
        M.Prvky[1][0] = TKomplexniZlomek::CreateText("12345678901234567890123,5");
        M.Prvky[1][1] = TKomplexniZlomek::CreateParts(TZlomek::CreateReal(0.25L), TZlomek::CreateInt(true, 0));
        // Both factors are small, and only the product gets a denominator of 99999999990000000000,
        // so here a big value comes from a calculation and not from a text.
        TKomplexniZlomek soucin = TKomplexniZlomek::CreateText("1/10000000000");
        M.Prvky[1][2] = soucin.Krat(TKomplexniZlomek::CreateText("1/9999999999"));
        return M;
    }
};

TEST_F(VelkeHodnoty, BinaryVersion2RoundTripsBitForBit)
{
    TDocasnaSlozka d;
    const TVelorin M = SVelkymi();
    UlozBinarni(M, d / "a.vl2");
    const std::string bajty = CtiSoubor(d / "a.vl2");
    ASSERT_GT(bajty.size(), 5u);
    EXPECT_EQ(bajty[4], 2);
    // Read with the setting off: a file holds what it holds.
    const TBehSNastavenim vypnuto(kVypnuto);
    const TVelorin N = NactiBinarni(d / "a.vl2");
    ASSERT_EQ(N.PocetRadku, 2);
    ASSERT_EQ(N.PocetSloupcu, 3);
    for (int32_t r = 0; r < 2; ++r)
        for (int32_t c = 0; c < 3; ++c) {
            const TKomplexniZlomek &a = M.Prvky[r][c], &b = N.Prvky[r][c];
            EXPECT_EQ(a.NaText(), b.NaText());
            EXPECT_EQ(a.NaTextProSoubor(), b.NaTextProSoubor());
            EXPECT_EQ(a.Re.Velky, b.Re.Velky);
            EXPECT_EQ(a.Re.Typ, b.Re.Typ);
            EXPECT_EQ(a.Im.Typ, b.Im.Typ);
        }
    EXPECT_TRUE(N.Prvky[0][0].Re.Velky);
    UlozBinarni(N, d / "b.vl2");
    EXPECT_EQ(CtiSoubor(d / "b.vl2"), bajty);
}

// The other way round: decimals past the limit that the fields keep exact with the setting off come back in the
// fields with it on, not in the big form that reading their text would now give them.
TEST_F(VelkeHodnoty, BinaryKeepsTheFieldsOfExactDecimalsPastTheLimit)
{
    const TVelorin M = [] {
        const TBehSNastavenim vypnuto(kVypnuto);
        TVelorin M = TVelorin::Create(1, 3, "D");
        M.Prvky[0][0] = TKomplexniZlomek::CreateText("0,00000000001");
        M.Prvky[0][1] = TKomplexniZlomek::CreateText("-7,111111111111111");
        M.Prvky[0][2] = TKomplexniZlomek::CreateText("0,46195652173913043-i1E-11");
        return M;
    }();
    for (const TKomplexniZlomek& z : M.Prvky[0])
        ASSERT_TRUE(z.Re.Typ == TypZlomku::Desetinny && !z.Re.Velky && z.Re.Jmenovatel > MezZlomku) << z.NaText();
    TDocasnaSlozka d;
    UlozBinarni(M, d / "a.vl2");
    const std::string bajty = CtiSoubor(d / "a.vl2");
    EXPECT_EQ(bajty[4], 1);
    const TVelorin N = NactiBinarni(d / "a.vl2");
    ASSERT_EQ(N.PocetSloupcu, 3);
    for (int32_t c = 0; c < 3; ++c)
        for (auto part : {&TKomplexniZlomek::Re, &TKomplexniZlomek::Im}) {
            const TZlomek &a = M.Prvky[0][c].*part, &b = N.Prvky[0][c].*part;
            EXPECT_FALSE(b.Velky) << c;
            EXPECT_EQ(a.Cela, b.Cela) << c;
            EXPECT_EQ(a.Citatel, b.Citatel) << c;
            EXPECT_EQ(a.Jmenovatel, b.Jmenovatel) << c;
            EXPECT_EQ(a.Typ, b.Typ) << c;
            EXPECT_EQ(std::memcmp(&a.Hodnota, &b.Hodnota, 10), 0) << c;
        }
    UlozBinarni(N, d / "b.vl2");
    EXPECT_EQ(CtiSoubor(d / "b.vl2"), bajty);
}

TEST_F(VelkeHodnoty, VersionOneWheneverEveryValueFits)
{
    TDocasnaSlozka d;
    TVelorin M = SVelkymi();
    // A cell with one big part is replaced whole. The setting stays on, so version 1 has to follow
    // from the values alone.
    for (TRadekVelorin& radek : M.Prvky)
        for (TKomplexniZlomek& bunka : radek)
            if (bunka.Re.Velky || bunka.Im.Velky)
                bunka = TKomplexniZlomek::CreateText("5/3");
    UlozBinarni(M, d / "a.vl2");
    EXPECT_EQ(CtiSoubor(d / "a.vl2")[4], 1);
}

TEST_F(VelkeHodnoty, DamagedVersion2GivesTheReadError)
{
    TDocasnaSlozka d;
    TVelorin M = TVelorin::Create(1, 1, "A");
    M.Prvky[0][0] = TKomplexniZlomek::CreateText("-123456789012345678901/7");
    UlozBinarni(M, d / "a.vl2");
    const std::string dobry = CtiSoubor(d / "a.vl2");
    // The same matrix with every value fitting, its version byte set to 2.
    M.Prvky[0][0] = TKomplexniZlomek::CreateText("5");
    UlozBinarni(M, d / "b.vl2");
    std::string bezVelkych = CtiSoubor(d / "b.vl2");
    bezVelkych[4] = 2;
    // The first content loses its last 4 bytes. The second is complete but claims version 2
    // without a big value, and the reader has to refuse that as well, so such a matrix has one
    // valid form only.
    for (const std::string& obsah : {dobry.substr(0, dobry.size() - 4), bezVelkych}) {
        ZapisSoubor(d / "x.vl2", obsah);
        try {
            NactiBinarni(d / "x.vl2");
            ADD_FAILURE() << "read without error";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "Chyba při čtení souboru. Zřejmě špatný formát Velorin.");
        }
    }
    // The undamaged bytes take the same way through x.vl2 and read well, so the errors above come
    // from the damage. 7 × 17636684144620811271 is 123456789012345678897, which leaves 4, hence
    // -4/7.
    ZapisSoubor(d / "x.vl2", dobry);
    EXPECT_EQ(NactiBinarni(d / "x.vl2").Prvky[0][0].NaText(), "-17636684144620811271-4/7");
}

TEST_F(VelkeHodnoty, SemicolonTextKeepsBigValuesExact)
{
    TDocasnaSlozka d;
    const TVelorin M = SVelkymi();
    // Written whole, a big value needs no question of the exact way.
    EXPECT_TRUE(DesetinneZachova(M));
    UlozText(M, d / "a.csv");
    const std::string text = CtiSoubor(d / "a.csv");
    EXPECT_NE(text.find("17636684144620811271+4/7;"), std::string::npos) << text;
    EXPECT_NE(text.find(";2-i0,75\r\n"), std::string::npos) << text;  // ordinary values as decimals, as ever
    const TVelorin N = NactiText(d / "a.csv", "B");
    for (int32_t r = 0; r < 2; ++r)
        for (int32_t c = 0; c < 3; ++c)
            if (M.Prvky[r][c].Re.Velky || M.Prvky[r][c].Im.Velky)
                EXPECT_EQ(N.Prvky[r][c].NaTextProSoubor(), M.Prvky[r][c].NaTextProSoubor()) << r << "," << c;
    // A decimal beyond the fields keeps its digits; one beyond the 80-bit range too, never an infinity.
    EXPECT_NE(text.find("12345678901234567890123,5;"), std::string::npos) << text;
    TVelorin V = TVelorin::Create(1, 2, "V");
    V.Prvky[0][0] = TKomplexniZlomek::CreateText("1" + std::string(5000, '0') + ",25");
    V.Prvky[0][1] = TKomplexniZlomek::CreateText("-1" + std::string(5000, '0') + "/3");
    ASSERT_FALSE(std::isfinite(V.Prvky[0][0].Re.Hodnota));
    UlozText(V, d / "v.csv");
    const TVelorin W = NactiText(d / "v.csv", "W");
    for (int32_t c = 0; c < 2; ++c)
        EXPECT_EQ(W.Prvky[0][c].NaTextProSoubor(), V.Prvky[0][c].NaTextProSoubor());
    EXPECT_EQ(W.Prvky[0][0].NaText(), "1" + std::string(5000, '0') + ",25");
}

constexpr const char* kPamet = "Číslo této velikosti se nevejde do paměti počítače";

// The budget of big values set for a test and restored after it.
struct TRozpocet {
    double mez = vnitrni::MezBitu;
    explicit TRozpocet(double cislic) { vnitrni::MezBitu = BituCislic(cislic); }
    ~TRozpocet() { vnitrni::MezBitu = mez; }
};

std::string ChybaCteni(const std::function<void()>& cteni)
{
    try {
        cteni();
    } catch (const Exception& e) {
        return e.what();
    }
    return "";
}

// A small file whose one big value says it has 10^9 digits: refused by the budget of a machine where they
// would not fit, before a digit is read (reading them would meet the end of the file: the read error).
TEST_F(VelkeHodnoty, ANumberPastTheBudgetIsRefusedBeforeItsDigitsAreRead)
{
    TDocasnaSlozka d;
    TVelorin M = TVelorin::Create(1, 1, "A");
    M.Prvky[0][0] = TKomplexniZlomek::CreateText("123456789012345678901/7");
    UlozBinarni(M, d / "a.vl2");
    const std::string soubor = CtiSoubor(d / "a.vl2");
    const size_t hlavicka = 17 + 1;
    std::vector<unsigned char> telo(1024);
    uLongf delka = telo.size();
    ASSERT_EQ(uncompress(telo.data(), &delka, reinterpret_cast<const Bytef*>(soubor.data() + hlavicka),
                         soubor.size() - hlavicka),
              Z_OK);
    // After the real part's record: the length of its numerator's digits.
    int32_t cislic;
    std::memcpy(&cislic, telo.data() + 38, 4);
    ASSERT_EQ(cislic, 21);
    cislic = 1000000000;
    std::memcpy(telo.data() + 38, &cislic, 4);
    std::vector<unsigned char> zabalene(compressBound(delka));
    uLongf zabaleno = zabalene.size();
    ASSERT_EQ(compress2(zabalene.data(), &zabaleno, telo.data(), delka, Z_DEFAULT_COMPRESSION), Z_OK);
    ZapisSoubor(d / "x.vl2", soubor.substr(0, hlavicka) + std::string(reinterpret_cast<char*>(zabalene.data()), zabaleno));
    ASSERT_LT(CtiSoubor(d / "x.vl2").size(), 200u);

    const TRozpocet rozpocet(5e8);
    EXPECT_EQ(ChybaCteni([&] { NactiBinarni(d / "x.vl2"); }), kPamet);
    const TBehSNastavenim vypnuto(kVypnuto);
    EXPECT_EQ(ChybaCteni([&] { NactiBinarni(d / "x.vl2"); }), kPamet);
}

// Numbers that fit one by one add up: a file has one budget for all of them, both files alike.
TEST_F(VelkeHodnoty, AFileHasOneBudgetForAllItsNumbers)
{
    TDocasnaSlozka d;
    TVelorin jedno = TVelorin::Create(1, 1, "A");
    jedno.Prvky[0][0] = TKomplexniZlomek::CreateText("1" + std::string(199, '3'));
    TVelorin dve = TVelorin::Create(1, 2, "B");
    dve.Prvky[0][0] = dve.Prvky[0][1] = jedno.Prvky[0][0];
    for (const char* pripona : {".vl2", ".csv"}) {
        SCOPED_TRACE(pripona);
        const bool binarni = pripona[1] == 'v';
        const auto uloz = binarni ? UlozBinarni : UlozText;
        const auto nacti = [&](const std::string& cesta) { return binarni ? NactiBinarni(cesta) : NactiText(cesta, "C"); };
        uloz(jedno, d / (std::string("jedno") + pripona));
        uloz(dve, d / (std::string("dve") + pripona));
        const TRozpocet rozpocet(300);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(nacti(d / (std::string("jedno") + pripona)).Prvky[0][0].Re.Velky);
        EXPECT_EQ(ChybaCteni([&] { nacti(d / (std::string("dve") + pripona)); }), kPamet);
    }
    // A paste likewise, and its refusal says why rather than that a cell does not read.
    const TRozpocet rozpocet(300);
    EXPECT_TRUE(MaticeZTextu(MaticeNaTsv(jedno), "C").Prvky[0][0].Re.Velky);
    EXPECT_EQ(ChybaCteni([&] { MaticeZTextu(MaticeNaTsv(dve), "C"); }), kPamet);
}

} // namespace
