#include "shell/SouborovyDialog.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QLineEdit>

#include "shell/Dotazy.h"

namespace velorin::gui {

QIcon TIkonyPodleJmena::icon(const QFileInfo& info) const
{
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    const QMimeType typ = typy_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    const QIcon podleTypu = QIcon::fromTheme(typ.iconName(), QIcon::fromTheme(typ.genericIconName()));
    return podleTypu.isNull() ? icon(File) : podleTypu;
}

QString TIkonyPodleJmena::type(const QFileInfo& info) const
{
    if (!info.isFile() || info.isRoot())
        return QFileIconProvider::type(info);  // folders, links and devices: no file is read for them
    const QMimeType typ = typy_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return typ.comment().isEmpty() ? typ.name() : typ.comment();
}

TOknoSouboru::TOknoSouboru(QWidget* rodic, const TSouborovyDialog& d, bool otevrit, QAbstractFileIconProvider* ikony)
    : QFileDialog(rodic, d.Titulek, d.PocatecniSlozka())
{
    // A desktop's own dialog would bring its own content probing; this one uses the provider below.
    setOption(DontUseNativeDialog);
    setIconProvider(ikony);
    setOption(DontConfirmOverwrite);
    setNameFilter(d.Filtr);
    setDefaultSuffix(d.VychoziPripona);
    setAcceptMode(otevrit ? AcceptOpen : AcceptSave);
    setFileMode(otevrit ? ExistingFile : AnyFile);
    // Built, the dialog goes to the folder any dialog visited last; back to the one that worked.
    setDirectory(d.PocatecniSlozka());
    if (!d.Jmeno.isEmpty())
        selectFile(QFileInfo(d.Jmeno).fileName());
}

void TOknoSouboru::accept()
{
    // The name field holds what the user typed or picked last (picking a file writes its name there).
    // Qt prefers the files highlighted in the list to it, and the proposed name, or a file the completion
    // highlighted on the way, may still be highlighted beside the one typed: let the field decide.
    auto* pole = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* seznam = findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (pole && seznam && seznam->selectionModel() && !pole->text().trimmed().isEmpty())
        seznam->selectionModel()->clearSelection();
    QFileDialog::accept();
}

QString TOknoSouboru::Zvoleny() const { return selectedFiles().value(0); }

} // namespace velorin::gui
