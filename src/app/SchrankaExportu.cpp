/*
 * Puts one export on the clipboard in three formats.
 */
#include "app/SchrankaExportu.h"

#include <memory>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "files/Schranka.h"

namespace velorin::gui {

void ExportDoSchranky(const std::function<std::string(TFormatPostupu)>& exportuj)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromStdString(exportuj(TFormatPostupu::Text)));
    data->setHtml(QString::fromStdString(exportuj(TFormatPostupu::Html)));
    data->setData(QLatin1String(kMimeLatex), QByteArray::fromStdString(exportuj(TFormatPostupu::Latex)));
    // The clipboard takes ownership here. If an export throws earlier, the unique_ptr frees the
    // data and the clipboard keeps its old contents.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

} // namespace velorin::gui
