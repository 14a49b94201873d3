#pragma once
// Qt's own texts (file dialogs, the pop-up menu of a text field, the window menu of a matrix window) in
// Czech like the rest of the program, for as long as the object lives. The program's own texts are not
// translated: they are written as they are shown.
#include <QTranslator>

namespace velorin::gui {

class TPrekladQt {
public:
    TPrekladQt();
    ~TPrekladQt();
    TPrekladQt(const TPrekladQt&) = delete;
    TPrekladQt& operator=(const TPrekladQt&) = delete;

    // False when Qt's Czech translation is not installed: Qt's texts then stay English.
    bool Nacten() const { return nacten_; }

private:
    QTranslator prekladac_;
    bool nacten_ = false;
};

} // namespace velorin::gui
