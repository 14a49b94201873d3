#include "dialogs/uOperaceJedne.h"

#include <optional>
#include <utility>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "matrix/Blok.h"
#include "matrix/OdhadVypoctu.h"
#include "shell/Dotazy.h"
#include "shell/OtazkaOdhadu.h"
#include "shell/Ramec.h"
#include "shell/ZamekNastaveni.h"
#include "window/BehPrubehu.h"
#include "window/CHILDWIN.h"

namespace velorin::gui {

namespace {

const char* Titulek(TOperaceJedne operace)
{
    switch (operace) {
    case TOperaceJedne::Opacna: return "Opačná velorin";
    case TOperaceJedne::Transponovat: return "Transponovaná velorin";
    case TOperaceJedne::HorniTrojuh: return "Horní trojúhelníková velorin";
    case TOperaceJedne::DolniTrojuh: return "Dolní trojúhelníková velorin";
    case TOperaceJedne::Jednotkova: return "Jednotková velorin";
    case TOperaceJedne::Diagonalni: return "Diagonální velorin";
    case TOperaceJedne::Inverzni: return "Inverzní velorin";
    case TOperaceJedne::Oriznout: return "Oříznout velorin";
    case TOperaceJedne::Zadna: break;
    }
    return nullptr;
}

// The run's kind for its estimate; the eliminations only.
TDruhVypoctu DruhVypoctu(TOperaceJedne operace)
{
    switch (operace) {
    case TOperaceJedne::DolniTrojuh: return TDruhVypoctu::Dolni;
    case TOperaceJedne::Jednotkova: return TDruhVypoctu::Jednotkova;
    case TOperaceJedne::Diagonalni: return TDruhVypoctu::Diagonalni;
    case TOperaceJedne::Inverzni: return TDruhVypoctu::Inverzni;
    default: return TDruhVypoctu::Horni;
    }
}

// The parts of a run on the cells that has more than one, as the gauge names them.
QStringList Casti(TOperaceJedne operace)
{
    switch (operace) {
    case TOperaceJedne::Jednotkova:
    case TOperaceJedne::Diagonalni:
    case TOperaceJedne::Inverzni:
        return {QStringLiteral("horní tvar"), QStringLiteral("dolní tvar")};
    default:
        return {};
    }
}

bool JeEliminace(TOperaceJedne operace)
{
    switch (operace) {
    case TOperaceJedne::HorniTrojuh:
    case TOperaceJedne::DolniTrojuh:
    case TOperaceJedne::Jednotkova:
    case TOperaceJedne::Diagonalni:
    case TOperaceJedne::Inverzni:
        return true;
    default:
        return false;
    }
}

} // namespace

// One elimination run, shown on the source window's gauge; meanwhile OK and Cancel cannot start or abandon
// anything.
class TfrmOperaceJedne::TBeh {
public:
    TBeh(TfrmOperaceJedne& dialog, TMDIChild& okno, int rozsah, QStringList casti = {})
        : dialog_(dialog), prubeh_(okno, rozsah, std::move(casti))
    {
        dialog_.pocita_ = true;
        dialog_.btnOK->setEnabled(false);
        dialog_.btnCancel->setEnabled(false);
    }
    ~TBeh()
    {
        dialog_.btnOK->setEnabled(true);
        dialog_.btnCancel->setEnabled(true);
        dialog_.pocita_ = false;
    }
    TBeh(const TBeh&) = delete;
    TBeh& operator=(const TBeh&) = delete;

    Prubeh Hlaseni() { return prubeh_.Hlaseni(); }
    void Znovu() { prubeh_.Znovu(); }
    PrubehCasti Casti() { return prubeh_.Casti(); }

private:
    TfrmOperaceJedne& dialog_;
    TBehPrubehu prubeh_;
};

TfrmOperaceJedne::TfrmOperaceJedne(TRamec& hlavni) : TDialogOperace(hlavni, "frmOperaceJedne")
{
    cmbVelorin = PridejSeznam(lblVelorin, "lblVelorin", QStringLiteral("Velorin"), "cmbVelorin");
    edtVysledek = PridejPole(lblVysledek, "lblVysledek",
                             QStringLiteral("Výsledek:"), "edtVysledek", QStringLiteral("V"));
    chkPostup = PridejVolbu("chkPostup", QStringLiteral("Zobrazit &postup"));
    chkPostup->setToolTip(QStringLiteral("Vedle výsledku ukáže jednotlivé řádkové úpravy"));
    NastavVelikost(QSize(211, 105), false);
    connect(btnOK, &QPushButton::clicked, this, &TfrmOperaceJedne::btnOKClick);
}

void TfrmOperaceJedne::Zobraz(TOperaceJedne operace)
{
    if (!Priprav({cmbVelorin}))
        return;
    Operace = operace;
    if (const char* titulek = Titulek(operace))
        setWindowTitle(QString::fromUtf8(titulek));
    chkPostup->setEnabled(JeEliminace(operace));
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
    case TOperaceJedne::Opacna:
    case TOperaceJedne::Transponovat: {
        const TVelorin& S = W.Obsah();
        TVelorin R = Operace == TOperaceJedne::Opacna ? Opacna(S) : Transponovana(S);
        nepresna = S.Nepresna;
        Otevri(std::move(R), N);
        break;
    }
    case TOperaceJedne::Oriznout: {
        TVelorin R = VyrizniOblast(W.Obsah(), W.Vyber());
        nepresna = R.Nepresna;
        Otevri(std::move(R), N);
        break;
    }
    case TOperaceJedne::HorniTrojuh:
    case TOperaceJedne::DolniTrojuh:
    case TOperaceJedne::Jednotkova:
    case TOperaceJedne::Diagonalni:
    case TOperaceJedne::Inverzni: {
        // Events run between the steps and while the question is open: the source window may close
        // meanwhile, so the run works on its own copy.
        const TVelorin S = W.Obsah();
        const QString zdroj = W.Titulek();
        std::optional<TPostup> postup;
        if (chkPostup->isChecked())
            postup.emplace();
        // The settings as they stand now, for the whole command; none of them can change while it runs.
        const TZamekNastaveni zamek(hlavni_);
        TVelorin R;
        if (!Eliminuj(W, S, R, postup ? &*postup : nullptr, zamek.Nastaveni()))
            return;  // the run or the partial result was declined: the dialog stays open
        nepresna = R.Nepresna;
        std::optional<TDataPostupu> data;
        if (postup)
            data = DataPostupu(zdroj, S, std::move(*postup));
        Otevri(std::move(R), N);
        if (data && PriPostupu)
            PriPostupu(std::move(*data));
        break;
    }
    case TOperaceJedne::Zadna:
        break;
    }
    if (nepresna && hlavni_.ZpravaNepresne())
        hlavni_.Dotazy().Varovani(QStringLiteral("Při počítání došlo k zaokrouhlovacím chybám, výsledek bude nepřesný."));
    accept();
}

bool TfrmOperaceJedne::Eliminuj(TMDIChild& W, const TVelorin& S, TVelorin& R, TPostup* postup,
                                const TNastaveniVypoctu& nastaveni)
{
    if (Operace == TOperaceJedne::Inverzni && S.PocetRadku != S.PocetSloupcu)
        throw ENelze(ZpravaJenCtvercova);

    if (!MaSeSpustit(hlavni_.Dotazy(), OdhadVypoctu(S, DruhVypoctu(Operace), postup != nullptr, nastaveni)))
        return false;
    TBeh beh(*this, W, S.PocetRadku, Casti(Operace));
    // Only the eliminations' own failures ask; anything else (a refusal for size, a lack of memory) is no
    // answer about the matrix and goes to the error box as itself.
    try {
        R = Vypocet(S, nastaveni, beh.Hlaseni(), beh.Casti(), postup);
        return true;
    } catch (const EGaussNelze&) {
    } catch (const ENelze&) {
    }
    const QString otazka = Operace == TOperaceJedne::Inverzni
        ? QStringLiteral("Inverzní velorin nelze vypočítat")
        : QStringLiteral("Gausovu eliminaci nelze provést. Má se uložit částečný výsledek?");
    if (!hlavni_.Dotazy().AnoNe(otazka))
        return false;
    // The log shows the run that gave the partial result.
    if (postup)
        postup->clear();
    beh.Znovu();
    R = CastecnyVysledek(S, nastaveni, beh.Hlaseni(), postup);
    return true;
}

TVelorin TfrmOperaceJedne::Vypocet(const TVelorin& S, const TNastaveniVypoctu& n, const Prubeh& prubeh,
                                   const PrubehCasti& casti, TPostup* postup) const
{
    switch (Operace) {
    case TOperaceJedne::DolniTrojuh:
        return DolniTrojuhelnikova(S, n.GaussJednicky, n.GaussCela, false, prubeh, postup, n);
    case TOperaceJedne::Inverzni:
        return Inverzni(S, prubeh, postup, n, casti);
    case TOperaceJedne::Jednotkova:
        return JednotkovyTvar(S, prubeh, postup, n, casti);
    default: {
        // The upper form; the diagonal form (never ones, whole numbers in both passes when asked).
        const bool diagonalni = Operace == TOperaceJedne::Diagonalni;
        if (diagonalni)
            casti(1, 2);
        TVelorin R = HorniTrojuhelnikova(S, n.GaussJednicky && !diagonalni, n.GaussCela, false, prubeh, postup, n);
        if (diagonalni) {
            casti(2, 2);
            R = DolniTrojuhelnikova(std::move(R), false, n.GaussCela, false, prubeh, postup, n);
        }
        return R;
    }
    }
}

TVelorin TfrmOperaceJedne::CastecnyVysledek(const TVelorin& S, const TNastaveniVypoctu& n, const Prubeh& prubeh,
                                            TPostup* postup) const
{
    switch (Operace) {
    case TOperaceJedne::DolniTrojuh:
        return DolniTrojuhelnikova(S, n.GaussJednicky, n.GaussCela, true, prubeh, postup, n);
    case TOperaceJedne::Inverzni:
        return TVelorin::CreateCopy(S, std::string());
    default:
        // The upper form with the settings as they are, also for the identity and diagonal forms.
        return HorniTrojuhelnikova(S, n.GaussJednicky, n.GaussCela, true, prubeh, postup, n);
    }
}

TDataPostupu TfrmOperaceJedne::DataPostupu(const QString& zdroj, const TVelorin& S, TPostup postup) const
{
    const bool inverzni = Operace == TOperaceJedne::Inverzni;
    // The steps change the determinant of a square matrix in a way worth following; a system has none.
    const bool ctvercova = S.PocetRadku == S.PocetSloupcu && !S.JeSoustava;
    TDataPostupu d{inverzni ? SeJednotkovou(S) : S, std::move(postup), ctvercova ? S.PocetRadku : 0,
                   windowTitle() + QLatin1Char(' ') + edtVysledek->text() + QStringLiteral(" z ") + zdroj, zdroj,
                   inverzni ? S.PocetSloupcu : 0};
    return d;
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
