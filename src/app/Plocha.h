#pragma once
// The workspace of the main window: black, with the background picture in its centre, holding the
// matrix windows.
#include <QMdiArea>
#include <QPixmap>

namespace velorin::gui {

class TPlocha : public QMdiArea {
public:
    explicit TPlocha(QWidget* rodic);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap pozadi_;
};

} // namespace velorin::gui
