// The LaTeX of a 4 × 5 system's working compiles: every step of the identity form, with whole numbers,
// fractions and the bar before the right-hand side. VELORIN_POSTUP_PDF names a file that receives the
// PDF (docs/postup-latex.sh makes the picture of its first page from it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "files/ExportPostupu.h"
#include "files/Nastroje.h"
#include "files/PomocneSoubory.h"
#include "matrix/Matice.h"

using namespace velorin;
using velorin::test::MaNastroj;
using velorin::test::Spust;
using velorin::test::TDocasnaSlozka;
using velorin::test::ZapisSoubor;

TEST(LatexPostupu, SystemLogCompiles)
{
    if (!MaNastroj("pdflatex"))
        GTEST_SKIP() << "pdflatex is not installed";
    const TVelorin S = velorin::test::Soustava(
        {{"0", "2", "1", "-1", "3"}, {"1", "1/2", "0", "2", "1"}, {"2", "3", "-1", "0", "-2"}, {"1", "0", "3", "1", "5/3"}},
        "S");
    TPostup p;
    const TVelorin U = HorniTrojuhelnikova(S, false, true, false, {}, &p);
    DolniTrojuhelnikova(U, true, false, false, {}, &p);
    ASSERT_GT(p.size(), 10u);

    OddelitCelouCast = false;
    const std::string tex =
        ExportujPostup(S, p, {"Jednotková velorin V ze soustavy S", CelyPostup(p), 0, "S"}, TFormatPostupu::Latex);
    OddelitCelouCast = true;
    TDocasnaSlozka d;
    ZapisSoubor(d / "postup.tex", tex);
    ASSERT_TRUE(Spust(d.Cesta.string(), "pdflatex -interaction=nonstopmode -halt-on-error -no-shell-escape postup.tex",
                      d / "pdflatex.log", 120))
        << tex.substr(0, 3000);
    ASSERT_TRUE(std::filesystem::exists(d / "postup.pdf"));
    if (const char* kam = std::getenv("VELORIN_POSTUP_PDF"))
        std::filesystem::copy_file(d / "postup.pdf", kam, std::filesystem::copy_options::overwrite_existing);
}
