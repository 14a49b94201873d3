// Complex texts: the imaginary symbol stands before the imaginary value ("3+i2"), no blanks written.
#include <memory>

#include "numbers/VelkyZlomek.h"
#include "numbers/Vzor.h"
#include "numbers/uKomplex.h"

namespace velorin {

char ImaginarniZnak = 'i';

using vnitrni::Skupiny;
using vnitrni::Vzor;

namespace {

// The two reading forms for one symbol; the symbol goes in escaped, so any byte is taken literally.
struct KomplexniVzory {
    explicit KomplexniVzory(char c)
        : znak(c)
        , realnaCast("^([^" + vnitrni::Doslovne(c) + "]*)[ ]?(([\\+\\-])[ ]?" + vnitrni::Doslovne(c)
                     + "[\\(]?([^\\)]*)[\\)]?)?$")
        , imaginarni("^([-]?)" + vnitrni::Doslovne(c) + "[\\(]?([^\\)]*)[\\)]?$")
    {
    }
    char znak;
    Vzor realnaCast;
    Vzor imaginarni;
};

// Compiled again only when the symbol has changed since the last reading.
const KomplexniVzory& Vzory()
{
    thread_local std::unique_ptr<KomplexniVzory> v;
    if (!v || v->znak != ImaginarniZnak)
        v = std::make_unique<KomplexniVzory>(ImaginarniZnak);
    return *v;
}

TZlomek ImaginarniCast(std::string_view hodnota, bool zaporna)
{
    TZlomek im = hodnota.empty() ? TZlomek::CreateInt(true, 1) : TZlomek::CreateText(std::string(hodnota), true);
    return zaporna ? im.Opacna() : im;
}

bool Smisena(const TZlomek& im)
{
    if (im.Velky)
        return im.Typ != TypZlomku::Desetinny && vnitrni::SmisenyVelky(im);
    return im.Cela != 0 && im.Citatel != 0 && im.Typ != TypZlomku::Desetinny;
}

// One layout for both text forms; T writes a single part.
std::string Text(const TKomplexniZlomek& z, std::string (TZlomek::*T)() const)
{
    const TZlomek& re = z.Re;
    const TZlomek& im = z.Im;
    const char c = ImaginarniZnak;
    if (im.JeNula())
        return (re.*T)();
    std::string t;
    if (!re.JeNula()) {
        t = (re.*T)();
        if (im.JeJedna())
            return t + '+' + c;
        if (im.JeMinusJedna())
            return t + '-' + c;
        if (Smisena(im))
            return t + '+' + c + '(' + (im.*T)() + ')';
        if (im.JeZaporna())
            return t + '-' + c + (im.Opacna().*T)();
        return t + '+' + c + (im.*T)();
    }
    if (im.JeJedna())
        return std::string(1, c);
    if (im.JeMinusJedna())
        return std::string("-") + c;
    if (Smisena(im))
        return std::string(1, c) + '(' + (im.*T)() + ')';
    if (im.JeZaporna())
        return std::string("-") + c + (im.Opacna().*T)();
    return c + (im.*T)();
}

} // namespace

TKomplexniZlomek TKomplexniZlomek::CreateText(const std::string& text)
{
    const KomplexniVzory& vzory = Vzory();
    Skupiny g;
    if (vzory.realnaCast.Shoda(text, g)) {
        // g[2] is the whole imaginary part, g[3] its sign, g[4] its value.
        TZlomek re = TZlomek::CreateText(std::string(g[1]), true);
        TZlomek im = g[2].empty() ? TZlomek::CreateText(std::string(g[4]), true) : ImaginarniCast(g[4], g[3] == "-");
        return CreateParts(re, im);
    }
    if (vzory.imaginarni.Shoda(text, g))
        return CreateParts(TZlomek::CreateInt(true, 0), ImaginarniCast(g[2], g[1] == "-"));
    throw ESpatnyFormat("Špatný formát čísla!");
}

std::string TKomplexniZlomek::NaText() const { return Text(*this, &TZlomek::NaText); }

std::string TKomplexniZlomek::NaTextProSoubor() const { return Text(*this, &TZlomek::NaTextProSoubor); }

} // namespace velorin
