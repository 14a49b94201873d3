// Closing windows with unsaved changes: the one question, and saving them when the answer is "Ano".
#include <QMdiArea>
#include <QMdiSubWindow>

#include "shell/Dotazy.h"
#include "app/MAIN.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

bool TMainForm::SmiZavrit(const QList<TMDIChild*>& okna)
{
    // In the order the windows were opened, as the window list shows them.
    QList<TMDIChild*> zmenena;
    QStringList titulky;
    for (QMdiSubWindow* p : Plocha()->subWindowList(QMdiArea::CreationOrder)) {
        auto* okno = qobject_cast<TMDIChild*>(p->widget());
        if (okno && okno->Zmeneno() && okna.contains(okno)) {
            zmenena.append(okno);
            titulky.append(okno->Titulek());
        }
    }
    if (zmenena.isEmpty())
        return true;
    switch (Dotazy().AnoNeZrusit(TextNeulozenych(titulky))) {
    case TOdpoved::Ne: return true;
    case TOdpoved::Zrusit: return false;
    case TOdpoved::Ano: break;
    }
    // A save that is cancelled or fails keeps every window open; those saved so far stay saved.
    for (TMDIChild* okno : zmenena) {
        bool ulozeno = false;
        if (!ukladani_ || !Spust([&] { ulozeno = ukladani_(okno); }) || !ulozeno)
            return false;
    }
    return true;
}

} // namespace velorin::gui
