#pragma once
// A scripted answerer for GUI tests: install it on the main window, queue the answers in the order the
// program will ask, run the command, then look at what was asked.
//
//     ScriptedAnswers odpovedi;
//     f.NastavDotazy(&odpovedi);
//     odpovedi.text("3").text("4");          // two input boxes, answered OK with "3" and "4"
//     f.Akce(TPrikaz::mnuNovaVelorin)->trigger();
//     QCOMPARE(odpovedi.asked.at(0).caption, "Počet řádků");
//     QVERIFY(odpovedi.done());               // every queued answer was used
//
// A question with no fitting answer at the head of the queue fails the running test at once (and is
// answered Cancel / No / Zrušit / OK), so a test never blocks on a modal box and never passes over an unexpected one.
#include <functional>

#include <QDialog>
#include <QList>
#include <QString>
#include <QTest>

#include "shell/Dotazy.h"

class ScriptedAnswers : public velorin::gui::TDotazy {
public:
    enum class Kind { Input, YesNo, YesNoCancel, Warning, Information, Error, OpenFile, SaveFile, Dialog };

    struct Question {
        Kind kind;
        QString caption;  // input box caption, dialog title, file dialog title; empty for message boxes
        QString text;     // prompt of an input box, message of a box
        QString proposed; // text proposed in an input box, last name of a file dialog
    };

    // ---- the script ----
    ScriptedAnswers& text(const QString& odpoved) { return add({Reply::Text, odpoved, {}}); }
    // Cancel of an input box or a file dialog, "Zrušit" of the Ano / Ne / Zrušit question.
    ScriptedAnswers& cancel() { return add({Reply::Cancel, {}, {}}); }
    // Yes or "Ano", No or "Ne".
    ScriptedAnswers& yes() { return add({Reply::Yes, {}, {}}); }
    ScriptedAnswers& no() { return add({Reply::No, {}, {}}); }
    // Acknowledges a warning or the error box.
    ScriptedAnswers& ok() { return add({Reply::Ok, {}, {}}); }
    // The name chosen in a file dialog (open or save).
    ScriptedAnswers& file(const QString& jmeno) { return add({Reply::File, jmeno, {}}); }
    // A modal dialog: `act` works the dialog (sets its controls, clicks its buttons) instead of the user.
    ScriptedAnswers& dialog(std::function<void(QDialog&)> act) { return add({Reply::Dialog, {}, std::move(act)}); }

    // ---- what happened ----
    QList<Question> asked;
    QList<Question> unexpected;
    bool done() const { return next_ == script_.size() && unexpected.isEmpty(); }
    // Messages of the error boxes shown.
    QStringList errors() const
    {
        QStringList e;
        for (const Question& q : asked)
            if (q.kind == Kind::Error)
                e.append(q.text);
        return e;
    }

    // ---- TDotazy ----
    bool Vstup(const QString& titulek, const QString& vyzva, QString& text) override
    {
        const Answer* a = take({Kind::Input, titulek, vyzva, text}, {Reply::Text, Reply::Cancel});
        if (!a || a->reply == Reply::Cancel)
            return false;
        text = a->text;
        return true;
    }
    bool AnoNe(const QString& zprava) override
    {
        const Answer* a = take({Kind::YesNo, {}, zprava, {}}, {Reply::Yes, Reply::No});
        return a && a->reply == Reply::Yes;
    }
    velorin::gui::TOdpoved AnoNeZrusit(const QString& zprava) override
    {
        const Answer* a = take({Kind::YesNoCancel, {}, zprava, {}}, {Reply::Yes, Reply::No, Reply::Cancel});
        if (!a || a->reply == Reply::Cancel)
            return velorin::gui::TOdpoved::Zrusit;
        return a->reply == Reply::Yes ? velorin::gui::TOdpoved::Ano : velorin::gui::TOdpoved::Ne;
    }
    void Varovani(const QString& zprava) override { take({Kind::Warning, {}, zprava, {}}, {Reply::Ok}); }
    void Informace(const QString& zprava) override { take({Kind::Information, {}, zprava, {}}, {Reply::Ok}); }
    void Chyba(const QString& zprava) override { take({Kind::Error, {}, zprava, {}}, {Reply::Ok}); }
    QString Otevrit(velorin::gui::TSouborovyDialog& d) override { return chooseFile(Kind::OpenFile, d); }
    QString Ulozit(velorin::gui::TSouborovyDialog& d) override { return chooseFile(Kind::SaveFile, d); }
    void Modalne(QDialog& d) override
    {
        if (const Answer* a = take({Kind::Dialog, d.windowTitle(), {}, {}}, {Reply::Dialog}))
            a->act(d);
    }

private:
    enum class Reply { Text, Cancel, Yes, No, Ok, File, Dialog };
    struct Answer {
        Reply reply;
        QString text;
        std::function<void(QDialog&)> act;
    };

    ScriptedAnswers& add(Answer a)
    {
        script_.append(std::move(a));
        return *this;
    }

    const Answer* take(Question q, std::initializer_list<Reply> fitting)
    {
        asked.append(q);
        if (next_ < script_.size()) {
            const Answer& a = script_[next_];
            for (Reply r : fitting)
                if (a.reply == r) {
                    ++next_;
                    return &a;
                }
        }
        unexpected.append(q);
        QTest::qFail(qPrintable(QStringLiteral("unexpected question: %1 %2").arg(q.caption, q.text)), __FILE__,
                     __LINE__);
        return nullptr;
    }

    QString chooseFile(Kind kind, velorin::gui::TSouborovyDialog& d)
    {
        const Answer* a = take({kind, d.Titulek, {}, d.Jmeno}, {Reply::File, Reply::Cancel});
        if (!a || a->reply == Reply::Cancel)
            return {};
        d.Jmeno = a->text;
        return a->text;
    }

    QList<Answer> script_;
    qsizetype next_ = 0;
};
