/*
 * Opens the help window at the section that belongs to the place where F1 was pressed. An event
 * filter on the whole application catches the key, KotvaPro picks the widget to start from,
 * KotvaWidgetu climbs its parents to a known section, and Otevri shows it. The menu command takes
 * the same path from the focused widget.
 */
#include "app/Napoveda.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include "app/MAIN.h"
#include "app/about.h"
#include "dialogs/uExport.h"
#include "dialogs/uNasobeniK.h"
#include "dialogs/uOperace.h"
#include "dialogs/uOperaceJedne.h"
#include "dialogs/uPridat.h"
#include "dialogs/uRadkovaUprava.h"
#include "window/CHILDWIN.h"
#include "window/OknoPostupu.h"
#include "window/OknoReseni.h"

namespace velorin::gui {

namespace {

// The windows and dialogs whose class has a section; a widget whose object name is a section's anchor
// (a menu, "mnuNastaveni") opens that one.
struct TStranaTridy {
    // Compared by address, so a listed class needs its own Q_OBJECT; without it this would be the
    // base class's meta-object.
    const QMetaObject* Trida;
    const char* Kotva;
};
const TStranaTridy kTridy[] = {
    {&TMDIChild::staticMetaObject, "oknoVelorin"},
    {&TOknoPostupu::staticMetaObject, "oknoPostupu"},
    {&TOknoReseni::staticMetaObject, "oknoReseni"},
    {&TfrmOperaceJedne::staticMetaObject, "dialogJedne"},
    {&TfrmOperaceDvou::staticMetaObject, "dialogDvou"},
    {&TfrmNasobeniK::staticMetaObject, "mnuNasobitK"},
    {&TfrmPridat::staticMetaObject, "mnuRadkyPridat"},
    {&TfrmExport::staticMetaObject, "mnuExport"},
    {&TfrmRadkovaUprava::staticMetaObject, "mnuRadkovaUprava"},
    {&TAboutBox::staticMetaObject, "mnuOAplikaci"},
};

} // namespace

// rejstrik_ is declared before okno_ in the class, so it is ready when the window is built on it.
TNapoveda::TNapoveda(TMainForm& f)
    : f_(f),
      okno_(rejstrik_, &f)
{
    f_.Pripoj(TPrikaz::mnuTemataNapovedy, [this] { Otevri(KotvaPro()); });
    qApp->installEventFilter(this);
}

// Removed before the members go, since eventFilter still uses okno_.
TNapoveda::~TNapoveda() { qApp->removeEventFilter(this); }

QStringList TNapoveda::KotvyTrid()
{
    QStringList kotvy;
    for (const TStranaTridy& t : kTridy)
        kotvy.append(QLatin1String(t.Kotva));
    return kotvy;
}

void TNapoveda::Otevri(const QString& kotva)
{
    // A dialog shown modally blocks every window but its own.
    QWidget* nad = QApplication::activeModalWidget();
    // The help window cannot become a child of itself or of a dialog it contains.
    if (nad == &okno_ || okno_.isAncestorOf(nad))
        nad = nullptr;
    QWidget* rodic = nad ? nad : static_cast<QWidget*>(&f_);
    if (okno_.parentWidget() != rodic) {
        // setParent hides the window and moves it, so its place is kept and put back; with an
        // unchanged parent all this is skipped.
        const QRect kde = okno_.geometry();
        okno_.setParent(rodic, Qt::Window);
        okno_.setGeometry(kde);
    }
    okno_.Ukaz(kotva);
}

QString TNapoveda::KotvaWidgetu(const QWidget* w) const
{
    // At each level the object name wins over the class, and both over the parent. A nameless
    // field in TfrmExport climbs to the dialog and gives "mnuExport", unless a name on the way has
    // a section.
    for (; w; w = w->parentWidget()) {
        if (rejstrik_.Najdi(w->objectName()))
            return w->objectName();
        for (const TStranaTridy& t : kTridy)
            if (w->metaObject() == t.Trida)
                return QLatin1String(t.Kotva);
        // Without this stop the climb would go on into whatever window the help is currently
        // attached to.
        if (w == &okno_)
            return {};
    }
    return {};
}

QString TNapoveda::KotvaPro(const QWidget* kde) const
{
    // An open menu wins over `kde`; an item without a section falls back to the menu itself.
    if (const auto* menu = qobject_cast<const QMenu*>(QApplication::activePopupWidget())) {
        if (const QAction* a = menu->activeAction(); a && rejstrik_.Najdi(a->objectName()))
            return a->objectName();
        return KotvaWidgetu(menu);
    }
    const QWidget* w = kde ? kde : QApplication::focusWidget();
    // The frame itself stands for its active window.
    if (!w || w == &f_)
        if (QWidget* okno = f_.AktivniOkno())
            w = okno;
    return KotvaWidgetu(w);
}

bool TNapoveda::eventFilter(QObject* o, QEvent* e)
{
    // F1 where the command's shortcut does not reach: a dialog shown modally, an open menu.
    if (e->type() == QEvent::KeyPress && o->isWidgetType() && o != &okno_ && !okno_.isAncestorOf(static_cast<QWidget*>(o))) {
        const auto* k = static_cast<const QKeyEvent*>(e);
        // F1 with a modifier, such as Shift, passes on to the widget.
        if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier) {
            Otevri(KotvaPro(static_cast<const QWidget*>(o)));
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}

} // namespace velorin::gui
