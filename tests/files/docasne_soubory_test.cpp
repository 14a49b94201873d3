// Leftovers of saving: a save killed part-way leaves its temporary file under the program's own name, and the
// next save beside the same target removes it. Nothing else goes: not a near miss of the name, not a file of
// another user, not the file of a save that is still writing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "files/PomocneSoubory.h"
#include "files/Soubory.h"
#include "files/io/NovySoubor.h"

using namespace velorin;
using velorin::test::CtiSoubor;
using velorin::test::TDocasnaSlozka;
using velorin::test::ZapisSoubor;

namespace {

// A save of `cil` killed while it writes, in a process of its own.
void ZabiteUkladani(const std::string& cil)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        TNovySoubor f(cil);
        f.Zapis(std::string(200000, 'x'));  // more than it holds back: the file has grown on disk
        ::kill(::getpid(), SIGKILL);
    }
    int stav = 0;
    ::waitpid(pid, &stav, 0);
    ASSERT_TRUE(WIFSIGNALED(stav));
}

std::vector<std::string> Bez(std::vector<std::string> v, const std::string& jmeno)
{
    std::erase(v, jmeno);
    return v;
}

} // namespace

TEST(DocasneSoubory, KilledSavesLeaveTheirFileAndTheNextSaveRemovesIt)
{
    TDocasnaSlozka d;
    const TVelorin M = TVelorin::Create(2, 2, "A");
    for (const char* cil : {"a.vl2", "a.csv"}) {
        ZapisSoubor(d / cil, "predchozi");
        ZabiteUkladani(d / cil);
        const std::vector<std::string> prvni = Bez(d.Obsah(), cil);
        ASSERT_EQ(prvni.size(), 1u) << cil;
        EXPECT_TRUE(std::regex_match(prvni[0], std::regex(std::string(cil) + "\\.velorin-[a-z0-9]{6}\\.tmp"))) << prvni[0];
        // Even a save that is killed in its turn has removed the leftover before it.
        ZabiteUkladani(d / cil);
        const std::vector<std::string> druhy = Bez(d.Obsah(), cil);
        ASSERT_EQ(druhy.size(), 1u) << cil;
        EXPECT_NE(druhy, prvni);
        EXPECT_EQ(CtiSoubor(d / cil), "predchozi");
        if (std::string(cil).ends_with("csv"))
            UlozText(M, d / cil);
        else
            UlozBinarni(M, d / cil);
        EXPECT_EQ(d.Obsah(), std::vector<std::string>{cil});
        std::filesystem::remove(d / cil);
    }
}

TEST(DocasneSoubory, OnlyTheProgramsOwnLeftoversGo)
{
    TDocasnaSlozka d;
    const std::vector<std::string> zustanou = {
        "a.vl2.velorin-abc12.tmp",    "a.vl2.velorin-abc1234.tmp", "a.vl2.velorin-ABC123.tmp",
        "a.vl2.velorin-ab_123.tmp",   "a.vl2.velorin-abc123.tmp.bak", "a.vl2.velorin-abc123.tm",
        "a.vl2.abc123.tmp",           "a.vl2velorin-abc123.tmp",   "b.vl2.velorin-abc123.tmp",
        "xa.vl2.velorin-abc123.tmp",  "a.vl2.velorin-abc123.$$$",  "cizi",
    };
    for (const std::string& jmeno : zustanou)
        ZapisSoubor(d / jmeno, "cizi obsah " + jmeno);
    // Named as a leftover, but a link, a folder, or a file of someone else: none of them is one.
    std::filesystem::create_symlink("cizi", d / "a.vl2.velorin-odkaz1.tmp");
    std::filesystem::create_directory(d / "a.vl2.velorin-slozka.tmp");
    const bool root = ::geteuid() == 0;
    if (root) {
        ZapisSoubor(d / "a.vl2.velorin-nobody.tmp", "cizi");
        ASSERT_EQ(::chown((d / "a.vl2.velorin-nobody.tmp").c_str(), 65534, 65534), 0);
    }
    ZapisSoubor(d / "a.vl2.velorin-abc123.tmp", "zbytek");
    ZapisSoubor(d / "a.vl2.velorin-0z9y8x.tmp", "zbytek");

    // A save of the same target that is still writing holds its file.
    TNovySoubor probihajici(d / "a.vl2");
    probihajici.Zapis("probihajici");
    const std::vector<std::string> predtim = Bez(Bez(d.Obsah(), "a.vl2.velorin-abc123.tmp"), "a.vl2.velorin-0z9y8x.tmp");

    UlozBinarni(TVelorin::Create(1, 1, "A"), d / "a.vl2");
    std::vector<std::string> ocekavane = predtim;
    ocekavane.push_back("a.vl2");
    std::sort(ocekavane.begin(), ocekavane.end());
    EXPECT_EQ(d.Obsah(), ocekavane);
    for (const std::string& jmeno : zustanou)
        EXPECT_EQ(CtiSoubor(d / jmeno), "cizi obsah " + jmeno);

    probihajici.Dokonci();
    EXPECT_EQ(CtiSoubor(d / "a.vl2"), "probihajici");
    EXPECT_EQ(d.Obsah().size(), ocekavane.size() - 1);
}
