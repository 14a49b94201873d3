// The user's changes of a matrix window as undoable steps: what each kind of step keeps, how it switches
// the window back and forth, and the mutators built on them.
#include <algorithm>
#include <iterator>
#include <utility>

#include "window/CHILDWIN.h"
#include "window/CHILDWIN_Model.h"
#include "window/CHILDWIN_Mrizka.h"
#include "window/ZasobnikKroku.h"

namespace velorin::gui {

namespace {

size_t PametRadku(const TRadekVelorin& r) { return sizeof(TRadekVelorin) + r.capacity() * sizeof(TKomplexniZlomek); }

size_t PametTextu(const QString& t) { return size_t(t.capacity()) * sizeof(QChar); }

std::vector<int32_t> RadkyOblasti(const TOblast& oblast)
{
    std::vector<int32_t> radky;
    for (int32_t r = oblast.Radek0; r < oblast.Radek1; ++r)
        radky.push_back(r);
    return radky;
}

} // namespace

// ---- the kinds of steps ----

// Cells of some rows in a span of columns, the shape unchanged: a cell, a row operation, a pasted or cut
// block. It holds the cells of the state not shown, and swaps them with the matrix.
class TMDIChild::TKrokOblasti final : public TKrokUpravy {
public:
    TKrokOblasti(TMDIChild& okno, QString text, const TOblast& oblast)
        : TKrokOblasti(okno, std::move(text), RadkyOblasti(oblast), oblast.Sloupec0, oblast.Sloupec1)
    {
    }
    // Whole rows, named in any order.
    TKrokOblasti(TMDIChild& okno, QString text, std::vector<int32_t> radky)
        : TKrokOblasti(okno, std::move(text), std::move(radky), 0, okno.obsah_.PocetSloupcu)
    {
    }

    void Prepni() override
    {
        auto jina = bunky_.begin();
        for (int32_t r : radky_)
            for (int32_t c = sloupec0_; c < sloupec1_; ++c)
                std::swap(okno_.obsah_.Prvky[size_t(r)][size_t(c)], *jina++);
        okno_.PrehodPriznaky(priznaky_);
        if (bunky_.size() != 1) {
            // More than one cell: the grid is written once, whole, with one change notice.
            if (!bunky_.empty())
                okno_.Obnov();
            return;
        }
        // The cell undone or redone is shown alone and becomes the current one, as the user expects to see it.
        const TBunka bunka{radky_.front(), sloupec0_};
        okno_.ZobrazPrvek(bunka);
        okno_.AktRadek = bunka.Radek;
        okno_.AktSloupec = bunka.Sloupec;
        okno_.NastavAktualniBunku(bunka);
    }

    size_t Pamet() const override
    {
        return sizeof(*this) + PametTextu(Text()) + radky_.capacity() * sizeof(int32_t)
            + bunky_.capacity() * sizeof(TKomplexniZlomek);
    }

    void ProBunky(const TBlokBunek& blok) const override { blok(bunky_.data(), bunky_.size()); }

private:
    // The cells of `radky` in columns sloupec0 .. sloupec1 - 1.
    TKrokOblasti(TMDIChild& okno, QString text, std::vector<int32_t> radky, int32_t sloupec0, int32_t sloupec1)
        : TKrokUpravy(std::move(text)), okno_(okno), radky_(std::move(radky)), sloupec0_(sloupec0),
          sloupec1_(sloupec1), priznaky_(okno.Priznaky())
    {
        if (sloupec1_ <= sloupec0_)
            radky_.clear();
        // A row named twice (a row swapped with itself) is kept once, or switching would swap it back.
        std::sort(radky_.begin(), radky_.end());
        radky_.erase(std::unique(radky_.begin(), radky_.end()), radky_.end());
        bunky_.reserve(radky_.size() * size_t(sloupec1_ - sloupec0_));
        for (int32_t r : radky_)
            for (int32_t c = sloupec0_; c < sloupec1_; ++c)
                bunky_.push_back(okno.obsah_.Prvky.at(size_t(r)).at(size_t(c)));
    }

    TMDIChild& okno_;
    std::vector<int32_t> radky_;
    int32_t sloupec0_, sloupec1_;
    TRadekVelorin bunky_;  // row memory: a clean-up of big values finds the cells kept here
    TPriznaky priznaky_;
};

// Anything but the name: it holds the whole matrix not shown.
class TMDIChild::TKrokCele final : public TKrokUpravy {
public:
    TKrokCele(TMDIChild& okno, QString text, TVelorin jina)
        : TKrokUpravy(std::move(text)), okno_(okno), jina_(std::move(jina))
    {
    }

    void Prepni() override
    {
        std::swap(okno_.obsah_, jina_);
        okno_.Obnov();
        okno_.NastavSoubor(okno_.Soubor);  // the caption names the field
    }

    size_t Pamet() const override
    {
        size_t bajtu = sizeof(*this) + PametTextu(Text()) + jina_.Nazev.capacity()
            + jina_.Prvky.capacity() * sizeof(TRadekVelorin);
        for (const TRadekVelorin& r : jina_.Prvky)
            bajtu += PametRadku(r) - sizeof(TRadekVelorin);
        return bajtu;
    }

    void ProBunky(const TBlokBunek& blok) const override
    {
        for (const TRadekVelorin& r : jina_.Prvky)
            blok(r.data(), r.size());
    }

private:
    TMDIChild& okno_;
    TVelorin jina_;
};

class TMDIChild::TKrokNazvu final : public TKrokUpravy {
public:
    TKrokNazvu(TMDIChild& okno, std::string jiny)
        : TKrokUpravy(QStringLiteral("přejmenování")), okno_(okno), jiny_(std::move(jiny))
    {
    }

    void Prepni() override
    {
        std::swap(okno_.obsah_.Nazev, jiny_);
        okno_.NastavSoubor(okno_.Soubor);
    }

    size_t Pamet() const override { return sizeof(*this) + PametTextu(Text()) + jiny_.capacity(); }

private:
    TMDIChild& okno_;
    std::string jiny_;
};

// Rows or columns pozice .. pozice + pocet - 1 that one state has and the other has not: inserted, or
// removed. The step holds them while they are out of the matrix.
class TMDIChild::TKrokVyrezu final : public TKrokUpravy {
public:
    // `vMatici`: the rows or columns are in the matrix now (they were inserted), and the flags given are
    // those before.
    TKrokVyrezu(TMDIChild& okno, QString text, bool radky, int32_t pozice, int32_t pocet, bool vMatici,
                TPriznaky jine, std::vector<TRadekVelorin> vyrez = {})
        : TKrokUpravy(std::move(text)), okno_(okno), radky_(radky), pozice_(pozice), pocet_(pocet),
          vMatici_(vMatici), priznaky_(jine), vyrez_(std::move(vyrez))
    {
    }

    // Takes rows (or columns, each as a row of its cells) od..od + pocet - 1 out of M.
    static std::vector<TRadekVelorin> Vyjmi(TVelorin& M, bool radky, int32_t od, int32_t pocet)
    {
        std::vector<TRadekVelorin> vyrez;
        if (radky) {
            const auto prvni = M.Prvky.begin() + od;
            vyrez.assign(std::make_move_iterator(prvni), std::make_move_iterator(prvni + pocet));
            M.Prvky.erase(prvni, prvni + pocet);
            M.PocetRadku -= pocet;
        } else {
            vyrez.resize(size_t(pocet));
            for (TRadekVelorin& sloupec : vyrez)
                sloupec.reserve(M.Prvky.size());
            for (TRadekVelorin& radek : M.Prvky) {
                const auto prvni = radek.begin() + od;
                for (int32_t i = 0; i < pocet; ++i)
                    vyrez[size_t(i)].push_back(std::move(prvni[i]));
                radek.erase(prvni, prvni + pocet);
            }
            M.PocetSloupcu -= pocet;
        }
        return vyrez;
    }

    void Prepni() override
    {
        TVelorin& M = okno_.obsah_;
        if (vMatici_) {
            vyrez_ = Vyjmi(M, radky_, pozice_, pocet_);
        } else if (radky_) {
            M.Prvky.insert(M.Prvky.begin() + pozice_, std::make_move_iterator(vyrez_.begin()),
                           std::make_move_iterator(vyrez_.end()));
            M.PocetRadku += pocet_;
            vyrez_ = {};
        } else {
            for (size_t r = 0; r < M.Prvky.size(); ++r)
                for (int32_t i = 0; i < pocet_; ++i)
                    M.Prvky[r].insert(M.Prvky[r].begin() + pozice_ + i, std::move(vyrez_[size_t(i)][r]));
            M.PocetSloupcu += pocet_;
            vyrez_ = {};
        }
        vMatici_ = !vMatici_;
        okno_.PrehodPriznaky(priznaky_);
        okno_.Obnov();
    }

    size_t Pamet() const override
    {
        size_t bajtu = sizeof(*this) + PametTextu(Text()) + vyrez_.capacity() * sizeof(TRadekVelorin);
        for (const TRadekVelorin& r : vyrez_)
            bajtu += PametRadku(r) - sizeof(TRadekVelorin);
        return bajtu;
    }

    void ProBunky(const TBlokBunek& blok) const override
    {
        for (const TRadekVelorin& r : vyrez_)
            blok(r.data(), r.size());
    }

private:
    TMDIChild& okno_;
    bool radky_;
    int32_t pozice_, pocet_;
    bool vMatici_;
    TPriznaky priznaky_;
    std::vector<TRadekVelorin> vyrez_;
};

// A dragged row or column: switching moves it back, the grid's widths and current cell with it.
class TMDIChild::TKrokPresunu final : public TKrokUpravy {
public:
    TKrokPresunu(TMDIChild& okno, bool radek, int odkud, int kam, TPriznaky jine)
        : TKrokUpravy(radek ? QStringLiteral("přesun řádku") : QStringLiteral("přesun sloupce")), okno_(okno),
          radek_(radek), odkud_(odkud), kam_(kam), priznaky_(jine)
    {
    }

    void Prepni() override
    {
        std::swap(odkud_, kam_);
        // Taken before the move, which itself ends a system.
        TPriznaky jine = okno_.Priznaky();
        std::swap(jine, priznaky_);
        if (radek_)
            okno_.PresunRadekBezKroku(odkud_, kam_);
        else
            okno_.PresunSloupecBezKroku(odkud_, kam_);
        okno_.PrehodPriznaky(jine);
    }

    size_t Pamet() const override { return sizeof(*this) + PametTextu(Text()); }

private:
    TMDIChild& okno_;
    bool radek_;
    int odkud_, kam_;
    TPriznaky priznaky_;
};

// ---- making changes steps ----

TMDIChild::TPriznaky TMDIChild::Priznaky() const { return {obsah_.JeSoustava, obsah_.ZmenaZnamenka, obsah_.Nepresna}; }

void TMDIChild::PrehodPriznaky(TPriznaky& jine)
{
    const TPriznaky ted = Priznaky();
    obsah_.JeSoustava = jine.JeSoustava;
    obsah_.ZmenaZnamenka = jine.ZmenaZnamenka;
    obsah_.Nepresna = jine.Nepresna;
    jine = ted;
    model_->NastavSoustavu(obsah_.JeSoustava);
}

bool TMDIChild::Zaznamenej(std::unique_ptr<TKrokUpravy> krok)
{
    if (TZasobnikKroku::Naklad(*krok) > TZasobnikKroku::Rozpocet()) {
        // No budget keeps the step: the change stays only if the user wants it without an undo; the
        // steps before it no longer lead anywhere.
        if (PredNevratnouZmenou && !PredNevratnouZmenou()) {
            krok->Prepni();
            return false;
        }
        kroky_->Vyprazdni(false);
    } else {
        kroky_->Pridej(std::move(krok));
    }
    emit ObsahZmenen();
    return true;
}

bool TMDIChild::ZmenOblast(QString text, const TOblast& oblast, const TZmena& zmena)
{
    return ZmenBunky(std::make_unique<TKrokOblasti>(*this, std::move(text), oblast), zmena);
}

bool TMDIChild::ZmenRadky(QString text, std::vector<int32_t> radky, const TZmena& zmena)
{
    return ZmenBunky(std::make_unique<TKrokOblasti>(*this, std::move(text), std::move(radky)), zmena);
}

bool TMDIChild::ZmenBunky(std::unique_ptr<TKrokOblasti> krok, const TZmena& zmena)
{
    zmena(obsah_);
    Obnov();
    return Zaznamenej(std::move(krok));
}

void TMDIChild::ZmenCelou(QString text, const TZmena& zmena)
{
    // Made on a copy: a change that fails halfway leaves the matrix as it was.
    TVelorin nova = obsah_;
    zmena(nova);
    std::swap(obsah_, nova);
    Obnov();
    Zaznamenej(std::make_unique<TKrokCele>(*this, std::move(text), std::move(nova)));
}

// ---- the mutators that are steps of their own kind ----

void TMDIChild::NastavPrvek(TBunka bunka, TKomplexniZlomek hodnota)
{
    // The commit of a typed cell: only that cell is kept and shown again, whatever the matrix's size.
    auto krok = std::make_unique<TKrokOblasti>(
        *this, QStringLiteral("úprava buňky %1, %2").arg(bunka.Radek + 1).arg(bunka.Sloupec + 1), TOblast::Bunka(bunka));
    obsah_.Prvky[size_t(bunka.Radek)][size_t(bunka.Sloupec)] = std::move(hodnota);
    ZobrazPrvek(bunka);
    Zaznamenej(std::move(krok));
}

void TMDIChild::Prejmenuj(std::string nazev)
{
    std::swap(obsah_.Nazev, nazev);
    NastavSoubor(Soubor);
    Zaznamenej(std::make_unique<TKrokNazvu>(*this, std::move(nazev)));
}

void TMDIChild::VlozRadky(int32_t pocet, int32_t pozice)
{
    const TPriznaky pred = Priznaky();
    obsah_.VlozRadky(pocet, pozice);
    Obnov();
    Zaznamenej(std::make_unique<TKrokVyrezu>(*this, QStringLiteral("přidání řádků"), true, pozice, pocet, true, pred));
}

void TMDIChild::VlozSloupce(int32_t pocet, int32_t pozice)
{
    const TPriznaky pred = Priznaky();
    obsah_.VlozSloupce(pocet, pozice);
    Obnov();
    Zaznamenej(std::make_unique<TKrokVyrezu>(*this, QStringLiteral("přidání sloupců"), false, pozice, pocet, true, pred));
}

void TMDIChild::OdeberRadky(int32_t od, int32_t po)
{
    OdeberVyrez(true, od, po);
}

void TMDIChild::OdeberSloupce(int32_t od, int32_t po)
{
    OdeberVyrez(false, od, po);
}

void TMDIChild::OdeberVyrez(bool radky, int32_t od, int32_t po)
{
    const int32_t a = std::min(od, po);
    const int32_t b = std::max(od, po);
    if (a < 0 || b >= (radky ? obsah_.PocetRadku : obsah_.PocetSloupcu)) {
        // Refused by the matrix's own edit, with its message.
        radky ? obsah_.OdeberRadky(od, po) : obsah_.OdeberSloupce(od, po);
        return;
    }
    const TPriznaky pred = Priznaky();
    std::vector<TRadekVelorin> vyrez = TKrokVyrezu::Vyjmi(obsah_, radky, a, b - a + 1);
    // A system that loses its right-hand side stops being one.
    if (!radky)
        obsah_.NastavSoustavu(obsah_.JeSoustava);
    Obnov();
    Zaznamenej(std::make_unique<TKrokVyrezu>(*this, radky ? QStringLiteral("odebrání řádků") : QStringLiteral("odebrání sloupců"),
                                             radky, a, b - a + 1, false, pred, std::move(vyrez)));
}

void TMDIChild::PresunRadek(int odkud, int kam)
{
    if (odkud == kam)
        return;
    const TPriznaky pred = Priznaky();
    PresunRadekBezKroku(odkud, kam);
    Zaznamenej(std::make_unique<TKrokPresunu>(*this, true, odkud, kam, pred));
}

void TMDIChild::PresunSloupec(int odkud, int kam)
{
    if (odkud == kam)
        return;
    const TPriznaky pred = Priznaky();
    PresunSloupecBezKroku(odkud, kam);
    // Last: whoever listens sees the moved matrix (a moved column ends a system).
    Zaznamenej(std::make_unique<TKrokPresunu>(*this, false, odkud, kam, pred));
}

// ---- undo and redo ----

bool TMDIChild::Rozepsana() const
{
    return TOblast::Cela(model_->rowCount(), model_->columnCount()).Obsahuje(Aktualni()) && model_->Upraveno(Aktualni());
}

bool TMDIChild::Zmeneno() const { return !kroky_->JeCisty(); }

void TMDIChild::OznacUlozeni() { kroky_->OznacCisty(); }

bool TMDIChild::MuzeZpet() const { return Rozepsana() || kroky_->MuzeZpet(); }

bool TMDIChild::MuzeZnovu() const { return !Rozepsana() && kroky_->MuzeZnovu(); }

QString TMDIChild::TextZpet() const
{
    if (Rozepsana())
        return QStringLiteral("úprava buňky %1, %2").arg(AktRadek + 1).arg(AktSloupec + 1);
    return kroky_->TextZpet();
}

QString TMDIChild::TextZnovu() const { return MuzeZnovu() ? kroky_->TextZnovu() : QString(); }

void TMDIChild::Zpet()
{
    if (Rozepsana()) {
        // Committed and undone: a text that does not read is dropped by the commit alone.
        const uint64_t pred = kroky_->Pridano();
        stgVelorinSelectCell(AktSloupec + 1, AktRadek + 1);
        if (kroky_->Pridano() == pred)
            return;
    }
    if (!kroky_->MuzeZpet())
        return;
    kroky_->Zpet();
    emit ObsahZmenen();
}

void TMDIChild::Znovu()
{
    if (!MuzeZnovu())
        return;
    kroky_->Znovu();
    emit ObsahZmenen();
}

} // namespace velorin::gui
