#pragma once
// A console reporter that, besides the usual lines, gathers the benchmarks named "<case>/<side>"
// and prints at the end, per case and peer, Velorin's time per operation beside the peer's and their ratio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velorin::bench {

inline constexpr const char* kNase = "Velorin";
// Counters of a Velorin run that measured its peak memory.
inline constexpr const char* kNarust = "narust_MiB";
inline constexpr const char* kNarustKuMatici = "narust_ku_matici";
inline constexpr const char* kMatice = "matice_MiB";

class TTabulkaPomeru : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that the output stays readable in a file.
    TTabulkaPomeru() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string& jmeno = run.run_name.function_name;
            const size_t lomitko = jmeno.rfind('/');
            if (lomitko == std::string::npos)
                continue;
            const std::string pripad = jmeno.substr(0, lomitko);
            const std::string strana = jmeno.substr(lomitko + 1);
            if (!Pripady.count(pripad))
                Poradi.push_back(pripad);
            TPripad& p = Pripady[pripad];
            TCasy& casy = strana == kNase ? p.Nase : p.Protejsek(strana);
            if (strana == kNase && run.counters.count(kNarust))
                Pripady[pripad].Narust = {run.counters.at(kNarust), run.counters.at(kNarustKuMatici),
                                          run.counters.at(kMatice)};
            casy.Cpu += run.cpu_accumulated_time;
            casy.Realny += run.real_accumulated_time;
            casy.Opakovani += static_cast<double>(run.iterations);
        }
    }

    // Seconds per operation of CPU time, the ratio of CPU times and, for comparison, of wall times
    // (those also count waiting for the disk, and other work of a busy machine).
    void VytiskniTabulku() const
    {
        if (Poradi.empty())
            return;
        std::printf("\n%-24s %12s   %-8s %12s %10s %10s\n", "case", "Velorin [s]", "peer", "peer [s]",
                    "ratio CPU", "ratio wall");
        for (const std::string& pripad : Poradi) {
            const TPripad& p = Pripady.at(pripad);
            for (const auto& [jmeno, protejsek] : p.Protejsky)
                std::printf("%-24s %12s   %-8s %12s %10s %10s\n", pripad.c_str(), Cas(p.Nase.NaOperaci(&TCasy::Cpu)).c_str(),
                            jmeno.c_str(), Cas(protejsek.NaOperaci(&TCasy::Cpu)).c_str(),
                            Pomer(p.Nase.NaOperaci(&TCasy::Cpu), protejsek.NaOperaci(&TCasy::Cpu)).c_str(),
                            Pomer(p.Nase.NaOperaci(&TCasy::Realny), protejsek.NaOperaci(&TCasy::Realny)).c_str());
        }
        for (const std::string& pripad : Poradi) {
            const TPripad& p = Pripady.at(pripad);
            if (!p.Narust.empty())
                std::printf("%s/%s: peak resident size grew by %.1f MiB = %.2fx the source matrix (%.1f MiB)\n",
                            pripad.c_str(), kNase, p.Narust[0], p.Narust[1], p.Narust[2]);
        }
    }

private:
    struct TCasy {
        double Cpu = 0;
        double Realny = 0;
        double Opakovani = 0;
        double NaOperaci(double TCasy::*cas) const { return Opakovani > 0 ? this->*cas / Opakovani : -1; }
    };
    struct TPripad {
        TCasy Nase;
        std::vector<std::pair<std::string, TCasy>> Protejsky;  // in the order they ran
        TCasy& Protejsek(const std::string& jmeno)
        {
            for (auto& [j, casy] : Protejsky)
                if (j == jmeno)
                    return casy;
            return Protejsky.emplace_back(jmeno, TCasy{}).second;
        }
        std::vector<double> Narust;  // MiB, in units of the matrix, the matrix's MiB
    };

    static std::string Cas(double s)
    {
        char b[32];
        if (s < 0)
            return "-";
        std::snprintf(b, sizeof b, "%.3g", s);
        return b;
    }
    static std::string Pomer(double nase, double protejsek)
    {
        char b[32];
        if (nase < 0 || protejsek <= 0)
            return "-";
        std::snprintf(b, sizeof b, "%.2fx", nase / protejsek);
        return b;
    }

    std::map<std::string, TPripad> Pripady;
    std::vector<std::string> Poradi;
};

// The main of a benchmark whose cases are all registered: runs them, prints the table of ratios, then
// what `potom` adds.
inline int SpustSTabulkou(int argc, char** argv, const std::function<void()>& potom = {})
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TTabulkaPomeru tabulka;
    benchmark::RunSpecifiedBenchmarks(&tabulka);
    tabulka.VytiskniTabulku();
    if (potom)
        potom();
    benchmark::Shutdown();
    return 0;
}

} // namespace velorin::bench
