#pragma once
// The settings a computation runs with: taken once, when its command starts, and passed to it, so that one
// run computes in one mode from its first step to its last.
namespace velorin {

struct TNastaveniVypoctu {
    bool GaussJednicky = false;     // "Jedničky na diagonále"
    bool GaussCela = false;         // "Celá čísla"
    bool PresneBezOmezeni = false;  // "Přesně bez omezení": values kept exact beyond the 64-bit fields
};

// Holds the number unit's switch for the big form at the snapshot's value while one computation runs, and
// puts back the value it found. The computation decides everything from the snapshot itself; the switch is
// for the number unit's arithmetic and text reading, which take no settings.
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
