<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>tryngo::MainWindow</name>
    <message>
        <source>The settings file %1 is larger than 1 MiB and is not read. It is left as it is; the game starts with the default settings.</source>
        <translation>Die Einstellungsdatei %1 ist größer als 1 MiB und wird nicht gelesen. Sie bleibt unverändert; das Spiel beginnt mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>Tryngo!</source>
        <translation>Tryngo!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>Voll&amp;bild</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause &amp;automatically</source>
        <translation>Automatisch pa&amp;usieren</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Fortgesetzt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Keys and features</source>
        <translation>&amp;Tasten und Funktionen</translation>
    </message>
    <message>
        <source>&amp;Add cards</source>
        <translation>&amp;Nachlegen</translation>
    </message>
    <message>
        <source>If there's no KWINK on the table, you can add 3 cards...</source>
        <translation>Wenn kein KWINK auf dem Tisch liegt, kannst du 3 Karten nachlegen…</translation>
    </message>
    <message>
        <source>&amp;Restart deal</source>
        <translation>Noch einmal mit denselben &amp;Karten</translation>
    </message>
    <message>
        <source>&amp;Deal number…</source>
        <translation>&amp;Spielnummer…</translation>
    </message>
</context>
<context>
    <name>tryngo::OptionsDialog</name>
    <message>
        <source>Tryngo! options</source>
        <translation>Tryngo!-Optionen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Farbe 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Farbe 2</translation>
    </message>
    <message>
        <source>Color 3</source>
        <translation>Farbe 3</translation>
    </message>
    <message>
        <source>Restore default colors</source>
        <translation>Farben zurücksetzen</translation>
    </message>
    <message>
        <source>Color sets</source>
        <translation>Farbschemata</translation>
    </message>
    <message>
        <source>&amp;Classic colors</source>
        <translation>&amp;Klassische Farben</translation>
    </message>
    <message>
        <source>Colors for color-&amp;blind players</source>
        <translation>Farben für &amp;Farbenblinde</translation>
    </message>
    <message>
        <source>&amp;Dark table</source>
        <translation>D&amp;unkler Tisch</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>&amp;Follow the desktop</source>
        <translation>Wie die &amp;Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Give message on (no) KWINK</source>
        <translation>Meldung bei KWINK und Fehlgriff</translation>
    </message>
    <message>
        <source>Give sound on no KWINK</source>
        <translation>Ton bei Fehlgriff</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Hints/Difficulty</source>
        <translation>Tipps/Schwierigkeit</translation>
    </message>
    <message>
        <source>Give hints (cheat)</source>
        <translation>Tipps geben (schummeln)</translation>
    </message>
    <message>
        <source>Time between hints</source>
        <translation>Zeit zwischen Tipps</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Easy game (use 1 color)</source>
        <translation>Leichtes Spiel (1 Farbe)</translation>
    </message>
    <message>
        <source>Language (save and restart required)</source>
        <translation>Sprache (speichern und neu starten)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch (English)</translation>
    </message>
    <message>
        <source>Dutch (Nederlands)</source>
        <translation>Niederländisch (Nederlands)</translation>
    </message>
</context>
<context>
    <name>tryngo::HelpWindow</name>
    <message>
        <source>Help about Tryngo!</source>
        <translation>Hilfe zu Tryngo!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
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

&lt;b&gt;Das Spiel:&lt;/b&gt;
Kwink ist ein Spiel, bei dem 12 Karten (von insgesamt 81) auf dem Tisch liegen.
Jede Karte zeigt 1 bis 3 Figuren mit einer bestimmten Form, Farbe und Füllung. Die Anzahl,
die Form, die Farbe und die Füllung sind die „Merkmale“ einer Karte.

Ziel ist es, so schnell wie möglich 3 Karten zu finden, bei denen jedes Merkmal
entweder bei allen gleich oder bei allen verschieden ist. Beispiele sind Karten mit
je 1 rotem Rechteck, jedes mit einer anderen Füllung. In diesem Fall sind die Merkmale
„Farbe“, „Form“ und „Anzahl“ gleich, und das Merkmal „Füllung“ ist auf jeder
Karte anders.

&lt;b&gt;So wird gespielt:&lt;/b&gt;
Ein neues Spiel startest du mit „Spiel“ -&gt; „Neues Spiel“. Die Einstellungen des
Programms änderst du unter „Optionen“, wo du die gewünschten Optionen auswählst.

Klicke mit der linken Maustaste auf eine Karte, um sie auszuwählen. Nach der 3. Karte
prüft der Computer, ob die 3 Karten wirklich einen Kwink bilden.
Ein Doppelklick wählt die Karte nicht aus.
Ein Klick auf eine bereits ausgewählte Karte hebt die Auswahl wieder auf.

Wenn du glaubst, dass kein Kwink auf dem Tisch liegt, klicke auf „Nachlegen“. Liegt
doch ein Kwink auf dem Tisch, den du übersehen hast, sagt dir das Programm Bescheid.</translation>
    </message>
</context>
<context>
    <name>tryngo::FeaturesWindow</name>
    <message>
        <source>Keys and features</source>
        <translation>Tasten und Funktionen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>The menus show the keys of their items:</source>
        <translation>Die Menüs zeigen die Tasten ihrer Befehle:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A menu item and its keys: "New game: Ctrl+N, F2".</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Playing with the keyboard</source>
        <translation>Spielen mit der Tastatur</translation>
    </message>
    <message>
        <source>The arrow keys move a mark over the cards; Space or Enter selects or deselects the marked card, as a click does. Tab goes between the table and “Add cards”. Alt with the underlined letter of a menu or a button opens or presses it.</source>
        <translation>Die Pfeiltasten bewegen eine Markierung über die Karten; die Leertaste oder die Eingabetaste wählt die markierte Karte aus oder ab, wie ein Klick. Tab wechselt zwischen dem Tisch und „Nachlegen“. Alt mit dem unterstrichenen Buchstaben eines Menüs oder einer Schaltfläche öffnet das Menü oder drückt die Schaltfläche.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>“Game” → “Pause” (P or the Pause key) stops the clock and the hints and hides the cards; the same key, or a click on the table, goes on. With “Pause automatically” the game also pauses while another window of the program is open (the options, the help, the statistics) or while you work in another program, and goes on by itself when you come back. The boxes of the game itself, such as “KWINK!”, leave the cards in view, and the clock runs on under them.</source>
        <translation>„Spiel“ → „Pause“ (P oder die Pause-Taste) hält die Uhr und die Tipps an und verdeckt die Karten; dieselbe Taste oder ein Klick auf den Tisch setzt das Spiel fort. Mit „Automatisch pausieren“ pausiert das Spiel auch, solange ein anderes Fenster des Programms offen ist (die Optionen, die Hilfe, die Statistik) oder du in einem anderen Programm arbeitest, und geht von selbst weiter, wenn du zurückkommst. Die Meldungen des Spiels selbst, etwa „KWINK!“, lassen die Karten sichtbar, und die Uhr läuft dabei weiter.</translation>
    </message>
    <message>
        <source>Zoom and full screen</source>
        <translation>Zoom und Vollbild</translation>
    </message>
    <message>
        <source>“View” makes the table larger or smaller, step by step, as far as the screen can show it; “Actual size” goes back to the normal size. “Full screen” shows the largest table that fits the screen; Escape leaves it. The zoom is kept for the next start.</source>
        <translation>„Ansicht“ macht den Tisch Stufe für Stufe größer oder kleiner, so weit der Bildschirm ihn zeigen kann; „Originalgröße“ kehrt zur normalen Größe zurück. „Vollbild“ zeigt den größten Tisch, der auf den Bildschirm passt; Escape beendet es. Der Zoom bleibt für den nächsten Start erhalten.</translation>
    </message>
    <message>
        <source>Deal numbers</source>
        <translation>Spielnummern</translation>
    </message>
    <message>
        <source>Every deal has a number from 1 to 4294967295, and the same number gives the same cards on every computer. “Game” → “Deal number…” shows the number of the deal on the table and plays any other you type; “Restart deal” deals the same cards again from the first one. “Deal of the day” plays the deal of today's date, the same for every player that day.</source>
        <translation>Jedes Spiel hat eine Nummer von 1 bis 4294967295, und dieselbe Nummer ergibt auf jedem Computer dieselben Karten. „Spiel“ → „Spielnummer…“ zeigt die Nummer des Spiels auf dem Tisch und spielt jede andere, die du eingibst; „Noch einmal mit denselben Karten“ teilt dieselben Karten noch einmal von vorn aus. „Spiel des Tages“ spielt das Spiel mit dem heutigen Datum als Nummer, an diesem Tag für alle dasselbe.</translation>
    </message>
    <message>
        <source>When a game is finished, “Copy result” puts one line about it on the clipboard, such as “Tryngo! deal 4242: 3:12, no misses, no hints”. Pasted into “Deal number…”, the whole line plays the same cards, those of the easy game too, whatever your own option says.</source>
        <translation>Ist ein Spiel beendet, legt „Ergebnis kopieren“ eine Zeile darüber in die Zwischenablage, etwa „Tryngo! Spiel 4242: 3:12, keine Fehlgriffe, ohne Tipps“. In „Spielnummer…“ eingefügt, spielt die ganze Zeile dieselben Karten, auch die eines leichten Spiels, ganz gleich, was deine eigene Option sagt.</translation>
    </message>
    <message>
        <source>Coming back to a game</source>
        <translation>Ein Spiel fortsetzen</translation>
    </message>
    <message>
        <source>The game in progress is kept on disk while you play, so that a crash or a power cut does not lose it. “Continue last game” puts it back on the table, paused: start the clock with P or a click on the table. The Game menu can also keep the game whenever you close the window, without asking, and continue it at the next start.</source>
        <translation>Das laufende Spiel wird beim Spielen laufend gespeichert, sodass es bei einem Absturz oder Stromausfall nicht verloren geht. „Letztes Spiel fortsetzen“ legt es pausiert wieder auf den Tisch: Starte die Uhr mit P oder einem Klick auf den Tisch. Im Menü „Spiel“ kannst du außerdem einstellen, dass das Spiel beim Schließen des Fensters ohne Nachfrage gespeichert und beim nächsten Start fortgesetzt wird.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>“Game” → “Statistics” shows, for the full and the easy game, the games played and finished and, over the games played without hints, the best and the average time, the fewest misses and the ten fastest games with their deal numbers. Under “Deal of the day” are the days in a row with a finished deal of the day, its best time and today's result.</source>
        <translation>„Spiel“ → „Statistik“ zeigt für das normale und das leichte Spiel die gespielten und beendeten Spiele und, über die Spiele ohne Tipps, die beste und die durchschnittliche Zeit, die wenigsten Fehlgriffe und die zehn schnellsten Spiele mit ihren Spielnummern. Unter „Spiel des Tages“ stehen die Tage in Folge mit einem beendeten Spiel des Tages, dessen beste Zeit und das heutige Ergebnis.</translation>
    </message>
    <message>
        <source>The charts under “Progress without hints” show the time of each finished game as a dot, the best time so far as a solid line and the average of the last ten games as a dashed line. Point at a dot, or reach the chart with Tab and move along it with the arrow keys, to see the game's date, time and deal.</source>
        <translation>Die Diagramme unter „Verlauf ohne Tipps“ zeigen die Zeit jedes beendeten Spiels als Punkt, die bisher beste Zeit als durchgezogene Linie und den Durchschnitt der letzten zehn Spiele als gestrichelte Linie. Zeige mit der Maus auf einen Punkt oder gehe mit Tab zum Diagramm und mit den Pfeiltasten von Spiel zu Spiel, um Datum, Zeit und Nummer des Spiels zu sehen.</translation>
    </message>
</context>
<context>
    <name>tryngo::AboutBox</name>
    <message>
        <source>Information about Tryngo!</source>
        <translation>Informationen über Tryngo!</translation>
    </message>
    <message>
        <source>Tryngo! (ZQ)</source>
        <translation>Tryngo! (ZQ)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>© the Tryngo developers, GPLv3+</source>
        <translation>© die Tryngo-Entwickler, GPLv3+</translation>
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
        <translation>Karten auf dem Tisch</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>The game is paused and the cards are hidden. P, the Pause key or a click on the table resumes it.</source>
        <translation>Das Spiel ist pausiert und die Karten sind verdeckt. P, die Pause-Taste oder ein Klick auf den Tisch setzt es fort.</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A colour: on its own in the options, and in a card&apos;s name after its figures (&quot;two ovals, red, dotted&quot;). Where it agrees with the figures, list its forms separated by | in the order the figure phrases number them, the colour on its own first: &quot;vert|verte|verts|vertes&quot;. The same holds for every colour below.</extracomment>
        <translation>rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blaugrün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marineblau</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>kastanienbraun</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olivgrün</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silbergrau</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>türkis</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>color %1</source>
        <extracomment>A figure colour without a name, by its number, in a card&apos;s name; its forms as those of &quot;red&quot;.</extracomment>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>one rectangle</source>
        <extracomment>How many figures of which shape a card shows, first in its name (&quot;two ovals, red, dotted&quot;). Where the colour and filling words agree with the figures, write after a | the number of their form that follows this phrase: &quot;deux vagues|4&quot; takes &quot;vertes&quot; from &quot;vert|verte|verts|vertes&quot;. Without a | they take their first form.</extracomment>
        <translation>ein Rechteck</translation>
    </message>
    <message>
        <source>two rectangles</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>zwei Rechtecke</translation>
    </message>
    <message>
        <source>three rectangles</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>drei Rechtecke</translation>
    </message>
    <message>
        <source>one oval</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>ein Oval</translation>
    </message>
    <message>
        <source>two ovals</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>zwei Ovale</translation>
    </message>
    <message>
        <source>three ovals</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>drei Ovale</translation>
    </message>
    <message>
        <source>one wave</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>eine Welle</translation>
    </message>
    <message>
        <source>two waves</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>zwei Wellen</translation>
    </message>
    <message>
        <source>three waves</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>drei Wellen</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>A card&apos;s filling in its name (&quot;two ovals, red, open&quot;): the word of the hint &quot;The filling of all figures is open&quot;. Where it agrees with the figures, list its forms separated by | in the order the figure phrases number them, the word on its own first.</extracomment>
        <translation>ungefüllt</translation>
    </message>
    <message>
        <source>solid</source>
        <extracomment>As &quot;open&quot;.</extracomment>
        <translation>gefüllt</translation>
    </message>
    <message>
        <source>dotted</source>
        <extracomment>As &quot;open&quot;.</extracomment>
        <translation>gepunktet</translation>
    </message>
    <message>
        <source>Finds</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fehlgriffe</translation>
    </message>
    <message>
        <source>Cards left</source>
        <translation>Karten übrig</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Playing time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A card&apos;s name: %1 its figures (&quot;two ovals&quot;), %2 their colour, %3 their filling.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <translation>Platz %1: %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, ausgewählt</translation>
    </message>
    <message>
        <source>Arrow keys move between the cards, Space selects or deselects one. When you see no KWINK, Tab leads to Add cards: Enter there deals three more.</source>
        <translation>Mit den Pfeiltasten gehst du von Karte zu Karte, die Leertaste wählt eine Karte aus oder ab. Siehst du keinen KWINK, führt Tab zu Nachlegen, wo Enter drei Karten nachlegt.</translation>
    </message>
    <message>
        <source>New cards: %1</source>
        <translation>Neue Karten: %1</translation>
    </message>
    <message>
        <source>Game over: %1, %2, playing time %3</source>
        <extracomment>The result of a game: %1 the KWINKs found (&quot;%n found&quot;), %2 the misses (&quot;%n missed&quot;), %3 the playing time.</extracomment>
        <translation>Spiel beendet: %1, %2, Spielzeit %3</translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <extracomment>The KWINKs found, in the result of a game (&quot;Game over: %1, ...&quot;).</extracomment>
        <translation>
            <numerusform>ein KWINK gefunden</numerusform>
            <numerusform>%n KWINKs gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>none found</source>
        <extracomment>The result of a game with no KWINK found, in place of &quot;%n found&quot;.</extracomment>
        <translation>kein KWINK gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n missed</source>
        <extracomment>The misses, in the result of a game (&quot;Game over: %1, %2, ...&quot;).</extracomment>
        <translation>
            <numerusform>ein Fehlgriff</numerusform>
            <numerusform>%n Fehlgriffe</numerusform>
        </translation>
    </message>
    <message>
        <source>none missed</source>
        <extracomment>The result of a game without a miss, in place of &quot;%n missed&quot;.</extracomment>
        <translation>kein Fehlgriff</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>hellgelb</translation>
    </message>
</context>
<context>
    <name>tryngo::StatisticsDialog</name>
    <message>
        <source>The games recorded in %1 are back in %2.</source>
        <translation>Die in %1 aufgezeichneten Spiele stehen wieder in %2.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Full game</source>
        <translation>Normales Spiel</translation>
    </message>
    <message>
        <source>Easy game</source>
        <translation>Leichtes Spiel</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Gespielte Spiele:</translation>
    </message>
    <message>
        <source>Games finished:</source>
        <translation>Beendete Spiele:</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>Bestzeit:</translation>
    </message>
    <message>
        <source>Average time:</source>
        <translation>Durchschnittszeit:</translation>
    </message>
    <message>
        <source>Fewest misses:</source>
        <translation>Wenigste Fehlgriffe:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fehlgriffe</translation>
    </message>
    <message>
        <source>Fastest games without hints:</source>
        <translation>Schnellste Spiele ohne Tipps:</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Erase the records of all games</source>
        <translation>Die Aufzeichnungen aller Spiele löschen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>–</translation>
    </message>
    <message>
        <source>The records file %1 could not be read. It is left as it is; new games are recorded in %2.</source>
        <translation>Die Datei mit den Spielaufzeichnungen %1 konnte nicht gelesen werden. Sie bleibt unverändert; neue Spiele werden in %2 aufgezeichnet.</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (neu)</translation>
    </message>
    <message>
        <source>Do you want to erase the records of all games?</source>
        <translation>Willst du die Aufzeichnungen aller Spiele löschen?</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Deal of the day:</source>
        <translation>Spiel des Tages:</translation>
    </message>
    <message>
        <source>Progress without hints:</source>
        <translation>Verlauf ohne Tipps:</translation>
    </message>
    <message>
        <source>Days in a row:</source>
        <translation>Tage in Folge:</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Heute:</translation>
    </message>
</context>
<context>
    <name>GameRecorder</name>
    <message>
        <source>New best time: %1!</source>
        <translation>Neue Bestzeit: %1!</translation>
    </message>
</context>
<context>
    <name>GameKeeping</name>
    <message>
        <source>&amp;Continue last game</source>
        <translation>Letztes Spiel &amp;fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Keep the game on exit</source>
        <translation>&amp;Laufendes Spiel beim Beenden speichern</translation>
    </message>
    <message>
        <source>Your last game is waiting: %1 → %2</source>
        <extracomment>Told once at a start that finds a kept game: %1 is the Game menu, %2 its item &quot;Continue last game&quot;.</extracomment>
        <translation>Dein letztes Spiel wartet: %1 → %2</translation>
    </message>
    <message>
        <source>Your last game is waiting to be continued. Do you want to abort it?</source>
        <translation>Dein gespeichertes Spiel wartet darauf, fortgesetzt zu werden. Willst du es abbrechen?</translation>
    </message>
    <message>
        <source>Your game cannot be saved for now: the disk is full or cannot be written. Play on; it is saved again as soon as there is room.</source>
        <translation>Dein Spiel kann gerade nicht gespeichert werden: Der Datenträger ist voll oder nicht beschreibbar. Spiel einfach weiter; sobald wieder Platz ist, wird es wieder gespeichert.</translation>
    </message>
    <message>
        <source>Your game is saved again.</source>
        <translation>Dein Spiel wird wieder gespeichert.</translation>
    </message>
    <message>
        <source>There is no kept game to continue.</source>
        <translation>Es gibt kein gespeichertes Spiel zum Fortsetzen.</translation>
    </message>
    <message>
        <source>The last game is being played in another copy of Tryngo.</source>
        <translation>Das letzte Spiel läuft gerade in einem anderen Tryngo-Fenster.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>It is not a game kept by Tryngo.</source>
        <translation>Es ist kein von Tryngo gespeichertes Spiel.</translation>
    </message>
    <message>
        <source>It was kept by an older or newer version of Tryngo.</source>
        <translation>Es wurde von einer älteren oder neueren Version von Tryngo gespeichert.</translation>
    </message>
    <message>
        <source>A line of it is missing or damaged.</source>
        <translation>Eine Zeile fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>It holds a card that is not in the game&apos;s deck.</source>
        <translation>Es enthält eine Karte, die nicht im Stapel des Spiels ist.</translation>
    </message>
    <message>
        <source>It holds a card twice.</source>
        <translation>Es enthält eine Karte zweimal.</translation>
    </message>
    <message>
        <source>The cards in it do not match the number of KWINKs found.</source>
        <translation>Die Karten darin passen nicht zur Zahl der gefundenen KWINKs.</translation>
    </message>
    <message>
        <source>Its deck is not the deck of its deal.</source>
        <translation>Der Stapel passt nicht zur Spielnummer.</translation>
    </message>
    <message>
        <source>Its game had already ended.</source>
        <translation>Das Spiel war schon zu Ende.</translation>
    </message>
    <message>
        <source>The kept game cannot be continued. %2
%1
It could not be renamed either and is left as it is.</source>
        <extracomment>%1 is the file, on a line of its own; %2 says what is wrong with it.</extracomment>
        <translation>Das gespeicherte Spiel kann nicht fortgesetzt werden. %2
%1
Es ließ sich auch nicht umbenennen und bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>The kept game cannot be continued. %2
It was set aside as
%1
and Tryngo goes on without it.</source>
        <extracomment>%1 is the file&apos;s new name, on a line of its own; %2 says what is wrong with it.</extracomment>
        <translation>Das gespeicherte Spiel kann nicht fortgesetzt werden. %2
Es wurde beiseitegelegt unter dem Namen
%1
und Tryngo macht ohne dieses Spiel weiter.</translation>
    </message>
    <message>
        <source>Last game continued, paused. Kwinks: %1, no Kwink: %2, cards left: %3, playing time %4. Press P to play on.</source>
        <translation>Letztes Spiel fortgesetzt, pausiert. Kwinks: %1, Fehlgriffe: %2, Karten übrig: %3, Spielzeit %4. Drücke P, um weiterzuspielen.</translation>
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
        <translation>Tipp </translation>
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
        <translation>Die gewählte Sprache ist nicht verfügbar, die bisherige bleibt eingestellt.</translation>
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
        <translation>Kartenspiel</translation>
    </message>
    <message>
        <source>Find three cards that agree or differ in every attribute</source>
        <extracomment>Menu entry&apos;s tooltip and the software centre&apos;s summary: one line, no full stop.</extracomment>
        <translation>Finde drei Karten, die in jedem Merkmal gleich oder alle verschieden sind</translation>
    </message>
    <message>
        <source>cards;KWINK;pattern;puzzle;</source>
        <extracomment>Search words of the menu entry, each followed by a semicolon; no blanks around them.</extracomment>
        <translation>Karten;KWINK;Muster;Rätsel;</translation>
    </message>
    <message>
        <source>cards</source>
        <extracomment>Software centre&apos;s search word, one of those of the menu entry.</extracomment>
        <translation>Karten</translation>
    </message>
    <message>
        <source>KWINK</source>
        <extracomment>Software centre&apos;s search word, one of those of the menu entry.</extracomment>
        <translation>KWINK</translation>
    </message>
    <message>
        <source>pattern</source>
        <extracomment>Software centre&apos;s search word, one of those of the menu entry.</extracomment>
        <translation>Muster</translation>
    </message>
    <message>
        <source>puzzle</source>
        <extracomment>Software centre&apos;s search word, one of those of the menu entry.</extracomment>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Tryngo is a card game for one player. Twelve cards lie face up on the table. Every card has four attributes: its colour, the number of figures, their filling and their shape.</source>
        <extracomment>Software centre&apos;s description.</extracomment>
        <translation>Tryngo ist ein Kartenspiel für eine Person. Zwölf Karten liegen offen auf dem Tisch. Jede Karte hat vier Merkmale: ihre Farbe, die Anzahl der Figuren, deren Füllung und deren Form.</translation>
    </message>
    <message>
        <source>Three cards form a KWINK when each attribute is the same on all three cards or different on all three. Find as many KWINKs as you can until the deck is empty.</source>
        <extracomment>Software centre&apos;s description.</extracomment>
        <translation>Drei Karten bilden einen KWINK, wenn jedes Merkmal auf allen drei Karten gleich oder auf allen dreien verschieden ist. Finde so viele KWINKs wie möglich, bis der Stapel leer ist.</translation>
    </message>
    <message>
        <source>A full deck of 81 cards, or a simple game of 27 cards in one colour</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Ein normales Spiel mit 81 Karten oder ein leichtes Spiel mit 27 Karten in einer Farbe</translation>
    </message>
    <message>
        <source>Hints about a KWINK on the table, at a speed you choose</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Tipps zu einem KWINK auf dem Tisch, in einem Tempo deiner Wahl</translation>
    </message>
    <message>
        <source>Colours of your own choice</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Frei wählbare Farben</translation>
    </message>
    <message>
        <source>Continue a saved game where you left it</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Setze ein gespeichertes Spiel dort fort, wo du aufgehört hast</translation>
    </message>
    <message>
        <source>A dark table and a high-contrast colour set, chosen by hand or following your desktop</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Ein dunkler Tisch und Farben mit hohem Kontrast, von Hand gewählt oder passend zum Desktop</translation>
    </message>
    <message>
        <source>A chart of your progress in the games you played without hints</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Ein Diagramm deiner Fortschritte in den Spielen ohne Tipps</translation>
    </message>
    <message>
        <source>The deal of the day, the same for every player, and your result to copy and share</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Das Spiel des Tages, für alle dasselbe, und dein Ergebnis zum Kopieren und Teilen</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <extracomment>Software centre&apos;s description, an item of a list; %1 becomes the languages&apos; own names.</extracomment>
        <translation>Sprachen: %1</translation>
    </message>
    <message>
        <source>Play with the keyboard or the mouse, or by ear: a screen reader such as Orca reads every card, the status bar and each message</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Spiele mit Tastatur oder Maus oder nach Gehör: Ein Bildschirmleser wie Orca liest jede Karte, die Statusleiste und jede Meldung vor</translation>
    </message>
    <message>
        <source>A colour set for colour-blind players that stays clear in every kind of colour blindness</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Farben für Farbenblinde, die bei jeder Art von Farbenblindheit gut zu unterscheiden sind</translation>
    </message>
    <message>
        <source>Records of every game, with statistics: the best and average times, the fewest misses and the ten fastest games</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Jedes Spiel wird festgehalten, mit Statistik: die beste und die mittlere Zeit, die wenigsten Fehlgriffe und die zehn schnellsten Spiele</translation>
    </message>
    <message>
        <source>Pause at any moment: the clock stops and the cards are hidden</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Pausiere jederzeit: Die Uhr steht still und die Karten werden verdeckt</translation>
    </message>
    <message>
        <source>Zoom the table up to 400 % or play in full screen; the cards are drawn sharp at every size</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Vergrößere den Tisch bis 400 % oder spiele im Vollbild; die Karten werden in jeder Größe scharf gezeichnet</translation>
    </message>
    <message>
        <source>Every deal has a number: replay it, restart it or share it with a friend</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Jedes Spiel hat eine Nummer: Spiele es noch einmal, fang es neu an oder teile es mit Freunden</translation>
    </message>
    <message>
        <source>The table during a game, with two cards selected</source>
        <extracomment>Software centre&apos;s caption of a screenshot.</extracomment>
        <translation>Der Tisch während eines Spiels, zwei Karten ausgewählt</translation>
    </message>
    <message>
        <source>The table in full screen, its cards drawn at the size of the screen</source>
        <extracomment>Software centre&apos;s caption of a screenshot.</extracomment>
        <translation>Der Tisch im Vollbild, die Karten in der Größe des Bildschirms gezeichnet</translation>
    </message>
    <message>
        <source>The statistics: best times and the fastest games, each with its deal number</source>
        <extracomment>Software centre&apos;s caption of a screenshot.</extracomment>
        <translation>Die Statistik: Bestzeiten und die schnellsten Spiele, jedes mit seiner Spielnummer</translation>
    </message>
    <message>
        <source>The options in German, with the colours for colour-blind players</source>
        <extracomment>Software centre&apos;s caption of a screenshot.</extracomment>
        <translation>Die Optionen auf Deutsch, mit den Farben für Farbenblinde</translation>
    </message>
    <message>
        <source>Continue a game: the game in progress can be saved when Tryngo closes and continued at the next start</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Spiel fortsetzen: Das laufende Spiel lässt sich beim Beenden speichern und beim nächsten Start fortsetzen</translation>
    </message>
    <message>
        <source>Dark desktops and high contrast: a dark table, a high-contrast colour set, or the colours your desktop asks for</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Dunkle Desktops und hoher Kontrast: ein dunkler Tisch, Farben mit hohem Kontrast oder die Farben, die dein Desktop vorgibt</translation>
    </message>
    <message>
        <source>A progress chart in the statistics: the time of each game without hints, the best so far and the average of the last ten</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Ein Fortschrittsdiagramm in der Statistik: die Zeit jedes Spiels ohne Tipps, die bisherige Bestzeit und der Durchschnitt der letzten zehn</translation>
    </message>
    <message>
        <source>The deal of the day: the same deal for every player, with the days played in a row</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Das Spiel des Tages: für alle dasselbe Spiel, mit den Tagen in Folge</translation>
    </message>
    <message>
        <source>Copy result: the result of a finished game as a line of text to share</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Ergebnis kopieren: das Ergebnis eines beendeten Spiels als Textzeile zum Teilen</translation>
    </message>
    <message>
        <source>A deal no longer gets stuck: when fifteen cards hold no KWINK, the table grows a column</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Kein Spiel bleibt mehr stecken: Liegt auf fünfzehn Karten kein KWINK, bekommt der Tisch eine Spalte mehr</translation>
    </message>
    <message>
        <source>Tryngo asks before a saved game is lost, and tells you when a full disk stops a save</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Tryngo fragt, bevor ein gespeichertes Spiel verloren geht, und sagt dir, wenn eine volle Festplatte das Speichern verhindert</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game, Ctrl+Q quits and F1 opens the help, which has a new page on keys and features</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Strg+N beginnt ein neues Spiel, Strg+Q beendet Tryngo und F1 öffnet die Hilfe, die eine neue Seite zu Tasten und Funktionen hat</translation>
    </message>
    <message>
        <source>The Debian package, with a manual page</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Das Debian-Paket mit einer Handbuchseite</translation>
    </message>
    <message>
        <source>The first release: the card game for one player, with a full deck or a simple one, hints and colours of your own choice</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Die erste Ausgabe: das Kartenspiel für eine Person, mit vollem oder leichtem Spiel, Tipps und frei wählbaren Farben</translation>
    </message>
    <message>
        <source>Keyboard and screen-reader play, a colour set for colour-blind players, records and statistics, pause, zoom and full screen, and deal numbers to share</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Spielen mit Tastatur und Bildschirmleser, Farben für Farbenblinde, Statistik, Pause, Zoom und Vollbild sowie Spielnummern zum Teilen</translation>
    </message>
    <message>
        <source>In English, Dutch, German and French</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Auf Englisch, Niederländisch, Deutsch und Französisch</translation>
    </message>
</context>
<context>
    <name>MessageCatalogue</name>
    <message numerus="yes">
        <source>65296</source>
        <extracomment>All cards have %s figures (%s: the amount of figures, 1 to 3; a form for each count the language tells apart)</extracomment>
        <translation>
            <numerusform>Alle Karten haben %s Figur</numerusform>
            <numerusform>Alle Karten haben %s Figuren</numerusform>
        </translation>
    </message>
    <message>
        <source>65297</source>
        <extracomment>All cards contain a rectangle</extracomment>
        <translation>Alle Karten enthalten ein Rechteck</translation>
    </message>
    <message>
        <source>65298</source>
        <extracomment>All cards contain an oval</extracomment>
        <translation>Alle Karten enthalten ein Oval</translation>
    </message>
    <message>
        <source>65299</source>
        <extracomment>All cards contain a waveshape</extracomment>
        <translation>Alle Karten enthalten eine Welle</translation>
    </message>
    <message>
        <source>65300</source>
        <extracomment>The color of all figures is number</extracomment>
        <translation>Alle Figuren haben Farbe</translation>
    </message>
    <message>
        <source>65301</source>
        <extracomment>Everything about the cards is different...</extracomment>
        <translation>Bei diesen Karten ist alles verschieden…</translation>
    </message>
    <message>
        <source>65302</source>
        <extracomment>All cards have the same color</extracomment>
        <translation>Alle Karten haben dieselbe Farbe</translation>
    </message>
    <message>
        <source>65303</source>
        <extracomment>Each card has a different color</extracomment>
        <translation>Jede Karte hat eine andere Farbe</translation>
    </message>
    <message>
        <source>65304</source>
        <extracomment>All figures have the same filling</extracomment>
        <translation>Alle Figuren haben dieselbe Füllung</translation>
    </message>
    <message>
        <source>65305</source>
        <extracomment>Each figure has a different filling</extracomment>
        <translation>Jede Figur hat eine andere Füllung</translation>
    </message>
    <message>
        <source>65306</source>
        <extracomment>All cards have the same amount of figures</extracomment>
        <translation>Alle Karten haben gleich viele Figuren</translation>
    </message>
    <message>
        <source>65307</source>
        <extracomment>The cards have different amounts of figures</extracomment>
        <translation>Die Karten haben unterschiedlich viele Figuren</translation>
    </message>
    <message>
        <source>65308</source>
        <extracomment>All figures have the same shape</extracomment>
        <translation>Alle Figuren haben dieselbe Form</translation>
    </message>
    <message>
        <source>65309</source>
        <extracomment>Each card has different shapes</extracomment>
        <translation>Jede Karte hat eine andere Form</translation>
    </message>
    <message>
        <source>65310</source>
        <extracomment>Maybe there's no KWINK on the table?</extracomment>
        <translation>Vielleicht liegt kein KWINK auf dem Tisch?</translation>
    </message>
    <message>
        <source>65313</source>
        <extracomment>Changes will be made after a restart of the program (save them now)...</extracomment>
        <translation>Änderungen werden nach einem Neustart des Programms wirksam (jetzt speichern)…</translation>
    </message>
    <message>
        <source>65314</source>
        <extracomment>Language is being changed, reopen options to save settings, then restart Tryngo!</extracomment>
        <translation>Die Sprache wird gewechselt. Öffne die Optionen erneut, um die Einstellungen zu speichern, und starte Tryngo! dann neu.</translation>
    </message>
    <message>
        <source>65315</source>
        <extracomment>English</extracomment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>65316</source>
        <extracomment>Playing time: </extracomment>
        <translation>Spielzeit: </translation>
    </message>
    <message>
        <source>65317</source>
        <extracomment>No Kwink: </extracomment>
        <translation>Fehlgriffe: </translation>
    </message>
    <message>
        <source>65318</source>
        <extracomment>Cards left: </extracomment>
        <translation>Karten übrig: </translation>
    </message>
    <message>
        <source>65319</source>
        <extracomment>Saved file: </extracomment>
        <translation>Datei gespeichert: </translation>
    </message>
    <message>
        <source>65320</source>
        <extracomment>Do you want to abort the current game?</extracomment>
        <translation>Willst du das laufende Spiel abbrechen?</translation>
    </message>
    <message>
        <source>65321</source>
        <extracomment>There's a KWINK on the table, you cannot add cards!</extracomment>
        <translation>Es liegt ein KWINK auf dem Tisch, du kannst keine Karten nachlegen!</translation>
    </message>
    <message>
        <source>65322</source>
        <extracomment>This is NOT a KWINK!</extracomment>
        <translation>Das ist KEIN KWINK!</translation>
    </message>
    <message>
        <source>65323</source>
        <extracomment>There's no KWINK left, deal again?</extracomment>
        <translation>Es gibt keinen KWINK mehr. Neu geben?</translation>
    </message>
    <message>
        <source>65324</source>
        <extracomment>The filling of all figures is</extracomment>
        <translation>Alle Figuren sind</translation>
    </message>
    <message>
        <source>65325</source>
        <extracomment>open</extracomment>
        <translation>ungefüllt</translation>
    </message>
    <message>
        <source>65326</source>
        <extracomment>solid</extracomment>
        <translation>gefüllt</translation>
    </message>
    <message>
        <source>65327</source>
        <extracomment>dotted</extracomment>
        <translation>gepunktet</translation>
    </message>
    <message>
        <source>65331</source>
        <extracomment>Unable to write to %s</extracomment>
        <translation>%s kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>65361</source>
        <extracomment>Confirm</extracomment>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>65362</source>
        <extracomment>&amp;Yes</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>65363</source>
        <extracomment>&amp;No</extracomment>
        <translation>&amp;Nein</translation>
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
        <translation>Spielnummer</translation>
    </message>
    <message>
        <source>This game is deal %1.</source>
        <translation>Dies ist Spiel %1.</translation>
    </message>
    <message>
        <source>&amp;Play deal number (1 to 4294967295):</source>
        <translation>Spiel&amp;nummer (1 bis 4294967295):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Type a deal number from 1 to 4294967295.</source>
        <translation>Gib eine Spielnummer von 1 bis 4294967295 ein.</translation>
    </message>
    <message>
        <source>"%1" is not a deal number. A deal number is a whole number from 1 to 4294967295.</source>
        <translation>„%1“ ist keine Spielnummer. Eine Spielnummer ist eine ganze Zahl von 1 bis 4294967295.</translation>
    </message>
    <message>
        <source>There is no deal %1. Deal numbers go from 1 to 4294967295.</source>
        <translation>Es gibt kein Spiel %1. Spielnummern gehen von 1 bis 4294967295.</translation>
    </message>
</context>
<context>
    <name>ProgressTexts</name>
    <message>
        <source>No chart yet: it needs two finished games without hints.</source>
        <translation>Noch kein Diagramm: Dafür braucht es zwei beendete Spiele ohne Tipps.</translation>
    </message>
    <message numerus="yes">
        <source>The last %n game(s): average %1.</source>
        <translation>
            <numerusform>Das letzte Spiel: %1.</numerusform>
            <numerusform>Die letzten %n Spiele: Durchschnitt %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 faster than the %n game(s) before.</source>
        <translation>
            <numerusform>%1 schneller als das Spiel davor.</numerusform>
            <numerusform>%1 schneller als die %n Spiele davor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 slower than the %n game(s) before.</source>
        <translation>
            <numerusform>%1 langsamer als das Spiel davor.</numerusform>
            <numerusform>%1 langsamer als die %n Spiele davor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>As fast as the %n game(s) before.</source>
        <translation>
            <numerusform>So schnell wie das Spiel davor.</numerusform>
            <numerusform>So schnell wie die %n Spiele davor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %1 on %2.</source>
        <translation>Bestzeit: %1 am %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, deal %3</source>
        <translation>%1, %2, Spiel %3</translation>
    </message>
</context>
<context>
    <name>DailyTexts</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>ein Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Days in a row of the deal of the day, when there are none.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1, with hints</source>
        <translation>%1, mit Tipps</translation>
    </message>
    <message>
        <source>not finished yet</source>
        <translation>noch nicht beendet</translation>
    </message>
    <message>
        <source>not played yet</source>
        <translation>noch nicht gespielt</translation>
    </message>
    <message numerus="yes">
        <source>%n miss(es)</source>
        <translation>
            <numerusform>ein Fehlgriff</numerusform>
            <numerusform>%n Fehlgriffe</numerusform>
        </translation>
    </message>
    <message>
        <source>no misses</source>
        <extracomment>A result without a miss, in place of &quot;%n miss(es)&quot;.</extracomment>
        <translation>keine Fehlgriffe</translation>
    </message>
    <message>
        <source>with hints</source>
        <translation>mit Tipps</translation>
    </message>
    <message>
        <source>no hints</source>
        <translation>ohne Tipps</translation>
    </message>
    <message>
        <source>Tryngo! easy deal %1: %2, %3, %4</source>
        <translation>Tryngo! leichtes Spiel %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Tryngo! deal %1: %2, %3, %4</source>
        <translation>Tryngo! Spiel %1: %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>tryngo::ProgressChart</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Games in the order played</source>
        <translation>Spiele in gespielter Reihenfolge</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Best so far</source>
        <translation>Bisherige Bestzeit</translation>
    </message>
    <message numerus="yes">
        <source>Average of the last %n game(s)</source>
        <translation>
            <numerusform>Durchschnitt des letzten Spiels</numerusform>
            <numerusform>Durchschnitt der letzten %n Spiele</numerusform>
        </translation>
    </message>
    <message>
        <source>Off the scale</source>
        <translation>Außerhalb der Skala</translation>
    </message>
</context>
<context>
    <name>ResultSharing</name>
    <message>
        <source>Copy re&amp;sult</source>
        <translation>&amp;Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Result copied</source>
        <translation>Ergebnis kopiert</translation>
    </message>
    <message>
        <source>Deal of the da&amp;y</source>
        <translation>Spiel des Ta&amp;ges</translation>
    </message>
    <message>
        <source>Play the deal of today&apos;s date, the same for every player</source>
        <translation>Spiele das Spiel mit dem heutigen Datum, für alle gleich</translation>
    </message>
</context>
</TS>
