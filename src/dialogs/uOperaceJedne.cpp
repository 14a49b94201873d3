#include "dialogs/uOperaceJedne.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include "shell/Dotazy.h"
#include "app/MAIN.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

namespace {

const char* Titulek(int32_t kod)
{
    switch (kod) {
    case 1: return "Opačná velorin";
    case 2: return "Transponovaná velorin";
    case 3: return "Horní trojúhelníková velorin";
    case 4: return "Dolní trojúhelníková velorin";
    case 5: return "Jednotková velorin";
    case 6: return "Diagonální velorin";
    case 7: return "Inverzní velorin";
    case 8: return "Oříznout velorin";
    default: return nullptr;
    }
}

} // namespace

// One elimination run: the source window's gauge shows the progress and pending events run between the
// steps, so every window repaints; meanwhile OK and Cancel cannot start or abandon anything. The window is
// reached through a guarded pointer, because it may be closed while events run.
class TfrmOperaceJedne::TBeh {
public:
    TBeh(TfrmOperaceJedne& dialog, TMDIChild& okno, int rozsah) : dialog_(dialog), okno_(&okno)
    {
        dialog_.pocita_ = true;
        dialog_.btnOK->setEnabled(false);
        dialog_.btnCancel->setEnabled(false);
        okno_->ZobrazPrubeh(rozsah);
    }
    ~TBeh()
    {
        if (okno_)
            okno_->SkryjPrubeh();
        dialog_.btnOK->setEnabled(true);
        dialog_.btnCancel->setEnabled(true);
        dialog_.pocita_ = false;
    }
    TBeh(const TBeh&) = delete;
    TBeh& operator=(const TBeh&) = delete;

    Prubeh Hlaseni()
    {
        return [this](int krok) {
            if (okno_)
                okno_->NastavPrubeh(krok);
            QCoreApplication::processEvents();
        };
    }

private:
    TfrmOperaceJedne& dialog_;
    QPointer<TMDIChild> okno_;
};

TfrmOperaceJedne::TfrmOperaceJedne(TMainForm& hlavni) : TDialogOperace(hlavni, "frmOperaceJedne")
{
    cmbVelorin = PridejSeznam(Label2, "Label2", QStringLiteral("Velorin"), "cmbVelorin");
    edtVysledek = PridejPole(Label3, "Label3", QStringLiteral("Výsledek:"), "edtVysledek", QStringLiteral("V"));
    NastavVelikost(QSize(211, 105), false);
    connect(btnOK, &QPushButton::clicked, this, &TfrmOperaceJedne::btnOKClick);
}

void TfrmOperaceJedne::Zobraz(int32_t kod)
{
    if (!Priprav({cmbVelorin}))
        return;
    Operace = kod;
    if (const char* titulek = Titulek(kod))
        setWindowTitle(QString::fromUtf8(titulek));
    Ukaz();
}

void TfrmOperaceJedne::btnOKClick()
{
    if (pocita_)
        return;
    hlavni_.Spust([this] { ProvedOperaci(); });
}

void TfrmOperaceJedne::ProvedOperaci()
{
    TMDIChild& W = Okno(cmbVelorin);
    const QString N = edtVysledek->text();
    // The mark of the matrix T decides the closing warning: the source for the opposite and the
    // transpose, the result otherwise.
    bool nepresna = false;
    switch (Operace) {
    case 1:
    case 2: {
        const TVelorin& S = W.Obsah();
        TVelorin R = Operace == 1 ? Opacna(S) : Transponovana(S);
        nepresna = S.Nepresna;
        Otevri(std::move(R), N);
        break;
    }
    case 8: {
        const TMDIChild::TVyber v = W.Vyber();
        TVelorin R = W.Obsah().Vyrizni(v.Left - 1, v.Top - 1, v.Right - v.Left + 1, v.Bottom - v.Top + 1);
        nepresna = R.Nepresna;
        Otevri(std::move(R), N);
        break;
    }
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: {
        TVelorin R;
        if (!Eliminuj(W, R))
            return;  // the partial result was declined: the dialog stays open
        nepresna = R.Nepresna;
        Otevri(std::move(R), N);
        break;
    }
    default:
        break;
    }
    if (nepresna && hlavni_.ZpravaNepresne())
        hlavni_.Dotazy().Varovani(QStringLiteral("Při počítání došlo k zaokrouhlovacím chybám, výsledek bude nepřesný."));
    accept();
}

bool TfrmOperaceJedne::Eliminuj(TMDIChild& W, TVelorin& R)
{
    // Events run between the steps and while the question is open: the source window may close meanwhile,
    // so the run works on its own copy.
    const TVelorin S = W.Obsah();
    if (Operace == 7 && S.PocetRadku != S.PocetSloupcu)
        throw ENelze(ZpravaJenCtvercova);

    TBeh beh(*this, W, S.PocetRadku);
    const Prubeh prubeh = beh.Hlaseni();
    try {
        R = Vypocet(S, prubeh);
        return true;
    } catch (...) {
    }
    const QString otazka = Operace == 7
        ? QStringLiteral("Inverzní velorin nelze vypočítat")
        : QStringLiteral("Gausovu eliminaci nelze provést. Má se uložit částečný výsledek?");
    if (!hlavni_.Dotazy().AnoNe(otazka))
        return false;
    R = CastecnyVysledek(S, prubeh);
    return true;
}

TVelorin TfrmOperaceJedne::Vypocet(const TVelorin& S, const Prubeh& prubeh) const
{
    switch (Operace) {
    case 4:
        return DolniTrojuhelnikova(S, hlavni_.GaussJednicky(), hlavni_.GaussCela(), false, prubeh);
    case 7:
        return Inverzni(S, prubeh);
    default: {
        // 3 upper form, 5 identity form (always ones, no whole-number scaling in the second pass),
        // 6 diagonal form (never ones, whole numbers in both passes when asked).
        const bool jednicky = (hlavni_.GaussJednicky() || Operace == 5) && Operace != 6;
        TVelorin R = HorniTrojuhelnikova(S, jednicky, hlavni_.GaussCela(), false, prubeh);
        if (Operace == 5 || Operace == 6)
            R = DolniTrojuhelnikova(R, false, hlavni_.GaussCela() && Operace != 5, false, prubeh);
        return R;
    }
    }
}

TVelorin TfrmOperaceJedne::CastecnyVysledek(const TVelorin& S, const Prubeh& prubeh) const
{
    switch (Operace) {
    case 4:
        return DolniTrojuhelnikova(S, hlavni_.GaussJednicky(), hlavni_.GaussCela(), true, prubeh);
    case 7:
        return TVelorin::CreateCopy(S, std::string());
    default:
        // The upper form with the settings as they are, also for the identity and diagonal forms.
        return HorniTrojuhelnikova(S, hlavni_.GaussJednicky(), hlavni_.GaussCela(), true, prubeh);
    }
}

void TfrmOperaceJedne::reject()
{
    if (!pocita_)
        TDialogOperace::reject();
}

void TfrmOperaceJedne::closeEvent(QCloseEvent* e)
{
    if (pocita_) {
        e->ignore();
        return;
    }
    TDialogOperace::closeEvent(e);
}

} // namespace velorin::gui
