#pragma once
// The settings a computation runs with: taken once, when its command starts, and passed to it, so that one
// run computes in one mode from its first step to its last.
namespace velorin {

struct TNastaveniVypoctu {
    bool GaussJednicky = false;     // "Jedničky na diagonále"
    bool GaussCela = false;         // "Celá čísla"
    bool PresneBezOmezeni = false;  // "Přesně bez omezení": values kept exact beyond the 64-bit fields

    // What a computation given no snapshot runs with: the number unit's switch as it stands, the options of
    // the forms off (the forms take theirs as parameters).
    static TNastaveniVypoctu Platne();
};

// Holds the number unit's switch for the big form at the snapshot's value while one computation runs, and
// puts back the value it found.
class TBehSNastavenim {
public:
    explicit TBehSNastavenim(const TNastaveniVypoctu& nastaveni);
    ~TBehSNastavenim();
    TBehSNastavenim(const TBehSNastavenim&) = delete;
    TBehSNastavenim& operator=(const TBehSNastavenim&) = delete;

private:
    bool predtim_;
};

} // namespace velorin
