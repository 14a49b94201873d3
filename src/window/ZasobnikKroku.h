#pragma once
// Undo and redo of one matrix window: its steps in order, the place between those done and those undone,
// and the step at which the window was last saved. Every step switches between the state before it and
// the state after it, so undoing and redoing it are the same switch, and it keeps only what it needs to
// switch back (a cell, a row, a column, the name, the old matrix).
//
// The stacks of all windows share one memory budget: past it the oldest steps of the program are dropped,
// whichever window they belong to. A step is counted by what it holds now: its own bytes, and the digits of
// the big values among its cells, each value once however many steps hold it. What a step was counted for
// is what it gives back, also when it changed size by switching (it is counted anew after every switch).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>

namespace velorin {
class TKomplexniZlomek;
}

namespace velorin::gui {

class TKrokUpravy {
public:
    explicit TKrokUpravy(QString text) : text_(std::move(text)) {}
    virtual ~TKrokUpravy() = default;
    TKrokUpravy(const TKrokUpravy&) = delete;
    TKrokUpravy& operator=(const TKrokUpravy&) = delete;

    // What the step did, as the commands name it ("úprava buňky 2, 3").
    const QString& Text() const { return text_; }
    // Switches its window between the state before the step and the state after it.
    virtual void Prepni() = 0;
    // The bytes the step holds, itself included, the big values' digits not.
    virtual size_t Pamet() const = 0;
    // The cells the step holds, as blocks (first cell, count); none by default.
    using TBlokBunek = std::function<void(const TKomplexniZlomek* bunky, size_t pocet)>;
    virtual void ProBunky(const TBlokBunek&) const {}

private:
    QString text_;
    friend class TZasobnikKroku;
    friend class TRozpocetKroku;
    uint64_t poradi_ = 0;  // program-wide age: the oldest step is dropped first
    // What the step was counted for: its own bytes, and the places of the big values it holds.
    size_t zauctovano_ = 0;
    std::vector<int64_t> velke_;
};

class TZasobnikKroku : public QObject {
    Q_OBJECT
public:
    explicit TZasobnikKroku(QObject* rodic = nullptr);
    ~TZasobnikKroku() override;

    // A step already done: it goes on top, the undone steps above the place are forgotten.
    void Pridej(std::unique_ptr<TKrokUpravy> krok);
    bool MuzeZpet() const { return index_ > 0; }
    bool MuzeZnovu() const { return index_ < kroky_.size(); }
    void Zpet();
    void Znovu();
    // Texts of the step that Zpet and Znovu would switch; empty when there is none.
    QString TextZpet() const;
    QString TextZnovu() const;

    // The state now is the saved one.
    void OznacCisty();
    bool JeCisty() const { return cisty_ == std::ptrdiff_t(index_); }
    // Forgets every step; the state now is the saved one when `cisty`.
    void Vyprazdni(bool cisty);

    size_t Pocet() const { return kroky_.size(); }
    // Steps added so far, the dropped and forgotten ones included.
    uint64_t Pridano() const { return pridano_; }
    // The own bytes of this stack's steps as counted, and as they are now (equal but for a fault).
    size_t Pamet() const { return pamet_; }
    size_t PametPrepoctena() const;

    // The budget of all stacks together (default 256 MiB), and the bytes they hold now: the steps' own
    // bytes and the big values they hold.
    static void NastavRozpocet(size_t bajtu);
    static size_t Rozpocet();
    static size_t PametVsech();
    // The big values all steps hold, as counted and as they are now.
    static size_t PametVelkych();
    static size_t PametVelkychPrepoctena();
    // What a step would take on a stack of its own: more than the budget, and no budget can keep it.
    static size_t Naklad(const TKrokUpravy& krok);

signals:
    // The steps, the place or the saved step changed: the commands and the unsaved mark follow. (The
    // window's Zmeneno is the question whether the matrix differs from the saved one.)
    void StavZmenen();
    // The oldest steps were dropped to keep the budget.
    void ZahozenyStare();

private:
    friend class TRozpocetKroku;
    // Drops the oldest undoable step; false when there is none.
    bool ZahodNejstarsi();
    uint64_t PoradiNejstarsiho() const;
    void ZahodOd(size_t od);
    // The step is counted on this stack and the program, or no longer.
    void Zauctuj(TKrokUpravy& krok);
    void Odepis(TKrokUpravy& krok);
    // The step on index i was switched: counted for what it holds now, and the budget kept.
    void Prepnuto(size_t i);

    std::deque<std::unique_ptr<TKrokUpravy>> kroky_;
    size_t index_ = 0;          // steps below it are done, the others undone
    std::ptrdiff_t cisty_ = 0;  // the index of the saved state; -1 when it cannot be reached any more
    size_t pamet_ = 0;
    uint64_t pridano_ = 0;
};

} // namespace velorin::gui
