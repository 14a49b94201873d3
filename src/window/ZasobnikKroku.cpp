#include "window/ZasobnikKroku.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace velorin::gui {

// The stacks of every window of the program and the memory they hold together.
class TRozpocetKroku {
public:
    static TRozpocetKroku& Program()
    {
        static TRozpocetKroku r;
        return r;
    }

    size_t rozpocet = size_t(256) << 20;
    size_t pamet = 0;
    uint64_t dalsiPoradi = 1;
    std::vector<TZasobnikKroku*> zasobniky;

    // Drops the program's oldest undoable steps until the budget holds; the stacks that lost steps say so.
    void Udrz()
    {
        std::vector<TZasobnikKroku*> zkracene;
        while (pamet > rozpocet) {
            TZasobnikKroku* nejstarsi = nullptr;
            for (TZasobnikKroku* z : zasobniky)
                if (z->MuzeZpet() && (!nejstarsi || z->PoradiNejstarsiho() < nejstarsi->PoradiNejstarsiho()))
                    nejstarsi = z;
            if (!nejstarsi)
                break;
            nejstarsi->ZahodNejstarsi();
            if (std::find(zkracene.begin(), zkracene.end(), nejstarsi) == zkracene.end())
                zkracene.push_back(nejstarsi);
        }
        for (TZasobnikKroku* z : zkracene) {
            emit z->Zmeneno();
            emit z->ZahozenyStare();
        }
    }
};

TZasobnikKroku::TZasobnikKroku(QObject* rodic) : QObject(rodic) { TRozpocetKroku::Program().zasobniky.push_back(this); }

TZasobnikKroku::~TZasobnikKroku()
{
    TRozpocetKroku& r = TRozpocetKroku::Program();
    r.pamet -= pamet_;
    r.zasobniky.erase(std::find(r.zasobniky.begin(), r.zasobniky.end(), this));
}

void TZasobnikKroku::ZahodOd(size_t od)
{
    size_t uvolneno = 0;
    for (size_t i = od; i < kroky_.size(); ++i)
        uvolneno += kroky_[i]->Pamet();
    kroky_.erase(kroky_.begin() + std::ptrdiff_t(od), kroky_.end());
    pamet_ -= uvolneno;
    TRozpocetKroku::Program().pamet -= uvolneno;
    // The saved state lay among the forgotten steps: no undo or redo leads back to it.
    if (cisty_ > std::ptrdiff_t(kroky_.size()))
        cisty_ = -1;
}

void TZasobnikKroku::Pridej(std::unique_ptr<TKrokUpravy> krok)
{
    ZahodOd(index_);
    TRozpocetKroku& r = TRozpocetKroku::Program();
    krok->poradi_ = r.dalsiPoradi++;
    const size_t bajtu = krok->Pamet();
    kroky_.push_back(std::move(krok));
    ++index_;
    ++pridano_;
    pamet_ += bajtu;
    r.pamet += bajtu;
    emit Zmeneno();
    r.Udrz();
}

void TZasobnikKroku::Zpet()
{
    if (!MuzeZpet())
        return;
    // Moved only once the switch succeeded: a failed one leaves the place where it was.
    kroky_[index_ - 1]->Prepni();
    --index_;
    emit Zmeneno();
}

void TZasobnikKroku::Znovu()
{
    if (!MuzeZnovu())
        return;
    kroky_[index_]->Prepni();
    ++index_;
    emit Zmeneno();
}

QString TZasobnikKroku::TextZpet() const { return MuzeZpet() ? kroky_[index_ - 1]->Text() : QString(); }

QString TZasobnikKroku::TextZnovu() const { return MuzeZnovu() ? kroky_[index_]->Text() : QString(); }

void TZasobnikKroku::OznacCisty()
{
    cisty_ = std::ptrdiff_t(index_);
    emit Zmeneno();
}

void TZasobnikKroku::Vyprazdni(bool cisty)
{
    ZahodOd(0);
    index_ = 0;
    cisty_ = cisty ? 0 : -1;
    emit Zmeneno();
}

bool TZasobnikKroku::ZahodNejstarsi()
{
    if (!MuzeZpet())
        return false;
    const size_t bajtu = kroky_.front()->Pamet();
    kroky_.pop_front();
    --index_;
    // The state before the dropped step is out of reach, the saved one included if it was that one.
    cisty_ = cisty_ > 0 ? cisty_ - 1 : -1;
    pamet_ -= bajtu;
    TRozpocetKroku::Program().pamet -= bajtu;
    return true;
}

uint64_t TZasobnikKroku::PoradiNejstarsiho() const
{
    return kroky_.empty() ? std::numeric_limits<uint64_t>::max() : kroky_.front()->poradi_;
}

void TZasobnikKroku::NastavRozpocet(size_t bajtu)
{
    TRozpocetKroku& r = TRozpocetKroku::Program();
    r.rozpocet = bajtu;
    r.Udrz();
}

size_t TZasobnikKroku::Rozpocet() { return TRozpocetKroku::Program().rozpocet; }

size_t TZasobnikKroku::PametVsech() { return TRozpocetKroku::Program().pamet; }

} // namespace velorin::gui
