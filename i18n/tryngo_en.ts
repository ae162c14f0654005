<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>tryngo::MainWindow</name>
    <message>
        <source>The settings file %1 is larger than 1 MiB and is not read. It is left as it is; the game starts with the default settings.</source>
        <translation>The settings file %1 is larger than 1 MiB and is not read. It is left as it is; the game starts with the default settings.</translation>
    </message>
    <message>
        <source>Tryngo!</source>
        <translation>Tryngo!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistics</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Actual size</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Full screen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause &amp;automatically</source>
        <translation>Pause &amp;automatically</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Resumed</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Keys and features</source>
        <translation>&amp;Keys and features</translation>
    </message>
    <message>
        <source>&amp;Add cards</source>
        <translation>&amp;Add cards</translation>
    </message>
    <message>
        <source>If there's no KWINK on the table, you can add 3 cards...</source>
        <translation>If there's no KWINK on the table, you can add 3 cards...</translation>
    </message>
    <message>
        <source>&amp;Restart deal</source>
        <translation>&amp;Restart deal</translation>
    </message>
    <message>
        <source>&amp;Deal number…</source>
        <translation>&amp;Deal number…</translation>
    </message>
</context>
<context>
    <name>tryngo::OptionsDialog</name>
    <message>
        <source>Tryngo! options</source>
        <translation>Tryngo! options</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Color 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Color 2</translation>
    </message>
    <message>
        <source>Color 3</source>
        <translation>Color 3</translation>
    </message>
    <message>
        <source>Restore default colors</source>
        <translation>Restore default colors</translation>
    </message>
    <message>
        <source>Color sets</source>
        <translation>Color sets</translation>
    </message>
    <message>
        <source>&amp;Classic colors</source>
        <translation>&amp;Classic colors</translation>
    </message>
    <message>
        <source>Colors for color-&amp;blind players</source>
        <translation>Colors for color-&amp;blind players</translation>
    </message>
    <message>
        <source>&amp;Dark table</source>
        <translation>&amp;Dark table</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;High contrast</translation>
    </message>
    <message>
        <source>&amp;Follow the desktop</source>
        <translation>&amp;Follow the desktop</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Give message on (no) KWINK</source>
        <translation>Give message on (no) KWINK</translation>
    </message>
    <message>
        <source>Give sound on no KWINK</source>
        <translation>Give sound on no KWINK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Hints/Difficulty</source>
        <translation>Hints/Difficulty</translation>
    </message>
    <message>
        <source>Give hints (cheat)</source>
        <translation>Give hints (cheat)</translation>
    </message>
    <message>
        <source>Time between hints</source>
        <translation>Time between hints</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Easy game (use 1 color)</source>
        <translation>Easy game (use 1 color)</translation>
    </message>
    <message>
        <source>Language (save and restart required)</source>
        <translation>Language (save and restart required)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Dutch (Nederlands)</source>
        <translation>Dutch (Nederlands)</translation>
    </message>
</context>
<context>
    <name>tryngo::HelpWindow</name>
    <message>
        <source>Help about Tryngo!</source>
        <translation>Help about Tryngo!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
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
but the program will tell you that you can&apos;t if there is a kwink which you haven&apos;t seen.</translation>
    </message>
</context>
<context>
    <name>tryngo::FeaturesWindow</name>
    <message>
        <source>Keys and features</source>
        <translation>Keys and features</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>The menus show the keys of their items:</source>
        <translation>The menus show the keys of their items:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A menu item and its keys: "New game: Ctrl+N, F2".</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Playing with the keyboard</source>
        <translation>Playing with the keyboard</translation>
    </message>
    <message>
        <source>The arrow keys move a mark over the cards; Space or Enter selects or deselects the marked card, as a click does. Tab goes between the table and “Add cards”. Alt with the underlined letter of a menu or a button opens or presses it.</source>
        <translation>The arrow keys move a mark over the cards; Space or Enter selects or deselects the marked card, as a click does. Tab goes between the table and “Add cards”. Alt with the underlined letter of a menu or a button opens or presses it.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>“Game” → “Pause” (P or the Pause key) stops the clock and the hints and hides the cards; the same key, or a click on the table, goes on. With “Pause automatically” the game also pauses while another window of the program is open (the options, the help, the statistics) or while you work in another program, and goes on by itself when you come back. The boxes of the game itself, such as “KWINK!”, leave the cards in view, and the clock runs on under them.</source>
        <translation>“Game” → “Pause” (P or the Pause key) stops the clock and the hints and hides the cards; the same key, or a click on the table, goes on. With “Pause automatically” the game also pauses while another window of the program is open (the options, the help, the statistics) or while you work in another program, and goes on by itself when you come back. The boxes of the game itself, such as “KWINK!”, leave the cards in view, and the clock runs on under them.</translation>
    </message>
    <message>
        <source>Zoom and full screen</source>
        <translation>Zoom and full screen</translation>
    </message>
    <message>
        <source>“View” makes the table larger or smaller, step by step, as far as the screen can show it; “Actual size” goes back to the normal size. “Full screen” shows the largest table that fits the screen; Escape leaves it. The zoom is kept for the next start.</source>
        <translation>“View” makes the table larger or smaller, step by step, as far as the screen can show it; “Actual size” goes back to the normal size. “Full screen” shows the largest table that fits the screen; Escape leaves it. The zoom is kept for the next start.</translation>
    </message>
    <message>
        <source>Deal numbers</source>
        <translation>Deal numbers</translation>
    </message>
    <message>
        <source>Every deal has a number from 1 to 4294967295, and the same number gives the same cards on every computer. “Game” → “Deal number…” shows the number of the deal on the table and plays any other you type; “Restart deal” deals the same cards again from the first one. “Deal of the day” plays the deal of today's date, the same for every player that day.</source>
        <translation>Every deal has a number from 1 to 4294967295, and the same number gives the same cards on every computer. “Game” → “Deal number…” shows the number of the deal on the table and plays any other you type; “Restart deal” deals the same cards again from the first one. “Deal of the day” plays the deal of today's date, the same for every player that day.</translation>
    </message>
    <message>
        <source>When a game is finished, “Copy result” puts one line about it on the clipboard, such as “Tryngo! deal 4242: 3:12, no misses, no hints”. Pasted into “Deal number…”, the whole line plays the same cards, those of the easy game too, whatever your own option says.</source>
        <translation>When a game is finished, “Copy result” puts one line about it on the clipboard, such as “Tryngo! deal 4242: 3:12, no misses, no hints”. Pasted into “Deal number…”, the whole line plays the same cards, those of the easy game too, whatever your own option says.</translation>
    </message>
    <message>
        <source>Coming back to a game</source>
        <translation>Coming back to a game</translation>
    </message>
    <message>
        <source>The game in progress is kept on disk while you play, so that a crash or a power cut does not lose it. “Continue last game” puts it back on the table, paused: start the clock with P or a click on the table. The Game menu can also keep the game whenever you close the window, without asking, and continue it at the next start.</source>
        <translation>The game in progress is kept on disk while you play, so that a crash or a power cut does not lose it. “Continue last game” puts it back on the table, paused: start the clock with P or a click on the table. The Game menu can also keep the game whenever you close the window, without asking, and continue it at the next start.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>“Game” → “Statistics” shows, for the full and the easy game, the games played and finished and, over the games played without hints, the best and the average time, the fewest misses and the ten fastest games with their deal numbers. Under “Deal of the day” are the days in a row with a finished deal of the day, its best time and today's result.</source>
        <translation>“Game” → “Statistics” shows, for the full and the easy game, the games played and finished and, over the games played without hints, the best and the average time, the fewest misses and the ten fastest games with their deal numbers. Under “Deal of the day” are the days in a row with a finished deal of the day, its best time and today's result.</translation>
    </message>
    <message>
        <source>The charts under “Progress without hints” show the time of each finished game as a dot, the best time so far as a solid line and the average of the last ten games as a dashed line. Point at a dot, or reach the chart with Tab and move along it with the arrow keys, to see the game's date, time and deal.</source>
        <translation>The charts under “Progress without hints” show the time of each finished game as a dot, the best time so far as a solid line and the average of the last ten games as a dashed line. Point at a dot, or reach the chart with Tab and move along it with the arrow keys, to see the game's date, time and deal.</translation>
    </message>
</context>
<context>
    <name>tryngo::AboutBox</name>
    <message>
        <source>Information about Tryngo!</source>
        <translation>Information about Tryngo!</translation>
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
        <translation>© the Tryngo developers, GPLv3+</translation>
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
        <translation>Cards on the table</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>The game is paused and the cards are hidden. P, the Pause key or a click on the table resumes it.</source>
        <translation>The game is paused and the cards are hidden. P, the Pause key or a click on the table resumes it.</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A colour: on its own in the options, and in a card&apos;s name after its figures (&quot;two ovals, red, dotted&quot;). Where it agrees with the figures, list its forms separated by | in the order the figure phrases number them, the colour on its own first: &quot;vert|verte|verts|vertes&quot;. The same holds for every colour below.</extracomment>
        <translation>red</translation>
    </message>
    <message>
        <source>green</source>
        <translation>green</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>black</source>
        <translation>black</translation>
    </message>
    <message>
        <source>white</source>
        <translation>white</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>teal</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>lime</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>navy</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>maroon</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gray</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silver</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>aqua</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>color %1</source>
        <extracomment>A figure colour without a name, by its number, in a card&apos;s name; its forms as those of &quot;red&quot;.</extracomment>
        <translation>color %1</translation>
    </message>
    <message>
        <source>one rectangle</source>
        <extracomment>How many figures of which shape a card shows, first in its name (&quot;two ovals, red, dotted&quot;). Where the colour and filling words agree with the figures, write after a | the number of their form that follows this phrase: &quot;deux vagues|4&quot; takes &quot;vertes&quot; from &quot;vert|verte|verts|vertes&quot;. Without a | they take their first form.</extracomment>
        <translation>one rectangle</translation>
    </message>
    <message>
        <source>two rectangles</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>two rectangles</translation>
    </message>
    <message>
        <source>three rectangles</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>three rectangles</translation>
    </message>
    <message>
        <source>one oval</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>one oval</translation>
    </message>
    <message>
        <source>two ovals</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>two ovals</translation>
    </message>
    <message>
        <source>three ovals</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>three ovals</translation>
    </message>
    <message>
        <source>one wave</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>one wave</translation>
    </message>
    <message>
        <source>two waves</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>two waves</translation>
    </message>
    <message>
        <source>three waves</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>three waves</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>A card&apos;s filling in its name (&quot;two ovals, red, open&quot;): the word of the hint &quot;The filling of all figures is open&quot;. Where it agrees with the figures, list its forms separated by | in the order the figure phrases number them, the word on its own first.</extracomment>
        <translation>open</translation>
    </message>
    <message>
        <source>solid</source>
        <extracomment>As &quot;open&quot;.</extracomment>
        <translation>solid</translation>
    </message>
    <message>
        <source>dotted</source>
        <extracomment>As &quot;open&quot;.</extracomment>
        <translation>dotted</translation>
    </message>
    <message>
        <source>Finds</source>
        <translation>Finds</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Misses</translation>
    </message>
    <message>
        <source>Cards left</source>
        <translation>Cards left</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Playing time</source>
        <translation>Playing time</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A card&apos;s name: %1 its figures (&quot;two ovals&quot;), %2 their colour, %3 their filling.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <translation>Slot %1: %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, selected</translation>
    </message>
    <message>
        <source>Arrow keys move between the cards, Space selects or deselects one. When you see no KWINK, Tab leads to Add cards: Enter there deals three more.</source>
        <translation>Arrow keys move between the cards, Space selects or deselects one. When you see no KWINK, Tab leads to Add cards: Enter there deals three more.</translation>
    </message>
    <message>
        <source>New cards: %1</source>
        <translation>New cards: %1</translation>
    </message>
    <message>
        <source>Game over: %1, %2, playing time %3</source>
        <extracomment>The result of a game: %1 the KWINKs found (&quot;%n found&quot;), %2 the misses (&quot;%n missed&quot;), %3 the playing time.</extracomment>
        <translation>Game over: %1, %2, playing time %3</translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <extracomment>The KWINKs found, in the result of a game (&quot;Game over: %1, ...&quot;).</extracomment>
        <translation>
            <numerusform>one found</numerusform>
            <numerusform>%n found</numerusform>
        </translation>
    </message>
    <message>
        <source>none found</source>
        <extracomment>The result of a game with no KWINK found, in place of &quot;%n found&quot;.</extracomment>
        <translation>none found</translation>
    </message>
    <message numerus="yes">
        <source>%n missed</source>
        <extracomment>The misses, in the result of a game (&quot;Game over: %1, %2, ...&quot;).</extracomment>
        <translation>
            <numerusform>one missed</numerusform>
            <numerusform>%n missed</numerusform>
        </translation>
    </message>
    <message>
        <source>none missed</source>
        <extracomment>The result of a game without a miss, in place of &quot;%n missed&quot;.</extracomment>
        <translation>none missed</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>light yellow</translation>
    </message>
</context>
<context>
    <name>tryngo::StatisticsDialog</name>
    <message>
        <source>The games recorded in %1 are back in %2.</source>
        <translation>The games recorded in %1 are back in %2.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Full game</source>
        <translation>Full game</translation>
    </message>
    <message>
        <source>Easy game</source>
        <translation>Easy game</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Games played:</translation>
    </message>
    <message>
        <source>Games finished:</source>
        <translation>Games finished:</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>Best time:</translation>
    </message>
    <message>
        <source>Average time:</source>
        <translation>Average time:</translation>
    </message>
    <message>
        <source>Fewest misses:</source>
        <translation>Fewest misses:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Misses</translation>
    </message>
    <message>
        <source>Fastest games without hints:</source>
        <translation>Fastest games without hints:</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>Erase the records of all games</source>
        <translation>Erase the records of all games</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>The records file %1 could not be read. It is left as it is; new games are recorded in %2.</source>
        <translation>The records file %1 could not be read. It is left as it is; new games are recorded in %2.</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (new)</translation>
    </message>
    <message>
        <source>Do you want to erase the records of all games?</source>
        <translation>Do you want to erase the records of all games?</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Deal</translation>
    </message>
    <message>
        <source>Deal of the day:</source>
        <translation>Deal of the day:</translation>
    </message>
    <message>
        <source>Progress without hints:</source>
        <translation>Progress without hints:</translation>
    </message>
    <message>
        <source>Days in a row:</source>
        <translation>Days in a row:</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Today:</translation>
    </message>
</context>
<context>
    <name>GameRecorder</name>
    <message>
        <source>New best time: %1!</source>
        <translation>New best time: %1!</translation>
    </message>
</context>
<context>
    <name>GameKeeping</name>
    <message>
        <source>&amp;Continue last game</source>
        <translation>&amp;Continue last game</translation>
    </message>
    <message>
        <source>&amp;Keep the game on exit</source>
        <translation>&amp;Keep the game on exit</translation>
    </message>
    <message>
        <source>Your last game is waiting: %1 → %2</source>
        <extracomment>Told once at a start that finds a kept game: %1 is the Game menu, %2 its item &quot;Continue last game&quot;.</extracomment>
        <translation>Your last game is waiting: %1 → %2</translation>
    </message>
    <message>
        <source>Your last game is waiting to be continued. Do you want to abort it?</source>
        <translation>Your last game is waiting to be continued. Do you want to abort it?</translation>
    </message>
    <message>
        <source>Your game cannot be saved for now: the disk is full or cannot be written. Play on; it is saved again as soon as there is room.</source>
        <translation>Your game cannot be saved for now: the disk is full or cannot be written. Play on; it is saved again as soon as there is room.</translation>
    </message>
    <message>
        <source>Your game is saved again.</source>
        <translation>Your game is saved again.</translation>
    </message>
    <message>
        <source>There is no kept game to continue.</source>
        <translation>There is no kept game to continue.</translation>
    </message>
    <message>
        <source>The last game is being played in another copy of Tryngo.</source>
        <translation>The last game is being played in another copy of Tryngo.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>It is not a game kept by Tryngo.</source>
        <translation>It is not a game kept by Tryngo.</translation>
    </message>
    <message>
        <source>It was kept by an older or newer version of Tryngo.</source>
        <translation>It was kept by an older or newer version of Tryngo.</translation>
    </message>
    <message>
        <source>A line of it is missing or damaged.</source>
        <translation>A line of it is missing or damaged.</translation>
    </message>
    <message>
        <source>It holds a card that is not in the game&apos;s deck.</source>
        <translation>It holds a card that is not in the game&apos;s deck.</translation>
    </message>
    <message>
        <source>It holds a card twice.</source>
        <translation>It holds a card twice.</translation>
    </message>
    <message>
        <source>The cards in it do not match the number of KWINKs found.</source>
        <translation>The cards in it do not match the number of KWINKs found.</translation>
    </message>
    <message>
        <source>Its deck is not the deck of its deal.</source>
        <translation>Its deck is not the deck of its deal.</translation>
    </message>
    <message>
        <source>Its game had already ended.</source>
        <translation>Its game had already ended.</translation>
    </message>
    <message>
        <source>The kept game cannot be continued. %2
%1
It could not be renamed either and is left as it is.</source>
        <extracomment>%1 is the file, on a line of its own; %2 says what is wrong with it.</extracomment>
        <translation>The kept game cannot be continued. %2
%1
It could not be renamed either and is left as it is.</translation>
    </message>
    <message>
        <source>The kept game cannot be continued. %2
It was set aside as
%1
and Tryngo goes on without it.</source>
        <extracomment>%1 is the file&apos;s new name, on a line of its own; %2 says what is wrong with it.</extracomment>
        <translation>The kept game cannot be continued. %2
It was set aside as
%1
and Tryngo goes on without it.</translation>
    </message>
    <message>
        <source>Last game continued, paused. Kwinks: %1, no Kwink: %2, cards left: %3, playing time %4. Press P to play on.</source>
        <translation>Last game continued, paused. Kwinks: %1, no Kwink: %2, cards left: %3, playing time %4. Press P to play on.</translation>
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
        <translation>Card Game</translation>
    </message>
    <message>
        <source>Find three cards that agree or differ in every attribute</source>
        <extracomment>Menu entry&apos;s tooltip and the software centre&apos;s summary: one line, no full stop.</extracomment>
        <translation>Find three cards that agree or differ in every attribute</translation>
    </message>
    <message>
        <source>cards;KWINK;pattern;puzzle;</source>
        <extracomment>Search words of the menu entry, each followed by a semicolon; no blanks around them.</extracomment>
        <translation>cards;KWINK;pattern;puzzle;</translation>
    </message>
    <message>
        <source>cards</source>
        <extracomment>Software centre&apos;s search word, one of those of the menu entry.</extracomment>
        <translation>cards</translation>
    </message>
    <message>
        <source>KWINK</source>
        <extracomment>Software centre&apos;s search word, one of those of the menu entry.</extracomment>
        <translation>KWINK</translation>
    </message>
    <message>
        <source>pattern</source>
        <extracomment>Software centre&apos;s search word, one of those of the menu entry.</extracomment>
        <translation>pattern</translation>
    </message>
    <message>
        <source>puzzle</source>
        <extracomment>Software centre&apos;s search word, one of those of the menu entry.</extracomment>
        <translation>puzzle</translation>
    </message>
    <message>
        <source>Tryngo is a card game for one player. Twelve cards lie face up on the table. Every card has four attributes: its colour, the number of figures, their filling and their shape.</source>
        <extracomment>Software centre&apos;s description.</extracomment>
        <translation>Tryngo is a card game for one player. Twelve cards lie face up on the table. Every card has four attributes: its colour, the number of figures, their filling and their shape.</translation>
    </message>
    <message>
        <source>Three cards form a KWINK when each attribute is the same on all three cards or different on all three. Find as many KWINKs as you can until the deck is empty.</source>
        <extracomment>Software centre&apos;s description.</extracomment>
        <translation>Three cards form a KWINK when each attribute is the same on all three cards or different on all three. Find as many KWINKs as you can until the deck is empty.</translation>
    </message>
    <message>
        <source>A full deck of 81 cards, or a simple game of 27 cards in one colour</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>A full deck of 81 cards, or a simple game of 27 cards in one colour</translation>
    </message>
    <message>
        <source>Hints about a KWINK on the table, at a speed you choose</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Hints about a KWINK on the table, at a speed you choose</translation>
    </message>
    <message>
        <source>Colours of your own choice</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Colours of your own choice</translation>
    </message>
    <message>
        <source>Continue a saved game where you left it</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Continue a saved game where you left it</translation>
    </message>
    <message>
        <source>A dark table and a high-contrast colour set, chosen by hand or following your desktop</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>A dark table and a high-contrast colour set, chosen by hand or following your desktop</translation>
    </message>
    <message>
        <source>A chart of your progress in the games you played without hints</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>A chart of your progress in the games you played without hints</translation>
    </message>
    <message>
        <source>The deal of the day, the same for every player, and your result to copy and share</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>The deal of the day, the same for every player, and your result to copy and share</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <extracomment>Software centre&apos;s description, an item of a list; %1 becomes the languages&apos; own names.</extracomment>
        <translation>Languages: %1</translation>
    </message>
    <message>
        <source>Play with the keyboard or the mouse, or by ear: a screen reader such as Orca reads every card, the status bar and each message</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Play with the keyboard or the mouse, or by ear: a screen reader such as Orca reads every card, the status bar and each message</translation>
    </message>
    <message>
        <source>A colour set for colour-blind players that stays clear in every kind of colour blindness</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>A colour set for colour-blind players that stays clear in every kind of colour blindness</translation>
    </message>
    <message>
        <source>Records of every game, with statistics: the best and average times, the fewest misses and the ten fastest games</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Records of every game, with statistics: the best and average times, the fewest misses and the ten fastest games</translation>
    </message>
    <message>
        <source>Pause at any moment: the clock stops and the cards are hidden</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Pause at any moment: the clock stops and the cards are hidden</translation>
    </message>
    <message>
        <source>Zoom the table up to 400 % or play in full screen; the cards are drawn sharp at every size</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Zoom the table up to 400 % or play in full screen; the cards are drawn sharp at every size</translation>
    </message>
    <message>
        <source>Every deal has a number: replay it, restart it or share it with a friend</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Every deal has a number: replay it, restart it or share it with a friend</translation>
    </message>
    <message>
        <source>The table during a game, with two cards selected</source>
        <extracomment>Software centre&apos;s caption of a screenshot.</extracomment>
        <translation>The table during a game, with two cards selected</translation>
    </message>
    <message>
        <source>The table in full screen, its cards drawn at the size of the screen</source>
        <extracomment>Software centre&apos;s caption of a screenshot.</extracomment>
        <translation>The table in full screen, its cards drawn at the size of the screen</translation>
    </message>
    <message>
        <source>The statistics: best times and the fastest games, each with its deal number</source>
        <extracomment>Software centre&apos;s caption of a screenshot.</extracomment>
        <translation>The statistics: best times and the fastest games, each with its deal number</translation>
    </message>
    <message>
        <source>The options in German, with the colours for colour-blind players</source>
        <extracomment>Software centre&apos;s caption of a screenshot.</extracomment>
        <translation>The options in German, with the colours for colour-blind players</translation>
    </message>
    <message>
        <source>Continue a game: the game in progress can be saved when Tryngo closes and continued at the next start</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Continue a game: the game in progress can be saved when Tryngo closes and continued at the next start</translation>
    </message>
    <message>
        <source>Dark desktops and high contrast: a dark table, a high-contrast colour set, or the colours your desktop asks for</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Dark desktops and high contrast: a dark table, a high-contrast colour set, or the colours your desktop asks for</translation>
    </message>
    <message>
        <source>A progress chart in the statistics: the time of each game without hints, the best so far and the average of the last ten</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>A progress chart in the statistics: the time of each game without hints, the best so far and the average of the last ten</translation>
    </message>
    <message>
        <source>The deal of the day: the same deal for every player, with the days played in a row</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>The deal of the day: the same deal for every player, with the days played in a row</translation>
    </message>
    <message>
        <source>Copy result: the result of a finished game as a line of text to share</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Copy result: the result of a finished game as a line of text to share</translation>
    </message>
    <message>
        <source>A deal no longer gets stuck: when fifteen cards hold no KWINK, the table grows a column</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>A deal no longer gets stuck: when fifteen cards hold no KWINK, the table grows a column</translation>
    </message>
    <message>
        <source>Tryngo asks before a saved game is lost, and tells you when a full disk stops a save</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Tryngo asks before a saved game is lost, and tells you when a full disk stops a save</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game, Ctrl+Q quits and F1 opens the help, which has a new page on keys and features</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Ctrl+N starts a new game, Ctrl+Q quits and F1 opens the help, which has a new page on keys and features</translation>
    </message>
    <message>
        <source>The Debian package, with a manual page</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>The Debian package, with a manual page</translation>
    </message>
    <message>
        <source>The first release: the card game for one player, with a full deck or a simple one, hints and colours of your own choice</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>The first release: the card game for one player, with a full deck or a simple one, hints and colours of your own choice</translation>
    </message>
    <message>
        <source>Keyboard and screen-reader play, a colour set for colour-blind players, records and statistics, pause, zoom and full screen, and deal numbers to share</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Keyboard and screen-reader play, a colour set for colour-blind players, records and statistics, pause, zoom and full screen, and deal numbers to share</translation>
    </message>
    <message>
        <source>In English, Dutch, German and French</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>In English, Dutch, German and French</translation>
    </message>
</context>
<context>
    <name>MessageCatalogue</name>
    <message numerus="yes">
        <source>65296</source>
        <extracomment>All cards have %s figures (%s: the amount of figures, 1 to 3; a form for each count the language tells apart)</extracomment>
        <translation>
            <numerusform>All cards have %s figure</numerusform>
            <numerusform>All cards have %s figures</numerusform>
        </translation>
    </message>
    <message>
        <source>65297</source>
        <extracomment>All cards contain a rectangle</extracomment>
        <translation>All cards contain a rectangle</translation>
    </message>
    <message>
        <source>65298</source>
        <extracomment>All cards contain an oval</extracomment>
        <translation>All cards contain an oval</translation>
    </message>
    <message>
        <source>65299</source>
        <extracomment>All cards contain a waveshape</extracomment>
        <translation>All cards contain a waveshape</translation>
    </message>
    <message>
        <source>65300</source>
        <extracomment>The color of all figures is number</extracomment>
        <translation>The color of all figures is number</translation>
    </message>
    <message>
        <source>65301</source>
        <extracomment>Everything about the cards is different...</extracomment>
        <translation>Everything about the cards is different...</translation>
    </message>
    <message>
        <source>65302</source>
        <extracomment>All cards have the same color</extracomment>
        <translation>All cards have the same color</translation>
    </message>
    <message>
        <source>65303</source>
        <extracomment>Each card has a different color</extracomment>
        <translation>Each card has a different color</translation>
    </message>
    <message>
        <source>65304</source>
        <extracomment>All figures have the same filling</extracomment>
        <translation>All figures have the same filling</translation>
    </message>
    <message>
        <source>65305</source>
        <extracomment>Each figure has a different filling</extracomment>
        <translation>Each figure has a different filling</translation>
    </message>
    <message>
        <source>65306</source>
        <extracomment>All cards have the same amount of figures</extracomment>
        <translation>All cards have the same amount of figures</translation>
    </message>
    <message>
        <source>65307</source>
        <extracomment>The cards have different amounts of figures</extracomment>
        <translation>The cards have different amounts of figures</translation>
    </message>
    <message>
        <source>65308</source>
        <extracomment>All figures have the same shape</extracomment>
        <translation>All figures have the same shape</translation>
    </message>
    <message>
        <source>65309</source>
        <extracomment>Each card has different shapes</extracomment>
        <translation>Each card has different shapes</translation>
    </message>
    <message>
        <source>65310</source>
        <extracomment>Maybe there's no KWINK on the table?</extracomment>
        <translation>Maybe there's no KWINK on the table?</translation>
    </message>
    <message>
        <source>65313</source>
        <extracomment>Changes will be made after a restart of the program (save them now)...</extracomment>
        <translation>Changes will be made after a restart of the program (save them now)...</translation>
    </message>
    <message>
        <source>65314</source>
        <extracomment>Language is being changed, reopen options to save settings, then restart Tryngo!</extracomment>
        <translation>Language is being changed, reopen options to save settings, then restart Tryngo!</translation>
    </message>
    <message>
        <source>65315</source>
        <extracomment>English</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <source>65316</source>
        <extracomment>Playing time: </extracomment>
        <translation>Playing time: </translation>
    </message>
    <message>
        <source>65317</source>
        <extracomment>No Kwink: </extracomment>
        <translation>No Kwink: </translation>
    </message>
    <message>
        <source>65318</source>
        <extracomment>Cards left: </extracomment>
        <translation>Cards left: </translation>
    </message>
    <message>
        <source>65319</source>
        <extracomment>Saved file: </extracomment>
        <translation>Saved file: </translation>
    </message>
    <message>
        <source>65320</source>
        <extracomment>Do you want to abort the current game?</extracomment>
        <translation>Do you want to abort the current game?</translation>
    </message>
    <message>
        <source>65321</source>
        <extracomment>There's a KWINK on the table, you cannot add cards!</extracomment>
        <translation>There's a KWINK on the table, you cannot add cards!</translation>
    </message>
    <message>
        <source>65322</source>
        <extracomment>This is NOT a KWINK!</extracomment>
        <translation>This is NOT a KWINK!</translation>
    </message>
    <message>
        <source>65323</source>
        <extracomment>There's no KWINK left, deal again?</extracomment>
        <translation>There's no KWINK left, deal again?</translation>
    </message>
    <message>
        <source>65324</source>
        <extracomment>The filling of all figures is</extracomment>
        <translation>The filling of all figures is</translation>
    </message>
    <message>
        <source>65325</source>
        <extracomment>open</extracomment>
        <translation>open</translation>
    </message>
    <message>
        <source>65326</source>
        <extracomment>solid</extracomment>
        <translation>solid</translation>
    </message>
    <message>
        <source>65327</source>
        <extracomment>dotted</extracomment>
        <translation>dotted</translation>
    </message>
    <message>
        <source>65331</source>
        <extracomment>Unable to write to %s</extracomment>
        <translation>Unable to write to %s</translation>
    </message>
    <message>
        <source>65361</source>
        <extracomment>Confirm</extracomment>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>65362</source>
        <extracomment>&amp;Yes</extracomment>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>65363</source>
        <extracomment>&amp;No</extracomment>
        <translation>&amp;No</translation>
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
        <translation>Deal number</translation>
    </message>
    <message>
        <source>This game is deal %1.</source>
        <translation>This game is deal %1.</translation>
    </message>
    <message>
        <source>&amp;Play deal number (1 to 4294967295):</source>
        <translation>&amp;Play deal number (1 to 4294967295):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Type a deal number from 1 to 4294967295.</source>
        <translation>Type a deal number from 1 to 4294967295.</translation>
    </message>
    <message>
        <source>"%1" is not a deal number. A deal number is a whole number from 1 to 4294967295.</source>
        <translation>"%1" is not a deal number. A deal number is a whole number from 1 to 4294967295.</translation>
    </message>
    <message>
        <source>There is no deal %1. Deal numbers go from 1 to 4294967295.</source>
        <translation>There is no deal %1. Deal numbers go from 1 to 4294967295.</translation>
    </message>
</context>
<context>
    <name>ProgressTexts</name>
    <message>
        <source>No chart yet: it needs two finished games without hints.</source>
        <translation>No chart yet: it needs two finished games without hints.</translation>
    </message>
    <message numerus="yes">
        <source>The last %n game(s): average %1.</source>
        <translation>
            <numerusform>The last game: average %1.</numerusform>
            <numerusform>The last %n games: average %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 faster than the %n game(s) before.</source>
        <translation>
            <numerusform>%1 faster than the game before.</numerusform>
            <numerusform>%1 faster than the %n games before.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 slower than the %n game(s) before.</source>
        <translation>
            <numerusform>%1 slower than the game before.</numerusform>
            <numerusform>%1 slower than the %n games before.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>As fast as the %n game(s) before.</source>
        <translation>
            <numerusform>As fast as the game before.</numerusform>
            <numerusform>As fast as the %n games before.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %1 on %2.</source>
        <translation>Best: %1 on %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, deal %3</source>
        <translation>%1, %2, deal %3</translation>
    </message>
</context>
<context>
    <name>DailyTexts</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>one day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Days in a row of the deal of the day, when there are none.</extracomment>
        <translation>none</translation>
    </message>
    <message>
        <source>%1, with hints</source>
        <translation>%1, with hints</translation>
    </message>
    <message>
        <source>not finished yet</source>
        <translation>not finished yet</translation>
    </message>
    <message>
        <source>not played yet</source>
        <translation>not played yet</translation>
    </message>
    <message numerus="yes">
        <source>%n miss(es)</source>
        <translation>
            <numerusform>one miss</numerusform>
            <numerusform>%n misses</numerusform>
        </translation>
    </message>
    <message>
        <source>no misses</source>
        <extracomment>A result without a miss, in place of &quot;%n miss(es)&quot;.</extracomment>
        <translation>no misses</translation>
    </message>
    <message>
        <source>with hints</source>
        <translation>with hints</translation>
    </message>
    <message>
        <source>no hints</source>
        <translation>no hints</translation>
    </message>
    <message>
        <source>Tryngo! easy deal %1: %2, %3, %4</source>
        <translation>Tryngo! easy deal %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Tryngo! deal %1: %2, %3, %4</source>
        <translation>Tryngo! deal %1: %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>tryngo::ProgressChart</name>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Games in the order played</source>
        <translation>Games in the order played</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Best so far</source>
        <translation>Best so far</translation>
    </message>
    <message numerus="yes">
        <source>Average of the last %n game(s)</source>
        <translation>
            <numerusform>Average of the last game</numerusform>
            <numerusform>Average of the last %n games</numerusform>
        </translation>
    </message>
    <message>
        <source>Off the scale</source>
        <translation>Off the scale</translation>
    </message>
</context>
<context>
    <name>ResultSharing</name>
    <message>
        <source>Copy re&amp;sult</source>
        <translation>Copy re&amp;sult</translation>
    </message>
    <message>
        <source>Result copied</source>
        <translation>Result copied</translation>
    </message>
    <message>
        <source>Deal of the da&amp;y</source>
        <translation>Deal of the da&amp;y</translation>
    </message>
    <message>
        <source>Play the deal of today&apos;s date, the same for every player</source>
        <translation>Play the deal of today&apos;s date, the same for every player</translation>
    </message>
</context>
</TS>
