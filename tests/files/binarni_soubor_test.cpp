/*
 * Checks the binary .vl2 format in both directions, byte for byte. The helpers build the expected
 * bytes apart from the code under test: Le32 and Le64 feed the records of Zaznam and the header of
 * Hlavicka, and Zlib packs the body. Tests of writing save with UlozBinarni and compare the file
 * with those bytes; tests of reading put such bytes on disk, whole or damaged, and check what
 * NactiBinarni returns or throws. Each test works in a scratch folder of its own, so their order
 * does not matter.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <string>

#include "files/PomocneSoubory.h"
#include "files/Soubory.h"

using namespace velorin;
using velorin::test::CtiSoubor;
using velorin::test::TDocasnaSlozka;
using velorin::test::ZapisSoubor;

namespace {

// Lowest byte first on any machine, since the bytes come from shifts and not from memory: 300 is
// 0x12C and gives 2C 01 00 00.
std::string Le32(int32_t v)
{
    std::string s(4, '\0');
    // The unsigned cast makes the shift a plain move of bits, so a negative number keeps its two's
    // complement form: -1 gives four FF bytes. The narrowing to char keeps the low eight bits.
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
    return s;
}

std::string Le64(int64_t v)
{
    std::string s(8, '\0');
    for (int i = 0; i < 8; ++i)
        s[i] = static_cast<char>(static_cast<uint64_t>(v) >> (8 * i));
    return s;
}

// A 38-byte record, the 80-bit value given as its 10 bytes.
std::string Zaznam(int64_t cela, int64_t citatel, int64_t jmenovatel, int32_t typ, const std::string& hodnota10)
{
    // Joined by hand because a struct could carry padding: 8 + 8 + 8 + 4 + 10 = 38 bytes. A cell
    // is two such records, the real part first, so 76 bytes.
    return Le64(cela) + Le64(citatel) + Le64(jmenovatel) + Le32(typ) + hodnota10;
}

// Must stay above kNulaZaznam: constants of one source file are initialised in the order of their
// definitions, and the record copies these ten bytes.
const std::string kNula10(10, '\0');
const std::string kNulaZaznam = Zaznam(0, 0, 1, 2, kNula10);  // a cell part of a new matrix

// Packs in one call at the default level. The tests compare saved files with this output byte by
// byte, so another level here would break them although the data would unpack the same.
std::string Zlib(const std::string& data)
{
    // n goes in as the room available, the worst case for this input, and comes out as the length
    // really used; the resize below cuts the rest off.
    uLongf n = compressBound(data.size());
    std::string out(n, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &n, reinterpret_cast<const Bytef*>(data.data()),
                        data.size(), Z_DEFAULT_COMPRESSION),
              Z_OK);
    out.resize(n);
    return out;
}

// Unpacks in a single call, so the result must fit in the 1 MiB buffer; a longer body would not
// reach Z_STREAM_END and the check would fail.
std::string Rozbal(const std::string& data)
{
    z_stream z{};
    inflateInit(&z);
    std::string out(1 << 20, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
    // avail_out is the room left over, so the difference is the unpacked length.
    out.resize(out.size() - z.avail_out);
    inflateEnd(&z);
    return out;
}

// The name must already be in Windows-1250, for its length is counted in the bytes given. The
// header takes 17 bytes and the name: 18 for "A". The literal needs its explicit length in calls
// like this once it holds zero bytes.
std::string Hlavicka(const std::string& jmeno, int32_t m, int32_t n)
{
    return std::string("VLR\x01\x01", 5) + Le32(static_cast<int32_t>(jmeno.size())) + jmeno + Le32(m) + Le32(n);
}

// A long double takes more than 10 bytes in memory, and what its padding holds is unspecified;
// only the 80 bits of the value are copied.
std::string Bajty10(long double x)
{
    std::string s(10, '\0');
    std::memcpy(s.data(), &x, 10);
    return s;
}

// The value read back goes first: Zkracovat has no place in a record, so it is expected to be true
// in `a` whatever `b` holds.
void OcekavejStejne(const TZlomek& a, const TZlomek& b, const std::string& kde)
{
    EXPECT_EQ(a.Cela, b.Cela) << kde;
    EXPECT_EQ(a.Citatel, b.Citatel) << kde;
    EXPECT_EQ(a.Jmenovatel, b.Jmenovatel) << kde;
    EXPECT_EQ(a.Typ, b.Typ) << kde;
    EXPECT_TRUE(a.Zkracovat) << kde;
    // Compared as bytes because == would not do: a NaN differs from itself, and -0.0 equals 0.0.
    EXPECT_EQ(Bajty10(a.Hodnota), Bajty10(b.Hodnota)) << kde;
}

// Damage has to surface as one Exception with this exact text. Anything else, such as a failed
// allocation caused by a wild size, counts as a failure of the test.
void OcekavejChybuCteni(const std::string& cesta, const std::string& pripad)
{
    try {
        NactiBinarni(cesta);
        ADD_FAILURE() << pripad << ": read without error";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Chyba při čtení souboru. Zřejmě špatný formát Velorin.") << pripad;
    } catch (...) {
        ADD_FAILURE() << pripad << ": another exception";
    }
}

// The reverse of Bajty10. It can make values that no literal expresses, such as a NaN with chosen
// low bits.
long double ZBajtu(const std::string& b10)
{
    long double x = 0;
    std::memcpy(&x, b10.data(), 10);
    return x;
}

} // namespace

TEST(BinarniSoubor, TwoByThreeExampleByteForByte)
{
    TDocasnaSlozka d;
    TVelorin A = TVelorin::Create(2, 3, "A");
    // Cells are stored row by row: [0][1] is cell 0 * 3 + 1 = 1 and [1][2] is cell 1 * 3 + 2 = 5,
    // the two indexes the loop below singles out.
    A.Prvky[0][1].Re = TZlomek::Create(true, 2, 1, 2);
    A.Prvky[1][2].Im = TZlomek::CreateInt(true, -3);
    UlozBinarni(A, d / "a.vl2");
    std::string f = CtiSoubor(d / "a.vl2");

    ASSERT_GE(f.size(), 18u);
    EXPECT_EQ(f.substr(0, 18), std::string("VLR\x01\x01\x01\0\0\0A\x02\0\0\0\x03\0\0\0", 18));
    // 2 1/2: significand 0xA000000000000000, exponent 0x4000. -3: significand 0xC000..., exponent 0xC000 (signed).
    const std::string dveAPul = Zaznam(2, 1, 2, 0, std::string("\0\0\0\0\0\0\0\xA0\x00\x40", 10));
    const std::string minusTri = Zaznam(-3, 0, 1, 2, std::string("\0\0\0\0\0\0\0\xC0\x00\xC0", 10));
    std::string telo;
    for (int i = 0; i < 6; ++i)
        telo += (i == 1 ? dveAPul : kNulaZaznam) + (i == 5 ? minusTri : kNulaZaznam);
    // 6 cells of two 38-byte records: 6 * 76 = 456.
    ASSERT_EQ(telo.size(), 456u);
    EXPECT_EQ(Rozbal(f.substr(18)), telo);
    // One stream at zlib's default level.
    EXPECT_EQ(f.substr(18), Zlib(telo));
}

TEST(BinarniSoubor, EmptyMatrixIsHeaderAndEmptyStream)
{
    TDocasnaSlozka d;
    UlozBinarni(TVelorin::Create(0, 0, "Prázdná"), d / "e.vl2");
    // Even with no cells the file holds a complete zlib stream, so a reader can tell an empty
    // matrix from a file cut after its header.
    std::string f = CtiSoubor(d / "e.vl2");
    // The name in Windows-1250: "á" is 0xE1.
    EXPECT_EQ(f, Hlavicka("Pr\xE1zdn\xE1", 0, 0) + Zlib(""));
    TVelorin M = NactiBinarni(d / "e.vl2");
    EXPECT_EQ(M.PocetRadku, 0);
    EXPECT_EQ(M.PocetSloupcu, 0);
    EXPECT_TRUE(M.Prvky.empty());
    EXPECT_EQ(M.Nazev, "Prázdná");
}

TEST(BinarniSoubor, NameInWindows1250WithQuestionMarkForTheRest)
{
    TDocasnaSlozka d;
    UlozBinarni(TVelorin::Create(1, 0, "Řešení ž 中"), d / "n.vl2");
    // 17 bytes of header and 10 of name make 27. The literal is split after \xD8 and \x9A because
    // a hex escape would swallow the "e" that follows as one more digit.
    EXPECT_EQ(CtiSoubor(d / "n.vl2").substr(0, 27), Hlavicka("\xD8" "e\x9A" "en\xED \x9E ?", 1, 0));
    EXPECT_EQ(NactiBinarni(d / "n.vl2").Nazev, "Řešení ž ?");
}

TEST(BinarniSoubor, EveryKindComesBackExactlyAndIsWrittenBackUnchanged)
{
    TDocasnaSlozka d;
    long double denormal = std::numeric_limits<long double>::denorm_min() * 3;
    TZlomek casti[] = {
        TZlomek::Create(true, -3, 1, 4),                      // kind 0
        TZlomek::CreateText("7/9", true),                      // kind 1
        TZlomek::CreateInt(true, -123456789012345),            // kind 2
        TZlomek::CreateText("2,5", true),                      // kind 3
        TZlomek::CreateReal(1.0L / 3),                         // kind 4
        TZlomek::Create(false, 0, 1, 10000000001),             // kind 4 from the limit, fields kept
        TZlomek::CreateReal(-1e4000L),                         // beyond any double
        TZlomek::CreateReal(denormal),
        TZlomek::CreateReal(-0.0L),
        TZlomek::CreateReal(std::numeric_limits<long double>::infinity()),
        TZlomek::CreateReal(std::numeric_limits<long double>::quiet_NaN()),
        TZlomek::CreateReal(ZBajtu(std::string("\x01\x02\x03\x04\x05\x06\x07\xC0\xFF\x7F", 10))),  // NaN payload
    };
    // Row 0 holds every value as a real part; row 1 holds it as an imaginary part, with the list
    // reversed in the real parts, so that the two parts of a cell differ and a swap would show.
    const int n = sizeof casti / sizeof casti[0];
    TVelorin A = TVelorin::Create(2, n, "Druhy");
    for (int c = 0; c < n; ++c) {
        A.Prvky[0][c].Re = casti[c];
        A.Prvky[1][c].Im = casti[c];
        A.Prvky[1][c].Re = casti[n - 1 - c];
    }
    // Neither flag is part of the format. Both are set here so that finding them false after
    // reading means something.
    A.NastavSoustavu(true);
    A.Nepresna = true;
    UlozBinarni(A, d / "k.vl2");
    TVelorin B = NactiBinarni(d / "k.vl2");

    ASSERT_EQ(B.PocetRadku, 2);
    ASSERT_EQ(B.PocetSloupcu, n);
    EXPECT_EQ(B.Nazev, "Druhy");
    EXPECT_FALSE(B.JeSoustava);
    EXPECT_FALSE(B.Nepresna);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < n; ++c) {
            std::string kde = "cell " + std::to_string(r) + "," + std::to_string(c);
            OcekavejStejne(B.Prvky[r][c].Re, A.Prvky[r][c].Re, kde + " Re");
            OcekavejStejne(B.Prvky[r][c].Im, A.Prvky[r][c].Im, kde + " Im");
        }
    // Writing what was read must give the same file: nothing may be rounded or reduced further on
    // the second pass.
    UlozBinarni(B, d / "k2.vl2");
    EXPECT_EQ(CtiSoubor(d / "k2.vl2"), CtiSoubor(d / "k.vl2"));
}

TEST(BinarniSoubor, StoredFractionIsNormalisedThenTakesStoredKindAndValue)
{
    TDocasnaSlozka d;
    // 2/4 unreduced and a negative denominator, each with a kind and value of its own.
    std::string telo = Zaznam(0, 2, 4, 3, Bajty10(0.5L)) + Zaznam(1, 1, -2, 1, Bajty10(7.0L));
    ZapisSoubor(d / "z.vl2", Hlavicka("Z", 1, 1) + Zlib(telo));
    TVelorin M = NactiBinarni(d / "z.vl2");
    const TZlomek& re = M.Prvky[0][0].Re;
    EXPECT_EQ(re.Cela, 0);
    EXPECT_EQ(re.Citatel, 1);
    EXPECT_EQ(re.Jmenovatel, 2);
    EXPECT_EQ(re.Typ, TypZlomku::Desetinny);
    EXPECT_EQ(re.Hodnota, 0.5L);
    const TZlomek& im = M.Prvky[0][0].Im;
    EXPECT_EQ(im.Cela, 0);
    EXPECT_EQ(im.Citatel, 1);
    EXPECT_EQ(im.Jmenovatel, 2);
    EXPECT_EQ(im.Typ, TypZlomku::ZTextu);
    EXPECT_EQ(im.Hodnota, 7.0L);
}

// Whatever fields a record holds, the cell part is what the reducing constructor makes of them, with
// the stored kind and value over it: records already in that form included, which the reader may
// take as they stand, and every near miss of that form, which it must not.
TEST(BinarniSoubor, EveryStoredTripleReadsAsTheReducingConstructorMakesIt)
{
    const int64_t mez = 10000000000;
    const int64_t min = std::numeric_limits<int64_t>::min();
    const int64_t max = std::numeric_limits<int64_t>::max();
    struct Trojice {
        int64_t cela, citatel, jmenovatel;
    };
    std::vector<Trojice> trojice = {
        {0, 0, 1}, {5, 0, 1}, {-5, 0, 1}, {0, 1, 2}, {0, -1, 2}, {3, 1, 2}, {-3, -1, 2},  // in normal form
        {0, 0, 7}, {0, 0, -1}, {4, 0, -7},                     // zero over something else than 1
        {0, 2, 4}, {1, -6, 9}, {0, 2, 2}, {0, 4, 2},           // reducible, or not a proper fraction
        {3, -1, 2}, {-3, 1, 2}, {0, 1, -2}, {-1, -1, -2},      // opposite signs, negative denominators
        {0, 1, mez}, {0, 1, mez + 1}, {0, 2, 2 * mez + 2}, {7, mez - 1, mez}, {0, 3, 3 * mez},  // the limit
        {max, 1, 2}, {min, -1, 2}, {max, 3, 2}, {min, -3, 2},  // whole parts that cannot take more
        {0, min, max}, {0, max, min}, {0, min, 1}, {0, min + 1, max}, {0, max - 1, max}, {0, 1, max},
        {min, 0, 1}, {max, 0, -1}, {0, min, -1}, {0, max, -max}, {0, 2, min}, {-1, -1, min},
    };
    // A fixed seed, so that a failure can be repeated.
    std::mt19937_64 g(11);
    // Narrow ranges give many common divisors, mez + 2 falls around the limit, and the widest
    // range tries the arithmetic near overflow.
    const int64_t meze[] = {3, 1000, mez + 2, max};
    for (int i = 0; i < 3000; ++i) {
        const int64_t m = meze[i % 4];
        std::uniform_int_distribution<int64_t> d(-m, m);
        Trojice t{d(g), d(g), d(g)};
        // The remainder keeps the sign of the numerator and is smaller than the denominator. The
        // ranges have a cycle of 4 and this step one of 3, so each range gets its share of proper
        // fractions.
        if (i % 3 == 0 && t.jmenovatel != 0)
            t.citatel %= t.jmenovatel;  // a proper fraction, often already in normal form
        // A zero denominator is damage, tested in DamagedFilesGiveTheReadError; one of them here
        // would make the whole file unreadable.
        if (t.jmenovatel != 0)
            trojice.push_back(t);
    }

    TDocasnaSlozka d;
    std::string telo;
    std::vector<TZlomek> ocekavane;
    for (size_t i = 0; i < trojice.size(); ++i) {
        const Trojice& t = trojice[i];
        std::string hodnota(10, '\0');
        for (char& b : hodnota)
            b = static_cast<char>(g());
        hodnota[7] |= '\x80';  // the explicit leading bit and a non-zero exponent: a value x87 loads as it is
        hodnota[8] |= '\x01';
        // The kind follows the position and not the fraction, so it often disagrees with it; the
        // reader has to take it as stored.
        const int32_t typ = static_cast<int32_t>(i % 5);  // kinds 0..4
        telo += Zaznam(t.cela, t.citatel, t.jmenovatel, typ, hodnota);
        // The expected part: the constructor settles the three whole numbers, then the stored kind
        // and value replace those it worked out.
        TZlomek z = TZlomek::Create(true, t.cela, t.citatel, t.jmenovatel);
        z.Typ = typ;
        std::memcpy(&z.Hodnota, hodnota.data(), 10);
        ocekavane.push_back(z);
    }
    // A cell takes two records, so an odd count is filled up with a zero one.
    if (trojice.size() % 2 == 1) {
        telo += kNulaZaznam;
        ocekavane.push_back(TZlomek::CreateInt(true, 0));
    }
    const int32_t n = static_cast<int32_t>(ocekavane.size() / 2);
    ZapisSoubor(d / "t.vl2", Hlavicka("T", 1, n) + Zlib(telo));
    TVelorin M = NactiBinarni(d / "t.vl2");
    ASSERT_EQ(M.PocetSloupcu, n);
    for (int32_t c = 0; c < n; ++c) {
        // 2 * c is within trojice even when a zero was added, but 2 * c + 1 may then be one past
        // its end; that is why the second message gives the number alone.
        const std::string kde = "record " + std::to_string(2 * c) + " (" + std::to_string(trojice[2 * c].cela) + ", " +
                                std::to_string(trojice[2 * c].citatel) + ", " + std::to_string(trojice[2 * c].jmenovatel) + ")";
        OcekavejStejne(M.Prvky[0][c].Re, ocekavane[2 * c], kde);
        OcekavejStejne(M.Prvky[0][c].Im, ocekavane[2 * c + 1], "record " + std::to_string(2 * c + 1));
    }
}

TEST(BinarniSoubor, LargerBodyIsStillOneDefaultStream)
{
    TDocasnaSlozka d;
    std::mt19937 g(7);
    // 1200 cells make a body of 91,200 bytes, more than the 32 KiB window of deflate. A flush or a
    // new stream between rows would change the bytes.
    TVelorin A = TVelorin::Create(30, 40, "R");
    std::string telo;
    auto zaznam = [](const TZlomek& z) { return Zaznam(z.Cela, z.Citatel, z.Jmenovatel, z.Typ, Bajty10(z.Hodnota)); };
    for (auto& radek : A.Prvky)
        for (auto& bunka : radek) {
            // The + 1 keeps the denominator from being 0. The expected bytes are taken from the
            // finished fraction, so neither its reduction nor the order in which the g() calls run
            // matters.
            bunka.Re = TZlomek::Create(true, g() % 100, g() % 50, g() % 50 + 1);
            // The cast comes before the subtraction because g() is unsigned: 0 - 3 would wrap to a
            // huge number instead of giving -3.
            bunka.Im = TZlomek::CreateInt(true, static_cast<int64_t>(g() % 7) - 3);
            telo += zaznam(bunka.Re) + zaznam(bunka.Im);
        }
    UlozBinarni(A, d / "r.vl2");
    EXPECT_EQ(CtiSoubor(d / "r.vl2"), Hlavicka("R", 30, 40) + Zlib(telo));
    TVelorin B = NactiBinarni(d / "r.vl2");
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 40; ++c)
            OcekavejStejne(B.Prvky[r][c].Re, A.Prvky[r][c].Re, "r" + std::to_string(r) + "c" + std::to_string(c));
}

TEST(BinarniSoubor, MatrixWithoutColumnsKeepsItsRows)
{
    TDocasnaSlozka d;
    // The body is empty here, so the row count can come from the header alone.
    UlozBinarni(TVelorin::Create(5000, 0, "S"), d / "s.vl2");
    TVelorin M = NactiBinarni(d / "s.vl2");
    EXPECT_EQ(M.PocetRadku, 5000);
    EXPECT_EQ(M.Prvky.size(), 5000u);
    EXPECT_EQ(M.PocetSloupcu, 0);
}

TEST(BinarniSoubor, DamagedFilesGiveTheReadError)
{
    TDocasnaSlozka d;
    const std::string bunka = kNulaZaznam + kNulaZaznam;
    const std::string dobry = Hlavicka("A", 1, 2) + Zlib(bunka + bunka);
    std::string cizi = dobry;
    cizi[2] = 'S';
    std::string paty = dobry;
    paty[4] = 2;
    std::string poruseny = dobry;
    // The last four bytes of a zlib stream are its checksum; the sixth from the end still lies in
    // the packed data.
    poruseny[poruseny.size() - 6] ^= 0x55;
    std::string nuly(1 << 20, '\0');  // a body that unpacks to a megabyte
    // Makes the file long enough for a reader that judges dimensions by file length. Deflate
    // unpacks at most about 1032 bytes from one, so 200,000 bytes could yield some 206 MB: the
    // wide row of 1,000,000 * 76 = 76 MB passes such a test, and only the end of the stream gives
    // it away.
    std::string smeti(200000, 'x');
    // One cell, 1/2 and 0, sound in all but the kinds given, so that a refusal can only be due to
    // them.
    auto sDruhem = [&](int32_t re, int32_t im) {
        return Hlavicka("A", 1, 1) + Zlib(Zaznam(0, 1, 2, re, kNula10) + Zaznam(0, 0, 1, im, kNula10));
    };

    // The cuts fall in successive fields: after 7 bytes two of the four length bytes are there,
    // after 14 five of the twelve name bytes, after 15 the rows and one byte of the columns, after
    // 18 the whole header.
    struct Pripad {
        const char* nazev;
        std::string obsah;
    } pripady[] = {
        {"empty file", ""},
        {"wrong magic", cizi},
        {"fifth byte 2", paty},
        {"header cut in the name length", dobry.substr(0, 7)},
        {"header cut in the name", Hlavicka("Dlouhe jmeno", 1, 1).substr(0, 14)},
        {"header cut in the dimensions", dobry.substr(0, 15)},
        {"no body at all", dobry.substr(0, 18)},
        {"body cut short", dobry.substr(0, dobry.size() - 5)},
        {"damaged stream", poruseny},
        {"stream of something else", Hlavicka("A", 1, 1) + std::string(100, 'q')},
        {"denominator 0", Hlavicka("A", 1, 1) + Zlib(Zaznam(1, 1, 0, 0, kNula10) + kNulaZaznam)},
        {"negative name length", std::string("VLR\x01\x01", 5) + Le32(-1) + Le32(1) + Le32(1) + Zlib(bunka)},
        {"name longer than the file", std::string("VLR\x01\x01", 5) + Le32(1 << 30) + "A" + Le32(1) + Le32(1) + Zlib(bunka)},
        {"negative rows", Hlavicka("A", -1, 2) + Zlib("")},
        {"negative columns", Hlavicka("A", 2, -1) + Zlib("")},
        {"body shorter than the dimensions", Hlavicka("A", 2, 2) + Zlib(bunka + bunka)},
        {"body one byte longer", Hlavicka("A", 1, 2) + Zlib(bunka + bunka + "x")},
        {"body far longer than the header claims", Hlavicka("A", 1, 1) + Zlib(bunka + nuly)},
        {"dimensions far beyond the file", Hlavicka("A", 2147483647, 2147483647) + Zlib(bunka)},
        {"dimensions beyond the file padded with junk", Hlavicka("A", 20000, 20000) + Zlib(bunka) + smeti},
        {"one wide row the stream cannot fill", Hlavicka("A", 1, 1000000) + Zlib(bunka) + smeti},
        {"countless rows without columns", Hlavicka("A", 2147483647, 0) + Zlib("")},
        {"one byte after the stream", dobry + "x"},
        {"a zero byte after the stream", dobry + std::string(1, '\0')},
        {"a second stream after the first", dobry + Zlib(bunka)},
        {"many bytes after the stream", dobry + smeti},
        {"kind 5", sDruhem(5, 2)},
        {"kind 99", sDruhem(99, 2)},
        {"kind -7", sDruhem(1, -7)},
        {"kind -1", sDruhem(-1, 2)},
        {"the lowest kind code", sDruhem(2, std::numeric_limits<int32_t>::min())},
    };
    for (const auto& p : pripady) {
        ZapisSoubor(d / "x.vl2", p.obsah);
        OcekavejChybuCteni(d / "x.vl2", p.nazev);
    }
    OcekavejChybuCteni(d / "chybi.vl2", "missing file");
    OcekavejChybuCteni(d.Cesta.string(), "a folder");
    // The counterpart: the undamaged bytes and the outermost valid kinds, 4 and 0, are read, so
    // the refusals above come from the damage and not from the helpers.
    ZapisSoubor(d / "x.vl2", dobry);
    EXPECT_EQ(NactiBinarni(d / "x.vl2").PocetSloupcu, 2);
    ZapisSoubor(d / "x.vl2", sDruhem(4, 0));
    EXPECT_EQ(NactiBinarni(d / "x.vl2").Prvky[0][0].Re.Typ, 4);
}

// The header claims more cells than the whole memory of this computer holds, in a file long enough for
// its body to unpack that far (sparse: its length costs no disk). No row is made: the size is refused as
// creating such a matrix is, with the size's own message, for the file is not damaged.
TEST(BinarniSoubor, SizeBeyondMemoryIsRefusedBeforeTheFirstRow)
{
    TDocasnaSlozka d;
    const long double pamet = static_cast<long double>(::sysconf(_SC_PHYS_PAGES)) * ::sysconf(_SC_PAGE_SIZE);
    // Rounding down and adding 1 makes strana * strana cells exceed the physical memory. Dividing
    // in long double keeps the fraction for the root.
    const auto strana = static_cast<int32_t>(std::sqrt(pamet / sizeof(TKomplexniZlomek))) + 1;
    ZapisSoubor(d / "obr.vl2", Hlavicka("Obr", strana, strana) + Zlib(kNulaZaznam + kNulaZaznam));
    // 76 bytes per cell over the 1032 that one packed byte can yield, with some to spare. Without
    // this length the size would already be impossible for the file, and the error would be the
    // one for damage.
    std::filesystem::resize_file(d / "obr.vl2", static_cast<uintmax_t>(strana) * strana * 76 / 1032 + 4096);
    try {
        NactiBinarni(d / "obr.vl2");
        ADD_FAILURE() << "read without error";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Velorin této velikosti se nevejde do paměti počítače");
    }
}

// As many rows as the header says, each exactly as wide: nothing grows past the size the file claims.
TEST(BinarniSoubor, NothingGrowsPastTheHeadersSize)
{
    TDocasnaSlozka d;
    // No case has zero rows, for front() and back() below need at least one.
    const struct {
        int32_t m, n;
    } pripady[] = {{1, 70000}, {5000, 0}, {3, 2}, {1000, 1}};
    for (const auto& p : pripady) {
        UlozBinarni(TVelorin::Create(p.m, p.n, "S"), d / "s.vl2");
        const TVelorin M = NactiBinarni(d / "s.vl2");
        // Capacity, not size: a vector grown by doubling would hold 8192 places for 5000 rows.
        EXPECT_EQ(M.Prvky.capacity(), static_cast<size_t>(p.m)) << p.m << " x " << p.n;
        EXPECT_EQ(M.Prvky.front().capacity(), static_cast<size_t>(p.n)) << p.m << " x " << p.n;
        EXPECT_EQ(M.Prvky.back().capacity(), static_cast<size_t>(p.n)) << p.m << " x " << p.n;
    }
}

TEST(BinarniSoubor, FailedSaveReportsAndLeavesTheOldFile)
{
    TDocasnaSlozka d;
    // 300 * 300 cells with differing values, 6,840,000 bytes unpacked, so that the packed file
    // still passes the cap of 100,000 bytes.
    TVelorin A = TVelorin::Create(300, 300, "Velka");
    for (int r = 0; r < 300; ++r)
        for (int c = 0; c < 300; ++c)
            A.Prvky[r][c].Re = TZlomek::Create(true, r, c, 301);
    ZapisSoubor(d / "soubor", "x");
    ZapisSoubor(d / "stary.vl2", "predchozi obsah");

    auto ocekavejChybu = [&](const std::string& cesta, const char* pripad) {
        try {
            UlozBinarni(A, cesta);
            ADD_FAILURE() << pripad << ": saved";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "Nelze zapisovat do souboru") << pripad;
        }
    };
    ocekavejChybu(d / "chybi/a.vl2", "missing folder");
    ocekavejChybu(d / "soubor/a.vl2", "a file in the folder's place");
    {
        // The file system refuses to let the new file grow: the save fails part-way, for root too.
        velorin::test::TMezVelikosti mez(100000);
        ocekavejChybu(d / "stary.vl2", "file size cap");
    }
    // The cap ended with its block. The old content has to be whole although the save broke off
    // after it had begun to write, and no partial file may be left beside it.
    EXPECT_EQ(CtiSoubor(d / "stary.vl2"), "predchozi obsah");
    EXPECT_EQ(d.Obsah(), (std::vector<std::string>{"soubor", "stary.vl2"}));
}

TEST(BinarniSoubor, SaveKeepsPermissionsAndLinks)
{
    TDocasnaSlozka d;
    TVelorin A = TVelorin::Create(1, 1, "P");
    ZapisSoubor(d / "chraneny.vl2", "stary");
    ::chmod((d / "chraneny.vl2").c_str(), 0640);
    UlozBinarni(A, d / "chraneny.vl2");
    struct stat st;
    ASSERT_EQ(::stat((d / "chraneny.vl2").c_str(), &st), 0);
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // The umask belongs to the whole process, so it is set just for this save and put back. A new
    // file should get 0666 without 022, which is 0644.
    mode_t stara = ::umask(022);
    UlozBinarni(A, d / "novy.vl2");
    ::umask(stara);
    ASSERT_EQ(::stat((d / "novy.vl2").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);

    std::filesystem::create_symlink("novy.vl2", d / "odkaz.vl2");
    UlozBinarni(TVelorin::Create(2, 2, "Pres odkaz"), d / "odkaz.vl2");
    // The save must go through the link: replacing the link itself by a regular file would leave
    // novy.vl2 with its old content.
    EXPECT_TRUE(std::filesystem::is_symlink(d / "odkaz.vl2"));
    EXPECT_EQ(NactiBinarni(d / "novy.vl2").Nazev, "Pres odkaz");
}

TEST(BinarniSoubor, ReadOnlyTargetRefusesTheSave)
{
    TDocasnaSlozka d;
    // mkdtemp lets only the owner in. Opened to all, the folder can be used by the ordinary user
    // too, so the refusal has to come from the mode of the file, even where the folder would allow
    // replacing it.
    std::filesystem::permissions(d.Cesta, std::filesystem::perms::all);
    ZapisSoubor(d / "jen-cist.vl2", "chraneny");
    ::chmod((d / "jen-cist.vl2").c_str(), 0444);
    const std::string cil = d / "jen-cist.vl2";
    // The check answers with a bool because it may run in a child process, where a failed EXPECT
    // would be lost; only the exit code comes back.
    EXPECT_TRUE(velorin::test::JakoBeznyUzivatel([&] {
        try {
            UlozBinarni(TVelorin::Create(1, 1, "A"), cil);
            return false;
        } catch (const Exception& e) {
            return std::string(e.what()) == "Nelze zapisovat do souboru";
        }
    }));
    EXPECT_EQ(CtiSoubor(cil), "chraneny");
    EXPECT_EQ(d.Obsah(), std::vector<std::string>{"jen-cist.vl2"});
}

// A matrix over Z_p: version 3, the prime after the dimensions, the cells as version 1 writes them; read
// back over the same field. Anything but a prime and cells 0 ... p - 1 is damage.
TEST(BinarniSoubor, MaticeNadZpMaVerziTriAPrvocislo)
{
    TDocasnaSlozka d;
    TVelorin A = TVelorin::Create(1, 2, "A");
    A.Modul = 7;
    A.Prvky[0][1] = TKomplexniZlomek::CreateInt(6);
    UlozBinarni(A, d / "a.vl2");
    const std::string f = CtiSoubor(d / "a.vl2");
    const std::string hlavicka = std::string("VLR\x01\x03", 5) + Le32(1) + "A" + Le32(1) + Le32(2) + Le32(7);
    ASSERT_GE(f.size(), hlavicka.size());
    EXPECT_EQ(f.substr(0, hlavicka.size()), hlavicka);
    const std::string sest = Zaznam(6, 0, 1, 2, Bajty10(6));
    EXPECT_EQ(Rozbal(f.substr(hlavicka.size())), kNulaZaznam + kNulaZaznam + sest + kNulaZaznam);

    const TVelorin B = NactiBinarni(d / "a.vl2");
    EXPECT_EQ(B.Modul, 7u);
    EXPECT_EQ(B.Prvky[0][1].Re.Cela, 6);
    // With Modul back at 0 the same matrix is written as version 1, without the field for the
    // prime.
    A.Modul = 0;
    UlozBinarni(A, d / "q.vl2");
    EXPECT_EQ(CtiSoubor(d / "q.vl2")[4], '\x01');
    EXPECT_EQ(NactiBinarni(d / "q.vl2").Modul, 0u);

    // One cell with a zero imaginary part. The prime goes in as a signed number, which lets a case
    // store a negative one.
    auto sBunkou = [&](int32_t p, const std::string& re) {
        return std::string("VLR\x01\x03", 5) + Le32(1) + "A" + Le32(1) + Le32(1) + Le32(p) + Zlib(re + kNulaZaznam);
    };
    // With p = 7 the cells may be 0 to 6, so 7 and -1 are the nearest values outside. In the last
    // case the stream starts where the prime belongs; its first bytes, 78 9C, read as an even
    // number.
    struct Pripad {
        const char* nazev;
        std::string obsah;
    } pripady[] = {
        {"p = 8", sBunkou(8, kNulaZaznam)},
        {"p = 1", sBunkou(1, kNulaZaznam)},
        {"p negative", sBunkou(-7, kNulaZaznam)},
        {"cell p", sBunkou(7, Zaznam(7, 0, 1, 2, Bajty10(7)))},
        {"cell -1", sBunkou(7, Zaznam(-1, 0, 1, 2, Bajty10(-1)))},
        {"cell 1/2", sBunkou(7, Zaznam(0, 1, 2, 0, Bajty10(0.5L)))},
        {"no prime", (std::string("VLR\x01\x03", 5) + Le32(1) + "A" + Le32(1) + Le32(1)).append(Zlib(kNulaZaznam + kNulaZaznam))},
    };
    for (const auto& p : pripady) {
        ZapisSoubor(d / "x.vl2", p.obsah);
        OcekavejChybuCteni(d / "x.vl2", p.nazev);
    }
    // 2147483647 is 2^31 - 1, a prime and the largest number the signed field can hold, so the
    // upper end of the range is accepted.
    ZapisSoubor(d / "x.vl2", sBunkou(2147483647, Zaznam(5, 0, 1, 2, Bajty10(5))));
    EXPECT_EQ(NactiBinarni(d / "x.vl2").Modul, 2147483647u);
}
