#pragma once
// The soak's record: the recent command history (for a failure report), an optional trace of every
// command as it starts (so that a crash leaves its context behind), and the counters of the summary.
#include <cstdio>
#include <deque>
#include <map>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

class SoakLog {
public:
    explicit SoakLog(bool trace) : trace_(trace) {}

    void Zacni(int krok, const QString& druh, const QString& popis)
    {
        ++prikazy_[druh];
        historie_.push_back(QStringLiteral("#%1 %2: %3").arg(krok).arg(druh, popis));
        if (historie_.size() > kDelkaHistorie)
            historie_.pop_front();
        if (trace_) {
            std::fprintf(stderr, "%s\n", qPrintable(historie_.back()));
            std::fflush(stderr);
        }
    }
    // Adds a detail to the running command's line (the answers it got, what it opened).
    void Dopln(const QString& detail)
    {
        if (historie_.empty())
            return;
        historie_.back() += QStringLiteral("; ") + detail;
        if (trace_) {
            std::fprintf(stderr, "    %s\n", qPrintable(detail));
            std::fflush(stderr);
        }
    }

    // An error box shown; texts that quote what the user typed are counted together.
    void Chyba(const QString& zprava)
    {
        static const QRegularExpression citace(QStringLiteral("'[^']*'"));
        QString druh = zprava;
        druh.replace(citace, QStringLiteral("'…'"));
        ++chyby_[druh];
        Dopln(QStringLiteral("error box: ") + zprava);
    }
    void Pocitej(const QString& co) { ++ostatni_[co]; }
    // A warning that Qt printed while the command ran.
    void VarovaniQt(const QString& zprava)
    {
        ++varovaniQt_[zprava];
        Dopln(QStringLiteral("Qt warning: ") + zprava);
    }

    QString Historie() const
    {
        QStringList h;
        for (const QString& radek : historie_)
            h.append(radek);
        return h.join(u'\n');
    }

    QString Souhrn() const
    {
        QStringList s;
        int celkem = 0;
        for (const auto& [druh, pocet] : prikazy_)
            celkem += pocet;
        s.append(QStringLiteral("commands run: %1").arg(celkem));
        for (const auto& [druh, pocet] : prikazy_)
            s.append(QStringLiteral("  %1: %2").arg(druh).arg(pocet));
        s.append(QStringLiteral("files and outcomes:"));
        for (const auto& [co, pocet] : ostatni_)
            s.append(QStringLiteral("  %1: %2").arg(co).arg(pocet));
        s.append(QStringLiteral("error boxes shown:"));
        if (chyby_.empty())
            s.append(QStringLiteral("  none"));
        for (const auto& [zprava, pocet] : chyby_)
            s.append(QStringLiteral("  %1 x \"%2\"").arg(pocet).arg(zprava));
        s.append(QStringLiteral("Qt warnings:"));
        if (varovaniQt_.empty())
            s.append(QStringLiteral("  none"));
        for (const auto& [zprava, pocet] : varovaniQt_)
            s.append(QStringLiteral("  %1 x \"%2\"").arg(pocet).arg(zprava));
        return s.join(u'\n');
    }

private:
    static constexpr size_t kDelkaHistorie = 60;
    bool trace_;
    std::deque<QString> historie_;
    std::map<QString, int> prikazy_;
    std::map<QString, int> chyby_;
    std::map<QString, int> ostatni_;
    std::map<QString, int> varovaniQt_;
};
