<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>tryngo::MainWindow</name>
    <message>
        <source>The settings file %1 is larger than 1 MiB and is not read. It is left as it is; the game starts with the default settings.</source>
        <translation>Het instellingenbestand %1 is groter dan 1 MiB en wordt niet gelezen. Het blijft zoals het is; het spel begint met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>Tryngo!</source>
        <translation>Tryngo!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nieuw Spel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistieken</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Weergave</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Ware grootte</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Volledig scherm</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>Pause &amp;automatically</source>
        <translation>Automatisch pau&amp;zeren</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Hervat</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Keys and features</source>
        <translation>&amp;Toetsen en mogelijkheden</translation>
    </message>
    <message>
        <source>&amp;Add cards</source>
        <translation>&amp;Bijleggen</translation>
    </message>
    <message>
        <source>If there's no KWINK on the table, you can add 3 cards...</source>
        <translation>Als er geen KWINK op tafel ligt, kun je 3 kaarten bijleggen…</translation>
    </message>
    <message>
        <source>&amp;Restart deal</source>
        <translation>Opnieuw met dezelfde &amp;kaarten</translation>
    </message>
    <message>
        <source>&amp;Deal number…</source>
        <translation>Spe&amp;lnummer…</translation>
    </message>
</context>
<context>
    <name>tryngo::OptionsDialog</name>
    <message>
        <source>Tryngo! options</source>
        <translation>Opties van Tryngo!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kaarten</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Kleur 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Kleur 2</translation>
    </message>
    <message>
        <source>Color 3</source>
        <translation>Kleur 3</translation>
    </message>
    <message>
        <source>Restore default colors</source>
        <translation>Standaardkleuren terugzetten</translation>
    </message>
    <message>
        <source>Color sets</source>
        <translation>Kleurensets</translation>
    </message>
    <message>
        <source>&amp;Classic colors</source>
        <translation>&amp;Klassieke kleuren</translation>
    </message>
    <message>
        <source>Colors for color-&amp;blind players</source>
        <translation>Kleuren voor kleuren&amp;blinden</translation>
    </message>
    <message>
        <source>&amp;Dark table</source>
        <translation>&amp;Donkere tafel</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Hoog contrast</translation>
    </message>
    <message>
        <source>&amp;Follow the desktop</source>
        <translation>&amp;Zoals het bureaublad</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Give message on (no) KWINK</source>
        <translation>Melding bij KWINK en misser</translation>
    </message>
    <message>
        <source>Give sound on no KWINK</source>
        <translation>Geluid bij een misser</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Hints/Difficulty</source>
        <translation>Hints/Moeilijkheid</translation>
    </message>
    <message>
        <source>Give hints (cheat)</source>
        <translation>Hints geven (valsspelen)</translation>
    </message>
    <message>
        <source>Time between hints</source>
        <translation>Tijd tussen hints</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Easy game (use 1 color)</source>
        <translation>Makkelijk spel (1 kleur)</translation>
    </message>
    <message>
        <source>Language (save and restart required)</source>
        <translation>Taal (opslaan en herstarten nodig)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels (English)</translation>
    </message>
    <message>
        <source>Dutch (Nederlands)</source>
        <translation>Nederlands</translation>
    </message>
</context>
<context>
    <name>tryngo::HelpWindow</name>
    <message>
        <source>Help about Tryngo!</source>
        <translation>Help over Tryngo!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>{11px}
{#008000 20px}                                         Tryngo!

&lt;b&gt;The game:&lt;/b&gt;
Kwink is a game where 12 cards (out of a total of 81) are lying on a table.
Each card contains 1 to 3 figures with a certain shape, color or filling. The amount,
the shape, the color and the filling are the &quot;characteristics&quot; of a card.

The goal is to find 3 cards for which the characteristics are each completely
identical or completely different. This should be done as quick as possible.
Examples are cards with 1 red rectangle, each with a different filling.
In this case the characteristics &quot;color&quot;, &quot;shape&quot; and &quot;amount&quot; are the same
and the characteristic &quot;filling&quot; is different on each card.

&lt;b&gt;How to play:&lt;/b&gt;
You can start a new game with &quot;Game&quot; -&gt; &quot;New Game&quot;. You can change the options
of the program by going to &quot;Options&quot; and selecting the options you want.

The player can click on a card with the left mousebutton, after which the card is
selected. After selecting the 3rd card, the computer checks if the 3 cards are
indeed a kwink, or not. Double-clicking does not select the card.
By clicking on an already selected card, it becomes deselected.

If you think there&apos;s no kwink on the table, you can click on the &quot;Add cards&quot; button,
but the program will tell you that you can&apos;t if there is a kwink which you haven&apos;t seen.</source>
        <extracomment>One line of the help window per line. {#rrggbb 20px} at the start of a line sets its colour and character height (default black, 14px); &lt;b&gt;...&lt;/b&gt; marks bold text. Name the menus and buttons as their captions do.</extracomment>
        <translation>{11px}
{#008000 20px}                                         Tryngo!

&lt;b&gt;Het spel:&lt;/b&gt;
Kwink is een spel waarbij 12 kaarten (uit een totaal van 81) op tafel worden gelegd.
Elke kaart bevat 1 tot 3 figuren met een bepaalde vorm, kleur en vulling. Het aantal,
de vorm, de kleur en de vulling worden de &quot;kenmerken&quot; van een kaart genoemd.

Het doel is zo snel mogelijk 3 kaarten te vinden waarvoor geldt dat elk kenmerk
volledig identiek, of volledig verschillend is. Voorbeelden zijn dus kaarten met
allemaal 1 rode rechthoek, waarbij elke rechthoek een andere vulling heeft. In dit
geval geldt voor de kenmerken &quot;kleur&quot;, &quot;vorm&quot; en &quot;aantal&quot; dat ze gelijk zijn, en
voor het kenmerk &quot;vulling&quot; dat dit voor elke kaart verschillend is.

&lt;b&gt;Hoe het werkt:&lt;/b&gt;
Een nieuw spel wordt gestart met &quot;Spel&quot; -&gt; &quot;Nieuw Spel&quot;. De opties van het programma
kunnen gewijzigd worden door naar &quot;Opties&quot; te gaan en de gewenste opties te kiezen.

De speler kan met de linker muisknop op een kaart klikken, waarna deze geselecteerd
wordt. Na het selecteren van de 3e kaart, wordt gekeken of dit inderdaad een kwink was,
of niet natuurlijk. Dubbelklikken zorgt er niet voor dat de kaart geselecteerd wordt.
Door nogmaals op een geselecteerde kaart te klikken, wordt deze gedeselecteerd.

Als er geen kwink op tafel ligt, kan de speler op &quot;Bijleggen&quot; klikken. Als er echter
wel een kwink op tafel ligt, wordt dit door het programma gezegd.</translation>
    </message>
</context>
<context>
    <name>tryngo::FeaturesWindow</name>
    <message>
        <source>Keys and features</source>
        <translation>Toetsen en mogelijkheden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>The menus show the keys of their items:</source>
        <translation>De menu's tonen de toetsen van hun opdrachten:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A menu item and its keys: "New game: Ctrl+N, F2".</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Playing with the keyboard</source>
        <translation>Spelen met het toetsenbord</translation>
    </message>
    <message>
        <source>The arrow keys move a mark over the cards; Space or Enter selects or deselects the marked card, as a click does. Tab goes between the table and “Add cards”. Alt with the underlined letter of a menu or a button opens or presses it.</source>
        <translation>De pijltjestoetsen verplaatsen een markering over de kaarten; met de spatiebalk of Enter selecteer of deselecteer je de gemarkeerde kaart, net als met een klik. Tab wisselt tussen de tafel en “Bijleggen”. Alt met de onderstreepte letter van een menu of een knop opent dat menu of drukt die knop in.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>“Game” → “Pause” (P or the Pause key) stops the clock and the hints and hides the cards; the same key, or a click on the table, goes on. With “Pause automatically” the game also pauses while another window of the program is open (the options, the help, the statistics) or while you work in another program, and goes on by itself when you come back. The boxes of the game itself, such as “KWINK!”, leave the cards in view, and the clock runs on under them.</source>
        <translation>“Spel” → “Pauze” (P of de Pause-toets) zet de klok en de hints stil en verbergt de kaarten; dezelfde toets, of een klik op de tafel, gaat weer verder. Met “Automatisch pauzeren” pauzeert het spel ook zolang een ander venster van het programma open is (de opties, de help, de statistieken) of je in een ander programma werkt, en gaat het vanzelf verder als je terugkomt. De meldingen van het spel zelf, zoals “KWINK!”, laten de kaarten zien, en de klok loopt eronder gewoon door.</translation>
    </message>
    <message>
        <source>Zoom and full screen</source>
        <translation>Zoom en volledig scherm</translation>
    </message>
    <message>
        <source>“View” makes the table larger or smaller, step by step, as far as the screen can show it; “Actual size” goes back to the normal size. “Full screen” shows the largest table that fits the screen; Escape leaves it. The zoom is kept for the next start.</source>
        <translation>“Weergave” maakt de tafel stap voor stap groter of kleiner, zover het scherm hem kan tonen; “Ware grootte” gaat terug naar de gewone grootte. “Volledig scherm” toont de grootste tafel die op het scherm past; Escape gaat eruit. De zoom blijft bewaard voor de volgende keer.</translation>
    </message>
    <message>
        <source>Deal numbers</source>
        <translation>Spelnummers</translation>
    </message>
    <message>
        <source>Every deal has a number from 1 to 4294967295, and the same number gives the same cards on every computer. “Game” → “Deal number…” shows the number of the deal on the table and plays any other you type; “Restart deal” deals the same cards again from the first one. “Deal of the day” plays the deal of today's date, the same for every player that day.</source>
        <translation>Elk spel heeft een nummer van 1 tot 4294967295, en hetzelfde nummer geeft op elke computer dezelfde kaarten. “Spel” → “Spelnummer…” toont het nummer van het spel op tafel en speelt elk ander nummer dat je intypt; “Opnieuw met dezelfde kaarten” deelt dezelfde kaarten opnieuw uit, vanaf de eerste. “Spel van de dag” speelt het spel met de datum van vandaag als nummer, die dag voor iedereen hetzelfde.</translation>
    </message>
    <message>
        <source>When a game is finished, “Copy result” puts one line about it on the clipboard, such as “Tryngo! deal 4242: 3:12, no misses, no hints”. Pasted into “Deal number…”, the whole line plays the same cards, those of the easy game too, whatever your own option says.</source>
        <translation>Is een spel uitgespeeld, dan zet “Uitslag kopiëren” er één regel over op het klembord, zoals “Tryngo! spel 4242: 3:12, geen missers, zonder hints”. Geplakt in “Spelnummer…” speelt de hele regel dezelfde kaarten, ook die van een makkelijk spel, wat je eigen optie ook zegt.</translation>
    </message>
    <message>
        <source>Coming back to a game</source>
        <translation>Een spel voortzetten</translation>
    </message>
    <message>
        <source>The game in progress is kept on disk while you play, so that a crash or a power cut does not lose it. “Continue last game” puts it back on the table, paused: start the clock with P or a click on the table. The Game menu can also keep the game whenever you close the window, without asking, and continue it at the next start.</source>
        <translation>Het lopende spel wordt tijdens het spelen steeds opgeslagen, zodat een crash of stroomstoring het niet verloren laat gaan. “Laatste spel voortzetten” legt het gepauzeerd terug op tafel: start de klok met P of een klik op de tafel. In het menu “Spel” kun je het spel ook bij het sluiten van het venster zonder vragen laten opslaan en bij de volgende start laten voortzetten.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>“Game” → “Statistics” shows, for the full and the easy game, the games played and finished and, over the games played without hints, the best and the average time, the fewest misses and the ten fastest games with their deal numbers. Under “Deal of the day” are the days in a row with a finished deal of the day, its best time and today's result.</source>
        <translation>“Spel” → “Statistieken” toont voor het volledige en het makkelijke spel de gespeelde en uitgespeelde spellen en, over de spellen zonder hints, de beste en de gemiddelde tijd, de minste missers en de tien snelste spellen met hun spelnummers. Onder “Spel van de dag” staan de dagen op rij met een uitgespeeld spel van de dag, de beste tijd daarvan en de uitslag van vandaag.</translation>
    </message>
    <message>
        <source>The charts under “Progress without hints” show the time of each finished game as a dot, the best time so far as a solid line and the average of the last ten games as a dashed line. Point at a dot, or reach the chart with Tab and move along it with the arrow keys, to see the game's date, time and deal.</source>
        <translation>De grafieken onder “Voortgang zonder hints” tonen de tijd van elk uitgespeeld spel als een punt, de beste tijd tot dan toe als een doorgetrokken lijn en het gemiddelde van de laatste tien spellen als een gestreepte lijn. Wijs een punt aan met de muis, of ga met Tab naar de grafiek en loop met de pijltjestoetsen langs de spellen, om de datum, de tijd en het spelnummer te zien.</translation>
    </message>
</context>
<context>
    <name>tryngo::AboutBox</name>
    <message>
        <source>Information about Tryngo!</source>
        <translation>Informatie over Tryngo!</translation>
    </message>
    <message>
        <source>Tryngo! (ZQ)</source>
        <translation>Tryngo! (ZQ)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>© the Tryngo developers, GPLv3+</source>
        <translation>© de makers van Tryngo, GPLv3+</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TableAccessibility</name>
    <message>
        <source>Cards on the table</source>
        <translation>Kaarten op tafel</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>The game is paused and the cards are hidden. P, the Pause key or a click on the table resumes it.</source>
        <translation>Het spel is gepauzeerd en de kaarten zijn verborgen. P, de Pause-toets of een klik op de tafel hervat het.</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A colour: on its own in the options, and in a card&apos;s name after its figures (&quot;two ovals, red, dotted&quot;). Where it agrees with the figures, list its forms separated by | in the order the figure phrases number them, the colour on its own first: &quot;vert|verte|verts|vertes&quot;. The same holds for every colour below.</extracomment>
        <translation>rood</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>paars</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blauwgroen</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>limoengroen</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marineblauw</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>kastanjebruin</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olijfgroen</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grijs</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>zilvergrijs</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>cyaan</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>color %1</source>
        <extracomment>A figure colour without a name, by its number, in a card&apos;s name; its forms as those of &quot;red&quot;.</extracomment>
        <translation>kleur %1</translation>
    </message>
    <message>
        <source>one rectangle</source>
        <extracomment>How many figures of which shape a card shows, first in its name (&quot;two ovals, red, dotted&quot;). Where the colour and filling words agree with the figures, write after a | the number of their form that follows this phrase: &quot;deux vagues|4&quot; takes &quot;vertes&quot; from &quot;vert|verte|verts|vertes&quot;. Without a | they take their first form.</extracomment>
        <translation>één rechthoek</translation>
    </message>
    <message>
        <source>two rectangles</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>twee rechthoeken</translation>
    </message>
    <message>
        <source>three rectangles</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>drie rechthoeken</translation>
    </message>
    <message>
        <source>one oval</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>één ovaal</translation>
    </message>
    <message>
        <source>two ovals</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>twee ovalen</translation>
    </message>
    <message>
        <source>three ovals</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>drie ovalen</translation>
    </message>
    <message>
        <source>one wave</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>één golfvorm</translation>
    </message>
    <message>
        <source>two waves</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>twee golfvormen</translation>
    </message>
    <message>
        <source>three waves</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>drie golfvormen</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>A card&apos;s filling in its name (&quot;two ovals, red, open&quot;): the word of the hint &quot;The filling of all figures is open&quot;. Where it agrees with the figures, list its forms separated by | in the order the figure phrases number them, the word on its own first.</extracomment>
        <translation>open</translation>
    </message>
    <message>
        <source>solid</source>
        <extracomment>As &quot;open&quot;.</extracomment>
        <translation>gevuld</translation>
    </message>
    <message>
        <source>dotted</source>
        <extracomment>As &quot;open&quot;.</extracomment>
        <translation>gestippeld</translation>
    </message>
    <message>
        <source>Finds</source>
        <translation>Gevonden</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Missers</translation>
    </message>
    <message>
        <source>Cards left</source>
        <translation>Kaarten over</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Playing time</source>
        <translation>Speeltijd</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A card&apos;s name: %1 its figures (&quot;two ovals&quot;), %2 their colour, %3 their filling.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <translation>Vak %1: %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, geselecteerd</translation>
    </message>
    <message>
        <source>Arrow keys move between the cards, Space selects or deselects one. When you see no KWINK, Tab leads to Add cards: Enter there deals three more.</source>
        <translation>Pijltjestoetsen brengen je van kaart naar kaart, Spatie selecteert of deselecteert een kaart. Zie je geen KWINK, dan brengt Tab je naar Bijleggen, waar Enter drie kaarten bijlegt.</translation>
    </message>
    <message>
        <source>New cards: %1</source>
        <translation>Nieuwe kaarten: %1</translation>
    </message>
    <message>
        <source>Game over: %1, %2, playing time %3</source>
        <extracomment>The result of a game: %1 the KWINKs found (&quot;%n found&quot;), %2 the misses (&quot;%n missed&quot;), %3 the playing time.</extracomment>
        <translation>Spel afgelopen: %1, %2, speeltijd %3</translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <extracomment>The KWINKs found, in the result of a game (&quot;Game over: %1, ...&quot;).</extracomment>
        <translation>
            <numerusform>één KWINK gevonden</numerusform>
            <numerusform>%n KWINKs gevonden</numerusform>
        </translation>
    </message>
    <message>
        <source>none found</source>
        <extracomment>The result of a game with no KWINK found, in place of &quot;%n found&quot;.</extracomment>
        <translation>geen KWINK gevonden</translation>
    </message>
    <message numerus="yes">
        <source>%n missed</source>
        <extracomment>The misses, in the result of a game (&quot;Game over: %1, %2, ...&quot;).</extracomment>
        <translation>
            <numerusform>één misser</numerusform>
            <numerusform>%n missers</numerusform>
        </translation>
    </message>
    <message>
        <source>none missed</source>
        <extracomment>The result of a game without a miss, in place of &quot;%n missed&quot;.</extracomment>
        <translation>geen missers</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>lichtgeel</translation>
    </message>
</context>
<context>
    <name>tryngo::StatisticsDialog</name>
    <message>
        <source>The games recorded in %1 are back in %2.</source>
        <translation>De spellen die in %1 zijn vastgelegd, staan weer in %2.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Full game</source>
        <translation>Volledig spel</translation>
    </message>
    <message>
        <source>Easy game</source>
        <translation>Makkelijk spel</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Gespeelde spellen:</translation>
    </message>
    <message>
        <source>Games finished:</source>
        <translation>Uitgespeelde spellen:</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>Beste tijd:</translation>
    </message>
    <message>
        <source>Average time:</source>
        <translation>Gemiddelde tijd:</translation>
    </message>
    <message>
        <source>Fewest misses:</source>
        <translation>Minste missers:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Missers</translation>
    </message>
    <message>
        <source>Fastest games without hints:</source>
        <translation>Snelste spellen zonder hints:</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>Erase the records of all games</source>
        <translation>De gegevens van alle spellen wissen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>The records file %1 could not be read. It is left as it is; new games are recorded in %2.</source>
        <translation>Het bestand met spelgegevens %1 kon niet worden gelezen. Het blijft zoals het is; nieuwe spellen worden vastgelegd in %2.</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (nieuw)</translation>
    </message>
    <message>
        <source>Do you want to erase the records of all games?</source>
        <translation>Wil je de gegevens van alle spellen wissen?</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Deal of the day:</source>
        <translation>Spel van de dag:</translation>
    </message>
    <message>
        <source>Progress without hints:</source>
        <translation>Voortgang zonder hints:</translation>
    </message>
    <message>
        <source>Days in a row:</source>
        <translation>Dagen op rij:</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Vandaag:</translation>
    </message>
</context>
<context>
    <name>GameRecorder</name>
    <message>
        <source>New best time: %1!</source>
        <translation>Nieuwe beste tijd: %1!</translation>
    </message>
</context>
<context>
    <name>GameKeeping</name>
    <message>
        <source>&amp;Continue last game</source>
        <translation>Laatste spel &amp;voortzetten</translation>
    </message>
    <message>
        <source>&amp;Keep the game on exit</source>
        <translation>Spel &amp;bewaren bij afsluiten</translation>
    </message>
    <message>
        <source>Your last game is waiting: %1 → %2</source>
        <extracomment>Told once at a start that finds a kept game: %1 is the Game menu, %2 its item &quot;Continue last game&quot;.</extracomment>
        <translation>Je laatste spel staat nog klaar: %1 → %2</translation>
    </message>
    <message>
        <source>Your last game is waiting to be continued. Do you want to abort it?</source>
        <translation>Je laatste spel staat nog klaar om verder te spelen. Wil je het afbreken?</translation>
    </message>
    <message>
        <source>Your game cannot be saved for now: the disk is full or cannot be written. Play on; it is saved again as soon as there is room.</source>
        <translation>Je spel kan nu niet worden bewaard: de schijf is vol of kan niet worden beschreven. Speel gewoon door; het wordt weer bewaard zodra er ruimte is.</translation>
    </message>
    <message>
        <source>Your game is saved again.</source>
        <translation>Je spel wordt weer bewaard.</translation>
    </message>
    <message>
        <source>There is no kept game to continue.</source>
        <translation>Er is geen bewaard spel om voort te zetten.</translation>
    </message>
    <message>
        <source>The last game is being played in another copy of Tryngo.</source>
        <translation>Het laatste spel is open in een ander Tryngo-venster.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>It is not a game kept by Tryngo.</source>
        <translation>Het is geen spel dat Tryngo heeft bewaard.</translation>
    </message>
    <message>
        <source>It was kept by an older or newer version of Tryngo.</source>
        <translation>Het is bewaard door een oudere of nieuwere versie van Tryngo.</translation>
    </message>
    <message>
        <source>A line of it is missing or damaged.</source>
        <translation>Er ontbreekt een regel of een regel is beschadigd.</translation>
    </message>
    <message>
        <source>It holds a card that is not in the game&apos;s deck.</source>
        <translation>Er staat een kaart in die niet in de stapel van het spel zit.</translation>
    </message>
    <message>
        <source>It holds a card twice.</source>
        <translation>Er staat een kaart twee keer in.</translation>
    </message>
    <message>
        <source>The cards in it do not match the number of KWINKs found.</source>
        <translation>De kaarten erin kloppen niet met het aantal gevonden KWINKs.</translation>
    </message>
    <message>
        <source>Its deck is not the deck of its deal.</source>
        <translation>De stapel is niet die van het spelnummer.</translation>
    </message>
    <message>
        <source>Its game had already ended.</source>
        <translation>Het spel was al afgelopen.</translation>
    </message>
    <message>
        <source>The kept game cannot be continued. %2
%1
It could not be renamed either and is left as it is.</source>
        <extracomment>%1 is the file, on a line of its own; %2 says what is wrong with it.</extracomment>
        <translation>Het bewaarde spel kan niet worden voortgezet. %2
%1
Het kon ook niet worden hernoemd en blijft zoals het is.</translation>
    </message>
    <message>
        <source>The kept game cannot be continued. %2
It was set aside as
%1
and Tryngo goes on without it.</source>
        <extracomment>%1 is the file&apos;s new name, on a line of its own; %2 says what is wrong with it.</extracomment>
        <translation>Het bewaarde spel kan niet worden voortgezet. %2
Het is opzijgezet als
%1
en Tryngo gaat verder zonder dit spel.</translation>
    </message>
    <message>
        <source>Last game continued, paused. Kwinks: %1, no Kwink: %2, cards left: %3, playing time %4. Press P to play on.</source>
        <translation>Laatste spel voortgezet, gepauzeerd. Kwinks: %1, missers: %2, kaarten over: %3, speeltijd %4. Druk op P om verder te spelen.</translation>
    </message>
</context>
<context>
    <name>FixedTexts</name>
    <message>
        <source>Kwinks: </source>
        <extracomment>Status bar: before the number of KWINKs found. English and Dutch keep it as it is.</extracomment>
        <translation>Kwinks: </translation>
    </message>
    <message>
        <source>Hint </source>
        <extracomment>Status bar: before the number of the hint, as in &quot;Hint 3: All cards have the same color&quot;.</extracomment>
        <translation>Hint </translation>
    </message>
    <message>
        <source>: </source>
        <extracomment>Status bar: between the number of the hint and the hint.</extracomment>
        <translation>: </translation>
    </message>
    <message>
        <source>      KWINK!</source>
        <extracomment>Message box when a KWINK is found; keep the six blanks in front.</extracomment>
        <translation>      KWINK!</translation>
    </message>
    <message>
        <source>Could not change to the appriopriate language, using English...</source>
        <extracomment>Start-up: the language chosen in the options has no module, the language in force stays. English and Dutch keep the text as it is, spelling included.</extracomment>
        <translation>Could not change to the appriopriate language, using English...</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Tryngo</source>
        <extracomment>The program&apos;s name, in the menu and the software centre; keep it unless your language writes it otherwise.</extracomment>
        <translation>Tryngo</translation>
    </message>
    <message>
        <source>Card Game</source>
        <extracomment>Menu entry: what kind of program this is.</extracomment>
        <translation>Kaartspel</translation>
    </message>
    <message>
        <source>Find three cards that agree or differ in every attribute</source>
        <extracomment>Menu entry&apos;s tooltip and the software centre&apos;s summary: one line, no full stop.</extracomment>
        <translation>Zoek drie kaarten die in elk kenmerk gelijk zijn of allemaal verschillen</translation>
    </message>
    <message>
        <source>cards;KWINK;pattern;puzzle;</source>
        <extracomment>Search words of the menu entry, each followed by a semicolon; no blanks around them.</extracomment>
        <translation>kaarten;KWINK;patroon;puzzel;</translation>
    </message>
    <message>
        <source>cards</source>
        <extracomment>Software centre&apos;s search word, one of those of the menu entry.</extracomment>
        <translation>kaarten</translation>
    </message>
    <message>
        <source>KWINK</source>
        <extracomment>Software centre&apos;s search word, one of those of the menu entry.</extracomment>
        <translation>KWINK</translation>
    </message>
    <message>
        <source>pattern</source>
        <extracomment>Software centre&apos;s search word, one of those of the menu entry.</extracomment>
        <translation>patroon</translation>
    </message>
    <message>
        <source>puzzle</source>
        <extracomment>Software centre&apos;s search word, one of those of the menu entry.</extracomment>
        <translation>puzzel</translation>
    </message>
    <message>
        <source>Tryngo is a card game for one player. Twelve cards lie face up on the table. Every card has four attributes: its colour, the number of figures, their filling and their shape.</source>
        <extracomment>Software centre&apos;s description.</extracomment>
        <translation>Tryngo is een kaartspel voor één speler. Twaalf kaarten liggen open op tafel. Elke kaart heeft vier kenmerken: de kleur, het aantal figuren, hun vulling en hun vorm.</translation>
    </message>
    <message>
        <source>Three cards form a KWINK when each attribute is the same on all three cards or different on all three. Find as many KWINKs as you can until the deck is empty.</source>
        <extracomment>Software centre&apos;s description.</extracomment>
        <translation>Drie kaarten vormen een KWINK als elk kenmerk op alle drie de kaarten gelijk is of op alle drie verschillend. Zoek zo veel mogelijk KWINKs tot de stapel op is.</translation>
    </message>
    <message>
        <source>A full deck of 81 cards, or a simple game of 27 cards in one colour</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Een volledig spel van 81 kaarten, of een makkelijk spel van 27 kaarten in één kleur</translation>
    </message>
    <message>
        <source>Hints about a KWINK on the table, at a speed you choose</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Hints over een KWINK op tafel, in een tempo naar keuze</translation>
    </message>
    <message>
        <source>Colours of your own choice</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Kleuren naar eigen keuze</translation>
    </message>
    <message>
        <source>Continue a saved game where you left it</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Speel een bewaard spel verder waar je was gebleven</translation>
    </message>
    <message>
        <source>A dark table and a high-contrast colour set, chosen by hand or following your desktop</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Een donkere tafel en kleuren met hoog contrast, zelf gekozen of volgens je bureaublad</translation>
    </message>
    <message>
        <source>A chart of your progress in the games you played without hints</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Een grafiek van je voortgang in de spellen zonder hints</translation>
    </message>
    <message>
        <source>The deal of the day, the same for every player, and your result to copy and share</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Het spel van de dag, voor iedereen hetzelfde, en je uitslag om te kopiëren en te delen</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <extracomment>Software centre&apos;s description, an item of a list; %1 becomes the languages&apos; own names.</extracomment>
        <translation>Talen: %1</translation>
    </message>
    <message>
        <source>Play with the keyboard or the mouse, or by ear: a screen reader such as Orca reads every card, the status bar and each message</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Speel met het toetsenbord of de muis, of op het gehoor: een schermlezer zoals Orca leest elke kaart, de statusbalk en elk bericht voor</translation>
    </message>
    <message>
        <source>A colour set for colour-blind players that stays clear in every kind of colour blindness</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Kleuren voor kleurenblinden, die bij elke vorm van kleurenblindheid goed te onderscheiden zijn</translation>
    </message>
    <message>
        <source>Records of every game, with statistics: the best and average times, the fewest misses and the ten fastest games</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Elk spel wordt bijgehouden, met statistieken: de beste en de gemiddelde tijd, de minste missers en de tien snelste spellen</translation>
    </message>
    <message>
        <source>Pause at any moment: the clock stops and the cards are hidden</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Pauzeer wanneer je wilt: de klok staat stil en de kaarten worden verborgen</translation>
    </message>
    <message>
        <source>Zoom the table up to 400 % or play in full screen; the cards are drawn sharp at every size</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Zoom de tafel in tot 400 % of speel op het volledige scherm; de kaarten worden op elk formaat scherp getekend</translation>
    </message>
    <message>
        <source>Every deal has a number: replay it, restart it or share it with a friend</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Elk spel heeft een nummer: speel het opnieuw, begin het overnieuw of deel het met een vriend</translation>
    </message>
    <message>
        <source>The table during a game, with two cards selected</source>
        <extracomment>Software centre&apos;s caption of a screenshot.</extracomment>
        <translation>De tafel tijdens een spel, met twee kaarten gekozen</translation>
    </message>
    <message>
        <source>The table in full screen, its cards drawn at the size of the screen</source>
        <extracomment>Software centre&apos;s caption of a screenshot.</extracomment>
        <translation>De tafel op het volledige scherm, de kaarten getekend op de maat van het scherm</translation>
    </message>
    <message>
        <source>The statistics: best times and the fastest games, each with its deal number</source>
        <extracomment>Software centre&apos;s caption of a screenshot.</extracomment>
        <translation>De statistieken: beste tijden en de snelste spellen, elk met zijn spelnummer</translation>
    </message>
    <message>
        <source>The options in German, with the colours for colour-blind players</source>
        <extracomment>Software centre&apos;s caption of a screenshot.</extracomment>
        <translation>De opties in het Duits, met de kleuren voor kleurenblinden</translation>
    </message>
    <message>
        <source>Continue a game: the game in progress can be saved when Tryngo closes and continued at the next start</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Spel voortzetten: het lopende spel kan bij het afsluiten worden bewaard en bij de volgende start worden voortgezet</translation>
    </message>
    <message>
        <source>Dark desktops and high contrast: a dark table, a high-contrast colour set, or the colours your desktop asks for</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Donkere bureaubladen en hoog contrast: een donkere tafel, kleuren met hoog contrast of de kleuren die je bureaublad vraagt</translation>
    </message>
    <message>
        <source>A progress chart in the statistics: the time of each game without hints, the best so far and the average of the last ten</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Een voortgangsgrafiek in de statistieken: de tijd van elk spel zonder hints, de beste tijd tot nu toe en het gemiddelde van de laatste tien</translation>
    </message>
    <message>
        <source>The deal of the day: the same deal for every player, with the days played in a row</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Het spel van de dag: voor iedereen hetzelfde spel, met het aantal dagen op rij</translation>
    </message>
    <message>
        <source>Copy result: the result of a finished game as a line of text to share</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Uitslag kopiëren: de uitslag van een uitgespeeld spel als regel tekst om te delen</translation>
    </message>
    <message>
        <source>A deal no longer gets stuck: when fifteen cards hold no KWINK, the table grows a column</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Een spel loopt niet meer vast: liggen er vijftien kaarten zonder KWINK, dan krijgt de tafel er een kolom bij</translation>
    </message>
    <message>
        <source>Tryngo asks before a saved game is lost, and tells you when a full disk stops a save</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Tryngo vraagt het eerst voordat een bewaard spel verloren gaat, en meldt het als een volle schijf het opslaan tegenhoudt</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game, Ctrl+Q quits and F1 opens the help, which has a new page on keys and features</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Ctrl+N begint een nieuw spel, Ctrl+Q sluit af en F1 opent de help, met een nieuwe pagina over toetsen en functies</translation>
    </message>
    <message>
        <source>The Debian package, with a manual page</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Het Debian-pakket, met een man-pagina</translation>
    </message>
    <message>
        <source>The first release: the card game for one player, with a full deck or a simple one, hints and colours of your own choice</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>De eerste uitgave: het kaartspel voor één speler, met een volledig of een eenvoudig spel, hints en kleuren naar keuze</translation>
    </message>
    <message>
        <source>Keyboard and screen-reader play, a colour set for colour-blind players, records and statistics, pause, zoom and full screen, and deal numbers to share</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Spelen met toetsenbord en schermlezer, kleuren voor kleurenblinden, statistieken, pauze, zoom en volledig scherm, en spelnummers om te delen</translation>
    </message>
    <message>
        <source>In English, Dutch, German and French</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>In het Engels, Nederlands, Duits en Frans</translation>
    </message>
</context>
<context>
    <name>MessageCatalogue</name>
    <message numerus="yes">
        <source>65296</source>
        <extracomment>All cards have %s figures (%s: the amount of figures, 1 to 3; a form for each count the language tells apart)</extracomment>
        <translation>
            <numerusform>Alle kaarten hebben %s figuur</numerusform>
            <numerusform>Alle kaarten hebben %s figuren</numerusform>
        </translation>
    </message>
    <message>
        <source>65297</source>
        <extracomment>All cards contain a rectangle</extracomment>
        <translation>Alle kaarten bevatten een rechthoek</translation>
    </message>
    <message>
        <source>65298</source>
        <extracomment>All cards contain an oval</extracomment>
        <translation>Alle kaarten bevatten een ovaal</translation>
    </message>
    <message>
        <source>65299</source>
        <extracomment>All cards contain a waveshape</extracomment>
        <translation>Alle kaarten bevatten een golfvorm</translation>
    </message>
    <message>
        <source>65300</source>
        <extracomment>The color of all figures is number</extracomment>
        <translation>De kleur van alle figuren is nummer</translation>
    </message>
    <message>
        <source>65301</source>
        <extracomment>Everything about the cards is different...</extracomment>
        <translation>Alles aan de kaarten is verschillend…</translation>
    </message>
    <message>
        <source>65302</source>
        <extracomment>All cards have the same color</extracomment>
        <translation>Alle kaarten hebben dezelfde kleur</translation>
    </message>
    <message>
        <source>65303</source>
        <extracomment>Each card has a different color</extracomment>
        <translation>Elke kaart heeft een andere kleur</translation>
    </message>
    <message>
        <source>65304</source>
        <extracomment>All figures have the same filling</extracomment>
        <translation>Alle figuren hebben dezelfde vulling</translation>
    </message>
    <message>
        <source>65305</source>
        <extracomment>Each figure has a different filling</extracomment>
        <translation>Elke figuur heeft een andere vulling</translation>
    </message>
    <message>
        <source>65306</source>
        <extracomment>All cards have the same amount of figures</extracomment>
        <translation>Alle kaarten hebben hetzelfde aantal figuren</translation>
    </message>
    <message>
        <source>65307</source>
        <extracomment>The cards have different amounts of figures</extracomment>
        <translation>De kaarten hebben verschillende aantallen figuren</translation>
    </message>
    <message>
        <source>65308</source>
        <extracomment>All figures have the same shape</extracomment>
        <translation>Alle figuren hebben dezelfde vorm</translation>
    </message>
    <message>
        <source>65309</source>
        <extracomment>Each card has different shapes</extracomment>
        <translation>Elke kaart heeft een andere vorm</translation>
    </message>
    <message>
        <source>65310</source>
        <extracomment>Maybe there's no KWINK on the table?</extracomment>
        <translation>Misschien ligt er geen KWINK op tafel?</translation>
    </message>
    <message>
        <source>65313</source>
        <extracomment>Changes will be made after a restart of the program (save them now)...</extracomment>
        <translation>Wijzigingen gaan in als je het programma opnieuw start (sla ze nu op)…</translation>
    </message>
    <message>
        <source>65314</source>
        <extracomment>Language is being changed, reopen options to save settings, then restart Tryngo!</extracomment>
        <translation>De taal wordt gewijzigd. Open de opties opnieuw om de instellingen op te slaan en start Tryngo! daarna opnieuw.</translation>
    </message>
    <message>
        <source>65315</source>
        <extracomment>English</extracomment>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>65316</source>
        <extracomment>Playing time: </extracomment>
        <translation>Speeltijd: </translation>
    </message>
    <message>
        <source>65317</source>
        <extracomment>No Kwink: </extracomment>
        <translation>Missers: </translation>
    </message>
    <message>
        <source>65318</source>
        <extracomment>Cards left: </extracomment>
        <translation>Kaarten over: </translation>
    </message>
    <message>
        <source>65319</source>
        <extracomment>Saved file: </extracomment>
        <translation>Bestand opgeslagen: </translation>
    </message>
    <message>
        <source>65320</source>
        <extracomment>Do you want to abort the current game?</extracomment>
        <translation>Wil je het huidige spel afbreken?</translation>
    </message>
    <message>
        <source>65321</source>
        <extracomment>There's a KWINK on the table, you cannot add cards!</extracomment>
        <translation>Er ligt een KWINK op tafel, je kunt geen kaarten bijleggen!</translation>
    </message>
    <message>
        <source>65322</source>
        <extracomment>This is NOT a KWINK!</extracomment>
        <translation>Dit is GEEN KWINK!</translation>
    </message>
    <message>
        <source>65323</source>
        <extracomment>There's no KWINK left, deal again?</extracomment>
        <translation>Er is geen KWINK meer. Nieuw spel?</translation>
    </message>
    <message>
        <source>65324</source>
        <extracomment>The filling of all figures is</extracomment>
        <translation>Alle figuren zijn</translation>
    </message>
    <message>
        <source>65325</source>
        <extracomment>open</extracomment>
        <translation>open</translation>
    </message>
    <message>
        <source>65326</source>
        <extracomment>solid</extracomment>
        <translation>gevuld</translation>
    </message>
    <message>
        <source>65327</source>
        <extracomment>dotted</extracomment>
        <translation>gestippeld</translation>
    </message>
    <message>
        <source>65331</source>
        <extracomment>Unable to write to %s</extracomment>
        <translation>Kan niet schrijven naar %s</translation>
    </message>
    <message>
        <source>65361</source>
        <extracomment>Confirm</extracomment>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>65362</source>
        <extracomment>&amp;Yes</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>65363</source>
        <extracomment>&amp;No</extracomment>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>65364</source>
        <extracomment>OK</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tryngo::DealNumberDialog</name>
    <message>
        <source>Deal number</source>
        <translation>Spelnummer</translation>
    </message>
    <message>
        <source>This game is deal %1.</source>
        <translation>Dit is spel %1.</translation>
    </message>
    <message>
        <source>&amp;Play deal number (1 to 4294967295):</source>
        <translation>Spel&amp;nummer (1 tot en met 4294967295):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Type a deal number from 1 to 4294967295.</source>
        <translation>Typ een spelnummer van 1 tot en met 4294967295.</translation>
    </message>
    <message>
        <source>"%1" is not a deal number. A deal number is a whole number from 1 to 4294967295.</source>
        <translation>“%1” is geen spelnummer. Een spelnummer is een geheel getal van 1 tot en met 4294967295.</translation>
    </message>
    <message>
        <source>There is no deal %1. Deal numbers go from 1 to 4294967295.</source>
        <translation>Er is geen spel %1. Spelnummers gaan van 1 tot en met 4294967295.</translation>
    </message>
</context>
<context>
    <name>ProgressTexts</name>
    <message>
        <source>No chart yet: it needs two finished games without hints.</source>
        <translation>Nog geen grafiek: daarvoor zijn twee uitgespeelde spellen zonder hints nodig.</translation>
    </message>
    <message numerus="yes">
        <source>The last %n game(s): average %1.</source>
        <translation>
            <numerusform>Het laatste spel: %1.</numerusform>
            <numerusform>De laatste %n spellen: gemiddeld %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 faster than the %n game(s) before.</source>
        <translation>
            <numerusform>%1 sneller dan het spel daarvoor.</numerusform>
            <numerusform>%1 sneller dan de %n spellen daarvoor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 slower than the %n game(s) before.</source>
        <translation>
            <numerusform>%1 langzamer dan het spel daarvoor.</numerusform>
            <numerusform>%1 langzamer dan de %n spellen daarvoor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>As fast as the %n game(s) before.</source>
        <translation>
            <numerusform>Even snel als het spel daarvoor.</numerusform>
            <numerusform>Even snel als de %n spellen daarvoor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %1 on %2.</source>
        <translation>Beste: %1 op %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, deal %3</source>
        <translation>%1, %2, spel %3</translation>
    </message>
</context>
<context>
    <name>DailyTexts</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>één dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Days in a row of the deal of the day, when there are none.</extracomment>
        <translation>geen</translation>
    </message>
    <message>
        <source>%1, with hints</source>
        <translation>%1, met hints</translation>
    </message>
    <message>
        <source>not finished yet</source>
        <translation>nog niet uitgespeeld</translation>
    </message>
    <message>
        <source>not played yet</source>
        <translation>nog niet gespeeld</translation>
    </message>
    <message numerus="yes">
        <source>%n miss(es)</source>
        <translation>
            <numerusform>één misser</numerusform>
            <numerusform>%n missers</numerusform>
        </translation>
    </message>
    <message>
        <source>no misses</source>
        <extracomment>A result without a miss, in place of &quot;%n miss(es)&quot;.</extracomment>
        <translation>geen missers</translation>
    </message>
    <message>
        <source>with hints</source>
        <translation>met hints</translation>
    </message>
    <message>
        <source>no hints</source>
        <translation>zonder hints</translation>
    </message>
    <message>
        <source>Tryngo! easy deal %1: %2, %3, %4</source>
        <translation>Tryngo! makkelijk spel %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Tryngo! deal %1: %2, %3, %4</source>
        <translation>Tryngo! spel %1: %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>tryngo::ProgressChart</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Games in the order played</source>
        <translation>Spellen in volgorde van spelen</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Best so far</source>
        <translation>Beste tot nu toe</translation>
    </message>
    <message numerus="yes">
        <source>Average of the last %n game(s)</source>
        <translation>
            <numerusform>Gemiddelde van het laatste spel</numerusform>
            <numerusform>Gemiddelde van de laatste %n spellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Off the scale</source>
        <translation>Buiten de schaal</translation>
    </message>
</context>
<context>
    <name>ResultSharing</name>
    <message>
        <source>Copy re&amp;sult</source>
        <translation>&amp;Uitslag kopiëren</translation>
    </message>
    <message>
        <source>Result copied</source>
        <translation>Uitslag gekopieerd</translation>
    </message>
    <message>
        <source>Deal of the da&amp;y</source>
        <translation>Spel van de da&amp;g</translation>
    </message>
    <message>
        <source>Play the deal of today&apos;s date, the same for every player</source>
        <translation>Speel het spel met de datum van vandaag, voor iedereen hetzelfde</translation>
    </message>
</context>
</TS>
