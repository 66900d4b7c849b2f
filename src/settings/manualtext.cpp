// The text of the manual window. Each entry is one line of the text box: a heading or a whole
// paragraph, which the box wraps to its width. Headings keep their blanks exactly as shown.
#include "settings/uManual.h"

#include <QStringList>

// Builds the manual as one string: the entries below joined by line breaks. Each empty QString()
// entry becomes a blank line that sets the sections apart.
QString textManualu() {
    // Forty hyphens underline the title. Several paragraphs are written as adjacent string
    // literals, and the compiler joins them into one literal with no break between the pieces. A
    // paragraph therefore stays one entry, and one line of the box, however many source lines it
    // takes. The blank at the end of a piece is the blank between its words. When you edit a
    // paragraph, keep a blank at one side of every split, or two words run together.
    const QStringList riadky{
        QStringLiteral("MANUÁL (návod k obsluhe)"),
        QString(40, QLatin1Char('-')),
        QStringLiteral("V ďalšom texte sa v krátkosti oboznámite s prácou v tejto aplikácii."),
        QString(),
        QStringLiteral("1.)  OSOBNÉ ÚDAJE"),
        QStringLiteral("Údaje o vlastnej firme zadáte a uložíte vo formulári, ktorý otvoríte z menu "
                       "„Dodávateľ -> Osobné "
                       "údaje“. Program nimi vyplní časť Dodávateľ pri spustení a pri každej novej faktúre. "
                       "Údaje môžete "
                       "kedykoľvek zmeniť. Vo formulári si môžete uložiť aj odkazy na obrázky s logom firmy "
                       "a s podpisom; "
                       "či sa logo a podpis vložia do dokladov, určíte v menu „Nástroje -> Možnosti“."),
        QString(),
        QStringLiteral("2.)  DATABÁZY ODBERATEĽOV A POLOŽIEK "),
        QStringLiteral(
            "Program vedie databázy „Zoznam faktúr“, „Zoznam odberateľov“ a „Sklad - zoznam položiek tovarov "
            "a "
            "služieb“. Otvoríte ich tlačidlami hlavného okna a naplníte ich vlastnými údajmi. Tlačidlami v "
            "hornej "
            "časti okna každej databázy záznamy vkladáte, mažete, upravujete a preberáte do faktúry. Údaje z "
            "časti Odberateľ v hlavnom okne uložíte do zoznamu odberateľov tlačidlom „Uložiť odberateľa“. "
            "Rovnako uložíte hotovú faktúru do zoznamu faktúr."),
        QString(),
        QStringLiteral("Sklad – zoznam položiek tovarov a služieb"),
        QStringLiteral(
            "Pri tovare sa vedie stav na sklade a dátum jeho poslednej zmeny. Každá zmena tovaru sa zapíše "
            "do "
            "záznamu pohybov: dátum, množstvo, udalosť a číslo alebo popis dokladu. Stav skladu sa mení sám, "
            "keď faktúru vystavíte, teda keď ju vytlačíte alebo uložíte do PDF. Pri službách sa zapisuje ich "
            "dodanie: dátum, množstvo a číslo faktúry. Zo záznamu tak vidíte aj dodané množstvá v priebehu "
            "času. Sadzbu DPH môžete zmeniť naraz pre všetky položky a zoznam môžete zoradiť podľa viacerých "
            "kritérií (kód položky, názov, stav na sklade a ďalšie)."),
        QString(),
        QStringLiteral("3.)  POLOŽKY FAKTÚRY"),
        QStringLiteral(
            "Bunku tabuľky položiek upravíte po stlačení klávesu F2 alebo dvojklikom. Faktúra môže mať "
            "najviac "
            "30 položiek (riadkov). Položky napíšete sami alebo ich prevezmete zo zoznamu položiek; ak pri "
            "preberaní zadáte nulové množstvo, nič sa neprevezme. Položky zadávajte postupne zhora nadol."),
        QStringLiteral(
            "Každá položka musí mať „názov položky“, „objednávku“, „počet“ a „cenu za M.J.“, teda názov, "
            "kód, "
            "množstvo a cenu za mernú jednotku. Do stĺpca kódu sa pri prevzatí zo zoznamu vloží číslo "
            "položky; "
            "položka bez kódu sa nefakturuje. Názov dlhší ako 50 znakov alebo širší ako stĺpec pokračuje v "
            "nasledujúcich riadkoch, v ktorých je už iba názov."),
        QStringLiteral(
            "Do číselných buniek píšte číslice bez medzier, desatinnú časť oddeľte čiarkou. DPH zadávate v "
            "percentách: na výber sú dve nastaviteľné sadzby a nula. Program skontroluje zadané údaje podľa "
            "zvolených sadzieb a zostaví rekapituláciu DPH."),
        QString(),
        QStringLiteral("4.)  ZOBRAZENIE A TLAČ "),
        QStringLiteral(
            "Pred zobrazením skontrolujte v časti „Mena faktúry“, v akej mene faktúru vystavujete, a ak "
            "chcete "
            "sumy aj v druhej mene, zvoľte duálne zobrazenie. Tlačidlo „Náhľad“ alebo menu „Nástroje -> "
            "Zobraziť faktúru“ otvorí "
            "náhľad faktúry presne tak, ako bude vytlačená; každým ďalším kliknutím na „Náhľad“ sa náhľad "
            "obnoví. Tlačidlo „Tlačiť“ otvorí dialóg nastavenia tlačiarne a tlače. Faktúra sa tlačí "
            "čiernobielo "
            "na papier A4 na výšku."),
        QString(),
        QStringLiteral("5.)  ULOŽENIE FAKTURY"),
        QStringLiteral(
            "Uloženie faktúry do súboru (*.fak) zostalo z predchádzajúcich verzií a slúži už len na prenos "
            "údajov. Faktúry sa ukladajú do databázy faktúr, kde sú zoradené podľa kritéria, ktoré si "
            "zvolíte, "
            "a pri každej vidíte prehľad faktúry a odberateľa. Tabuľka ukazuje hlavné údaje vrátane sumy na "
            "úhradu a DPH v eurách. Celkový príjem si môžete dať zobraziť kedykoľvek. Pri uložení faktúry si "
            "program zapamätá posledné použité číslo faktúry a ukáže ho vo formulári."),
        QStringLiteral(
            "Všetky faktúry sú v jednom súbore databázy, čo uľahčuje zálohovanie. Na ďalšie daňové alebo "
            "účtovné obdobie si môžete vytvoriť novú databázu."),
        QString(),
        QStringLiteral("Prajem Vám veľa úspechov v práci!"),
    };
    // Entries are joined with no break before the first or after the last. With n entries the text
    // has n − 1 breaks, so the closing greeting ends the text.
    return riadky.join(QLatin1Char('\n'));
}
