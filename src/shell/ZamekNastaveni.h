#pragma once
// One computation that lets events through between its steps: it runs with the settings taken when it
// began, and the menu items that would change them are disabled until it ends. A run begun inside another
// leaves them to the outer one.
#include <utility>
#include <vector>

#include <QPointer>

#include "matrix/NastaveniVypoctu.h"

class QAction;

namespace velorin::gui {

class TRamec;

class TZamekNastaveni {
public:
    explicit TZamekNastaveni(TRamec& ramec);
    ~TZamekNastaveni();
    TZamekNastaveni(const TZamekNastaveni&) = delete;
    TZamekNastaveni& operator=(const TZamekNastaveni&) = delete;

    const TNastaveniVypoctu& Nastaveni() const { return nastaveni_; }

private:
    TNastaveniVypoctu nastaveni_;
    std::vector<std::pair<QPointer<QAction>, bool>> akce_;  // with the enabled state each had
};

} // namespace velorin::gui
