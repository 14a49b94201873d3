#pragma once
// Undo and redo of one matrix window: its steps in order, the place between those done and those undone,
// and the step at which the window was last saved. Every step switches between the state before it and
// the state after it, so undoing and redoing it are the same switch, and it keeps only what it needs to
// switch back (a cell, a row, a column, the name, the old matrix).
//
// The stacks of all windows share one memory budget: past it the oldest steps of the program are dropped,
// whichever window they belong to.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include <QObject>
#include <QString>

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
    // The bytes the step holds, itself included.
    virtual size_t Pamet() const = 0;

private:
    QString text_;
    friend class TZasobnikKroku;
    uint64_t poradi_ = 0;  // program-wide age: the oldest step is dropped first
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
    size_t Pamet() const { return pamet_; }

    // The budget of all stacks together (default 256 MiB), and the bytes they hold now.
    static void NastavRozpocet(size_t bajtu);
    static size_t Rozpocet();
    static size_t PametVsech();

signals:
    // The steps, the place or the saved step changed: the commands and the unsaved mark follow.
    void Zmeneno();
    // The oldest steps were dropped to keep the budget.
    void ZahozenyStare();

private:
    friend class TRozpocetKroku;
    // Drops the oldest undoable step; false when there is none.
    bool ZahodNejstarsi();
    uint64_t PoradiNejstarsiho() const;
    void ZahodOd(size_t od);

    std::deque<std::unique_ptr<TKrokUpravy>> kroky_;
    size_t index_ = 0;          // steps below it are done, the others undone
    std::ptrdiff_t cisty_ = 0;  // the index of the saved state; -1 when it cannot be reached any more
    size_t pamet_ = 0;
    uint64_t pridano_ = 0;
};

} // namespace velorin::gui
