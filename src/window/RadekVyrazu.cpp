/*
 * Ties one edit field and one result label to a bounded history, a completion popup and the
 * owner's callbacks. Keys pass eventFilter first, which sends the arrows to Listuj and Escape to
 * PriZruseni; Enter reaches Zadano, which records the line before it calls PriVyhodnoceni. Typing
 * runs Doplnuj, and a picked name comes back through Dopln; both take the word at the cursor from
 * ZacatekSlova. The outcome arrives through the Zobraz methods, which change the label, its colour
 * and the copy action together.
 */
#include "window/RadekVyrazu.h"

#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>

namespace velorin::gui {

namespace {

// Shared by ZacatekSlova and Dopln: a name made of these characters alone is found again as one
// word, another goes in quotes.
bool CastJmena(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'#'; }

} // namespace

TRadekVyrazu::TRadekVyrazu(QWidget* rodic)
    : QWidget(rodic),
      pole_(new QLineEdit(this)),
      vysledek_(new QLabel(this)),
      kopirovat_(new QAction(QStringLiteral("Kopírovat"), vysledek_)),
      doplnovani_(new QCompleter(this)),
      jmena_(new QStringListModel(this))
{
    setObjectName(QStringLiteral("RadekVyrazu"));
    pole_->setObjectName(QStringLiteral("edtVyraz"));
    // Reached by a click or Ctrl+L only: focus that leaves a closed window must not land here, where the
    // edit commands would then act on the line instead of the matrices.
    pole_->setFocusPolicy(Qt::ClickFocus);
    pole_->setPlaceholderText(QStringLiteral("Výraz, např. X = A⁻¹·B + 2·Cᵀ"));
    pole_->setToolTip(QStringLiteral("Výraz s názvy otevřených velorin; Enter jej vypočítá"));
    vysledek_->setObjectName(QStringLiteral("lblVysledekVyrazu"));
    vysledek_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    vysledek_->setContextMenuPolicy(Qt::ActionsContextMenu);
    vysledek_->setMinimumWidth(160);
    kopirovat_->setObjectName(QStringLiteral("mnuKopirovatVysledekVyrazu"));
    kopirovat_->setEnabled(false);
    vysledek_->addAction(kopirovat_);
    // Reads hodnota_ at the moment of the click, so the copy is the current value without the "= "
    // of the label.
    connect(kopirovat_, &QAction::triggered, this, [this] { QApplication::clipboard()->setText(hodnota_); });

    auto* rozvrzeni = new QHBoxLayout(this);
    rozvrzeni->setContentsMargins(2, 1, 2, 1);
    rozvrzeni->addWidget(pole_, 3);
    rozvrzeni->addWidget(vysledek_, 1);

    doplnovani_->setModel(jmena_);
    doplnovani_->setCaseSensitivity(Qt::CaseSensitive);
    doplnovani_->setCompletionMode(QCompleter::PopupCompletion);
    // Attached by setWidget, not as the field's own completer, which would match and replace the
    // whole line; hence Dopln is connected by hand.
    doplnovani_->setWidget(pole_);
    connect(doplnovani_, qOverload<const QString&>(&QCompleter::activated), this, &TRadekVyrazu::Dopln);
    // textEdited comes from the user's edits only, so the setText calls in Listuj and Dopln do not
    // open the popup again.
    connect(pole_, &QLineEdit::textEdited, this, &TRadekVyrazu::Doplnuj);
    connect(pole_, &QLineEdit::returnPressed, this, &TRadekVyrazu::Zadano);
    pole_->installEventFilter(this);
}

void TRadekVyrazu::NastavHistorii(QStringList historie)
{
    while (historie.size() > kDelkaHistorie)
        historie.removeFirst();
    historie_ = std::move(historie);
    vHistorii_ = int(historie_.size());
}

void TRadekVyrazu::Zadano()
{
    const QString text = pole_->text().trimmed();
    if (text.isEmpty())
        return;
    // Only a repeat of the last line is skipped: after A and B, entering B keeps two lines,
    // entering A makes three.
    if (historie_.isEmpty() || historie_.last() != text) {
        historie_.append(text);
        if (historie_.size() > kDelkaHistorie)
            historie_.removeFirst();
    }
    vHistorii_ = int(historie_.size());
    rozepsany_.clear();
    if (PriVyhodnoceni)
        PriVyhodnoceni(text);
}

void TRadekVyrazu::Listuj(int smer)
{
    const int nove = vHistorii_ + smer;
    if (nove < 0 || nove > historie_.size())
        return;
    // Saved only when leaving the line being typed, so edits to a recalled line are lost on the
    // next move. With 3 lines, Up goes from 3 to 2 and saves; Down goes back to 3 and restores.
    if (vHistorii_ == historie_.size())
        rozepsany_ = pole_->text();
    vHistorii_ = nove;
    pole_->setText(nove == historie_.size() ? rozepsany_ : historie_[nove]);
}

int TRadekVyrazu::ZacatekSlova() const
{
    const QString t = pole_->text();
    int i = pole_->cursorPosition();
    while (i > 0 && CastJmena(t[i - 1]))
        --i;
    return i;
}

void TRadekVyrazu::Doplnuj()
{
    const int od = ZacatekSlova();
    const QString slovo = pole_->text().mid(od, pole_->cursorPosition() - od);
    if (slovo.isEmpty()) {
        doplnovani_->popup()->hide();
        return;
    }
    if (Jmena)
        jmena_->setStringList(Jmena());
    doplnovani_->setCompletionPrefix(slovo);
    if (doplnovani_->completionCount() == 0) {
        doplnovani_->popup()->hide();
        return;
    }
    doplnovani_->complete();
}

void TRadekVyrazu::Dopln(const QString& jmeno)
{
    // In "A+Ma" with the cursor at 4 the word starts at 2; picking "Matice 1" puts in 10 units
    // with the quotes and leaves the cursor at 12. Text after the cursor stays.
    const int od = ZacatekSlova();
    QString t = pole_->text();
    // A caption that is not one word goes in quotes.
    bool slovo = !jmeno.isEmpty();
    for (const QChar c : jmeno)
        slovo = slovo && CastJmena(c);
    const QString vlozit = slovo ? jmeno : QStringLiteral("„") + jmeno + QStringLiteral("“");
    t.replace(od, pole_->cursorPosition() - od, vlozit);
    pole_->setText(t);
    pole_->setCursorPosition(od + int(vlozit.size()));
}

void TRadekVyrazu::ZobrazHodnotu(const QString& text)
{
    hodnota_ = text;
    kopirovat_->setEnabled(true);
    vysledek_->setStyleSheet(QString());
    vysledek_->setText(QStringLiteral("= ") + text);
}

void TRadekVyrazu::ZobrazChybu(const QString& zprava, int pozice, int delka)
{
    // Must come before the colour is set, because it clears the style sheet along with the old
    // value.
    ZobrazStav(zprava);
    vysledek_->setStyleSheet(QStringLiteral("color: #b00000"));
    if (pozice > 0) {
        // The place counts characters; the field counts UTF-16 units, which differ past the first plane.
        const QString t = pole_->text();
        const auto jednotky = [&t](int znaku) {
            int i = 0;
            for (int z = 0; z < znaku && i < t.size(); ++z)
                i += t[i].isHighSurrogate() ? 2 : 1;
            return i;
        };
        // If the first character takes two units, pozice 3 with delka 1 starts at unit 3 and ends
        // at 4. A delka of 0 still selects one unit, so the place stays visible.
        const int od = jednotky(pozice - 1);
        pole_->setSelection(od, std::max(1, jednotky(pozice - 1 + delka) - od));
    }
    pole_->setFocus();
}

void TRadekVyrazu::ZobrazStav(const QString& text)
{
    hodnota_.clear();
    kopirovat_->setEnabled(false);
    vysledek_->setStyleSheet(QString());
    vysledek_->setText(text);
}

bool TRadekVyrazu::eventFilter(QObject* o, QEvent* e)
{
    if (o == pole_ && e->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(e)->key();
        if (klavesa == Qt::Key_Up || klavesa == Qt::Key_Down) {
            Listuj(klavesa == Qt::Key_Up ? -1 : 1);
            return true;
        }
        if (klavesa == Qt::Key_Escape && PriZruseni) {
            PriZruseni();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace velorin::gui
