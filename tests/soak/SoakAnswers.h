#pragma once
// The answerer of the soak test. A random command cannot queue its answers in advance as ScriptedAnswers
// wants, so each command sets a handler for every kind of question it expects and the handler decides
// when asked. Every question is recorded; a question of a kind for which the running command set no
// handler is unexpected (answered Cancel / No / Zrušit) and fails the soak afterwards. Error boxes and warnings
// are acknowledged and recorded; the soak checks them against the command's allow-list.
#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include "shell/Dotazy.h"

class SoakAnswers : public velorin::gui::TDotazy {
public:
    enum class Kind { Input, YesNo, YesNoCancel, Warning, Information, Error, OpenFile, SaveFile, Dialog, Choice };

    struct Question {
        Kind kind;
        QString caption;   // input box caption, file dialog title, dialog title; the two named answers of a choice
        QString text;      // prompt of an input box, message of a box
        QString proposed;  // text proposed in an input box, last name of a file dialog
    };

    // The running command's handlers. Input and file handlers answer std::nullopt / an empty name for Cancel.
    std::function<std::optional<QString>(const Question&)> input;
    std::function<bool(const Question&)> yesNo;
    std::function<velorin::gui::TOdpoved(const Question&)> yesNoCancel;
    std::function<velorin::gui::TOdpoved(const Question&)> choice;
    std::function<QString(const Question&)> file;
    std::function<void(QDialog&)> dialog;

    QList<Question> asked;       // by the running command, in order
    QList<Question> unexpected;  // asked without a handler

    // Before every command: no handler, nothing asked.
    void Reset()
    {
        input = {};
        yesNo = {};
        yesNoCancel = {};
        choice = {};
        file = {};
        dialog = {};
        asked.clear();
        unexpected.clear();
    }

    QStringList Messages(Kind kind) const
    {
        QStringList m;
        for (const Question& q : asked)
            if (q.kind == kind)
                m.append(q.text);
        return m;
    }
    int Count(Kind kind) const
    {
        int n = 0;
        for (const Question& q : asked)
            n += q.kind == kind;
        return n;
    }

    bool Vstup(const QString& titulek, const QString& vyzva, QString& text) override
    {
        const Question q = Record({Kind::Input, titulek, vyzva, text});
        if (!input) {
            Unexpected(q);
            return false;
        }
        const std::optional<QString> a = input(q);
        if (!a)
            return false;
        text = *a;
        return true;
    }
    bool AnoNe(const QString& zprava) override
    {
        const Question q = Record({Kind::YesNo, {}, zprava, {}});
        if (!yesNo) {
            Unexpected(q);
            return false;
        }
        return yesNo(q);
    }
    velorin::gui::TOdpoved AnoNeZrusit(const QString& zprava) override
    {
        const Question q = Record({Kind::YesNoCancel, {}, zprava, {}});
        if (!yesNoCancel) {
            Unexpected(q);
            return velorin::gui::TOdpoved::Zrusit;
        }
        return yesNoCancel(q);
    }
    velorin::gui::TOdpoved Volba(const QString& zprava, const QString& ano, const QString& ne) override
    {
        const Question q = Record({Kind::Choice, ano + u'|' + ne, zprava, {}});
        if (!choice) {
            Unexpected(q);
            return velorin::gui::TOdpoved::Zrusit;
        }
        return choice(q);
    }
    void Varovani(const QString& zprava) override { Record({Kind::Warning, {}, zprava, {}}); }
    void Informace(const QString& zprava) override { Record({Kind::Information, {}, zprava, {}}); }
    void Chyba(const QString& zprava) override { Record({Kind::Error, {}, zprava, {}}); }
    QString Otevrit(velorin::gui::TSouborovyDialog& d) override { return ChooseFile(Kind::OpenFile, d); }
    QString Ulozit(velorin::gui::TSouborovyDialog& d) override { return ChooseFile(Kind::SaveFile, d); }
    void Modalne(QDialog& d) override
    {
        const Question q = Record({Kind::Dialog, d.windowTitle(), {}, {}});
        if (!dialog) {
            Unexpected(q);
            return;
        }
        // A dialog opened from inside another one (none does so today) gets no handler of its own.
        const auto act = std::exchange(dialog, {});
        d.setResult(QDialog::Rejected);
        act(d);
        dialog = act;
    }

private:
    Question Record(Question q)
    {
        asked.append(q);
        return q;
    }
    void Unexpected(const Question& q) { unexpected.append(q); }

    QString ChooseFile(Kind kind, velorin::gui::TSouborovyDialog& d)
    {
        const Question q = Record({kind, d.Titulek, {}, d.Jmeno});
        if (!file) {
            Unexpected(q);
            return {};
        }
        const QString jmeno = file(q);
        if (!jmeno.isEmpty())
            d.Jmeno = jmeno;
        return jmeno;
    }
};

// Input answers given in order; each checks the caption, prompt and proposed text it expects. The soak's
// commands build one for every sequence of input boxes they expect.
class InputScript {
public:
    struct Step {
        QString caption;
        QString prompt;
        QString proposed;
        std::optional<QString> answer;  // nullopt: Cancel
    };
    InputScript& Add(Step s)
    {
        steps_.push_back(std::move(s));
        return *this;
    }
    bool Empty() const { return steps_.empty(); }

    // The handler; mismatches go to `problems`.
    std::function<std::optional<QString>(const SoakAnswers::Question&)> Handler(QStringList& problems)
    {
        return [this, &problems](const SoakAnswers::Question& q) -> std::optional<QString> {
            if (steps_.empty()) {
                problems.append(QStringLiteral("an input box more than expected: %1 / %2").arg(q.caption, q.text));
                return std::nullopt;
            }
            const Step s = steps_.front();
            steps_.pop_front();
            if (q.caption != s.caption || q.text != s.prompt || q.proposed != s.proposed)
                problems.append(QStringLiteral("input box \"%1\" / \"%2\" proposing \"%3\", expected \"%4\" / \"%5\" "
                                               "proposing \"%6\"")
                                    .arg(q.caption, q.text, q.proposed, s.caption, s.prompt, s.proposed));
            return s.answer;
        };
    }

private:
    std::deque<Step> steps_;
};
