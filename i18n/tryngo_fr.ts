<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>tryngo::MainWindow</name>
    <message>
        <source>The settings file %1 is larger than 1 MiB and is not read. It is left as it is; the game starts with the default settings.</source>
        <translation>Le fichier de réglages %1 dépasse 1 Mio et n’est pas lu. Il reste tel quel ; le jeu démarre avec les réglages par défaut.</translation>
    </message>
    <message>
        <source>Tryngo!</source>
        <translation>Tryngo!</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affi&amp;chage</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Agrandir</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause &amp;automatically</source>
        <translation>Pause a&amp;utomatique</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Keys and features</source>
        <translation>&amp;Touches et fonctions</translation>
    </message>
    <message>
        <source>&amp;Add cards</source>
        <translation>Ajou&amp;ter</translation>
    </message>
    <message>
        <source>If there's no KWINK on the table, you can add 3 cards...</source>
        <translation>S’il n’y a pas de KWINK sur la table, vous pouvez ajouter 3 cartes…</translation>
    </message>
    <message>
        <source>&amp;Restart deal</source>
        <translation>Rejouer les mêmes &amp;cartes</translation>
    </message>
    <message>
        <source>&amp;Deal number…</source>
        <translation>Numéro de &amp;donne…</translation>
    </message>
</context>
<context>
    <name>tryngo::OptionsDialog</name>
    <message>
        <source>Tryngo! options</source>
        <translation>Options de Tryngo!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Couleur 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Couleur 2</translation>
    </message>
    <message>
        <source>Color 3</source>
        <translation>Couleur 3</translation>
    </message>
    <message>
        <source>Restore default colors</source>
        <translation>Couleurs par défaut</translation>
    </message>
    <message>
        <source>Color sets</source>
        <translation>Jeux de couleurs</translation>
    </message>
    <message>
        <source>&amp;Classic colors</source>
        <translation>Couleurs &amp;classiques</translation>
    </message>
    <message>
        <source>Colors for color-&amp;blind players</source>
        <translation>Couleurs pour &amp;daltoniens</translation>
    </message>
    <message>
        <source>&amp;Dark table</source>
        <translation>&amp;Table sombre</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>Contraste é&amp;levé</translation>
    </message>
    <message>
        <source>&amp;Follow the desktop</source>
        <translation>Comme le &amp;bureau</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Give message on (no) KWINK</source>
        <translation>Message si KWINK ou erreur</translation>
    </message>
    <message>
        <source>Give sound on no KWINK</source>
        <translation>Son en cas d’erreur</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Hints/Difficulty</source>
        <translation>Indices/Difficulté</translation>
    </message>
    <message>
        <source>Give hints (cheat)</source>
        <translation>Donner des indices (triche)</translation>
    </message>
    <message>
        <source>Time between hints</source>
        <translation>Délai entre les indices</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Court</translation>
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
        <translation>Partie facile (1 couleur)</translation>
    </message>
    <message>
        <source>Language (save and restart required)</source>
        <translation>Langue (enregistrer et redémarrer)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais (English)</translation>
    </message>
    <message>
        <source>Dutch (Nederlands)</source>
        <translation>Néerlandais (Nederlands)</translation>
    </message>
</context>
<context>
    <name>tryngo::HelpWindow</name>
    <message>
        <source>Help about Tryngo!</source>
        <translation>Aide de Tryngo!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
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

&lt;b&gt;Le jeu :&lt;/b&gt;
Kwink est un jeu où 12 cartes (sur un total de 81) sont posées sur la table.
Chaque carte porte 1 à 3 figures qui ont une forme, une couleur et un remplissage. Le nombre,
la forme, la couleur et le remplissage sont les « caractéristiques » d’une carte.

Le but est de trouver le plus vite possible 3 cartes dont chaque caractéristique est
soit identique sur toutes, soit différente sur chacune. Par exemple, des cartes portant
chacune 1 rectangle rouge, chaque rectangle avec un remplissage différent. Dans ce cas,
les caractéristiques « couleur », « forme » et « nombre » sont identiques, et la
caractéristique « remplissage » est différente sur chaque carte.

&lt;b&gt;Comment jouer :&lt;/b&gt;
Une nouvelle partie commence par « Partie » -&gt; « Nouvelle partie ». Pour modifier les
réglages du programme, allez dans « Options » et choisissez les options voulues.

Cliquez sur une carte avec le bouton gauche de la souris pour la sélectionner. Après
la 3e carte, l’ordinateur vérifie si les 3 cartes forment bien un kwink ou non.
Un double-clic ne sélectionne pas la carte.
Cliquer sur une carte déjà sélectionnée la désélectionne.

Si vous pensez qu’il n’y a pas de kwink sur la table, cliquez sur « Ajouter ».
S’il reste un kwink que vous n’avez pas vu, le programme vous le dira.</translation>
    </message>
</context>
<context>
    <name>tryngo::FeaturesWindow</name>
    <message>
        <source>Keys and features</source>
        <translation>Touches et fonctions</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>The menus show the keys of their items:</source>
        <translation>Les menus indiquent les touches de leurs commandes :</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A menu item and its keys: "New game: Ctrl+N, F2".</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Playing with the keyboard</source>
        <translation>Jouer au clavier</translation>
    </message>
    <message>
        <source>The arrow keys move a mark over the cards; Space or Enter selects or deselects the marked card, as a click does. Tab goes between the table and “Add cards”. Alt with the underlined letter of a menu or a button opens or presses it.</source>
        <translation>Les flèches déplacent une marque sur les cartes ; Espace ou Entrée sélectionne ou désélectionne la carte marquée, comme un clic. Tab passe de la table à « Ajouter » et inversement. Alt avec la lettre soulignée d’un menu ou d’un bouton ouvre ce menu ou actionne ce bouton.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>“Game” → “Pause” (P or the Pause key) stops the clock and the hints and hides the cards; the same key, or a click on the table, goes on. With “Pause automatically” the game also pauses while another window of the program is open (the options, the help, the statistics) or while you work in another program, and goes on by itself when you come back. The boxes of the game itself, such as “KWINK!”, leave the cards in view, and the clock runs on under them.</source>
        <translation>« Partie » → « Pause » (P ou la touche Pause) arrête l’horloge et les indices et cache les cartes ; la même touche, ou un clic sur la table, reprend la partie. Avec « Pause automatique », la partie se met aussi en pause tant qu’une autre fenêtre du programme est ouverte (les options, l’aide, les statistiques) ou que vous travaillez dans un autre programme, et repart d’elle-même à votre retour. Les messages du jeu lui-même, comme « KWINK ! », laissent les cartes visibles, et l’horloge continue de tourner pendant ce temps.</translation>
    </message>
    <message>
        <source>Zoom and full screen</source>
        <translation>Zoom et plein écran</translation>
    </message>
    <message>
        <source>“View” makes the table larger or smaller, step by step, as far as the screen can show it; “Actual size” goes back to the normal size. “Full screen” shows the largest table that fits the screen; Escape leaves it. The zoom is kept for the next start.</source>
        <translation>« Affichage » agrandit ou réduit la table par paliers, autant que l’écran peut l’afficher ; « Taille réelle » revient à la taille normale. « Plein écran » montre la plus grande table qui tient à l’écran ; Échap en sort. Le zoom est conservé pour le prochain lancement.</translation>
    </message>
    <message>
        <source>Deal numbers</source>
        <translation>Numéros de donne</translation>
    </message>
    <message>
        <source>Every deal has a number from 1 to 4294967295, and the same number gives the same cards on every computer. “Game” → “Deal number…” shows the number of the deal on the table and plays any other you type; “Restart deal” deals the same cards again from the first one. “Deal of the day” plays the deal of today's date, the same for every player that day.</source>
        <translation>Chaque donne a un numéro de 1 à 4294967295, et le même numéro donne les mêmes cartes sur tous les ordinateurs. « Partie » → « Numéro de donne… » affiche le numéro de la donne sur la table et joue toute autre donne dont vous tapez le numéro ; « Rejouer les mêmes cartes » redistribue les mêmes cartes depuis la première. « Donne du jour » joue la donne de la date du jour, la même pour tous les joueurs ce jour-là.</translation>
    </message>
    <message>
        <source>When a game is finished, “Copy result” puts one line about it on the clipboard, such as “Tryngo! deal 4242: 3:12, no misses, no hints”. Pasted into “Deal number…”, the whole line plays the same cards, those of the easy game too, whatever your own option says.</source>
        <translation>Une fois une partie terminée, « Copier le résultat » place dans le presse-papiers une ligne qui la résume. Collée dans « Numéro de donne… », la ligne entière rejoue les mêmes cartes, y compris celles d’une partie facile, quelle que soit votre propre option.</translation>
    </message>
    <message>
        <source>Coming back to a game</source>
        <translation>Reprendre une partie</translation>
    </message>
    <message>
        <source>The game in progress is kept on disk while you play, so that a crash or a power cut does not lose it. “Continue last game” puts it back on the table, paused: start the clock with P or a click on the table. The Game menu can also keep the game whenever you close the window, without asking, and continue it at the next start.</source>
        <translation>La partie en cours est sauvegardée au fil du jeu, si bien qu’un plantage ou une coupure de courant ne la fait pas perdre. « Reprendre la dernière partie » la remet sur la table, en pause : lancez l’horloge avec P ou un clic sur la table. Le menu « Partie » permet aussi de sauvegarder la partie à la fermeture de la fenêtre sans rien demander, pour la reprendre au lancement suivant.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>“Game” → “Statistics” shows, for the full and the easy game, the games played and finished and, over the games played without hints, the best and the average time, the fewest misses and the ten fastest games with their deal numbers. Under “Deal of the day” are the days in a row with a finished deal of the day, its best time and today's result.</source>
        <translation>« Partie » → « Statistiques » affiche, pour la partie normale et la partie facile, les parties jouées et terminées et, parmi les parties jouées sans indices, le meilleur temps, le temps moyen, le moins d’erreurs et les dix parties les plus rapides avec leur numéro de donne. Sous « Donne du jour » figurent les jours d’affilée avec une donne du jour terminée, son meilleur temps et le résultat du jour.</translation>
    </message>
    <message>
        <source>The charts under “Progress without hints” show the time of each finished game as a dot, the best time so far as a solid line and the average of the last ten games as a dashed line. Point at a dot, or reach the chart with Tab and move along it with the arrow keys, to see the game's date, time and deal.</source>
        <translation>Les graphiques sous « Progression sans indices » montrent le temps de chaque partie terminée par un point, le meilleur temps jusque-là par une ligne continue et la moyenne des dix dernières parties par une ligne en tirets. Survolez un point, ou atteignez le graphique avec Tab et parcourez-le avec les flèches, pour voir la date, le temps et la donne de la partie.</translation>
    </message>
</context>
<context>
    <name>tryngo::AboutBox</name>
    <message>
        <source>Information about Tryngo!</source>
        <translation>À propos de Tryngo!</translation>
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
        <translation>© l’équipe Tryngo, GPLv3+</translation>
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
        <translation>Cartes sur la table</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>The game is paused and the cards are hidden. P, the Pause key or a click on the table resumes it.</source>
        <translation>La partie est en pause et les cartes sont cachées. P, la touche Pause ou un clic sur la table la reprend.</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A colour: on its own in the options, and in a card&apos;s name after its figures (&quot;two ovals, red, dotted&quot;). Where it agrees with the figures, list its forms separated by | in the order the figure phrases number them, the colour on its own first: &quot;vert|verte|verts|vertes&quot;. The same holds for every colour below.</extracomment>
        <translation>rouge|rouge|rouges|rouges</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert|verte|verts|vertes</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet|violette|violets|violettes</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir|noire|noirs|noires</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc|blanche|blancs|blanches</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune|jaune|jaunes|jaunes</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu|bleue|bleus|bleues</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>vert citron</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>vert olive</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris|grise|gris|grises</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>gris argent</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>color %1</source>
        <extracomment>A figure colour without a name, by its number, in a card&apos;s name; its forms as those of &quot;red&quot;.</extracomment>
        <translation>couleur %1</translation>
    </message>
    <message>
        <source>one rectangle</source>
        <extracomment>How many figures of which shape a card shows, first in its name (&quot;two ovals, red, dotted&quot;). Where the colour and filling words agree with the figures, write after a | the number of their form that follows this phrase: &quot;deux vagues|4&quot; takes &quot;vertes&quot; from &quot;vert|verte|verts|vertes&quot;. Without a | they take their first form.</extracomment>
        <translation>un rectangle</translation>
    </message>
    <message>
        <source>two rectangles</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>deux rectangles|3</translation>
    </message>
    <message>
        <source>three rectangles</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>trois rectangles|3</translation>
    </message>
    <message>
        <source>one oval</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>un ovale</translation>
    </message>
    <message>
        <source>two ovals</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>deux ovales|3</translation>
    </message>
    <message>
        <source>three ovals</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>trois ovales|3</translation>
    </message>
    <message>
        <source>one wave</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>une vague|2</translation>
    </message>
    <message>
        <source>two waves</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>deux vagues|4</translation>
    </message>
    <message>
        <source>three waves</source>
        <extracomment>As &quot;one rectangle&quot;.</extracomment>
        <translation>trois vagues|4</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>A card&apos;s filling in its name (&quot;two ovals, red, open&quot;): the word of the hint &quot;The filling of all figures is open&quot;. Where it agrees with the figures, list its forms separated by | in the order the figure phrases number them, the word on its own first.</extracomment>
        <translation>vide|vide|vides|vides</translation>
    </message>
    <message>
        <source>solid</source>
        <extracomment>As &quot;open&quot;.</extracomment>
        <translation>plein|pleine|pleins|pleines</translation>
    </message>
    <message>
        <source>dotted</source>
        <extracomment>As &quot;open&quot;.</extracomment>
        <translation>pointillé|pointillée|pointillés|pointillées</translation>
    </message>
    <message>
        <source>Finds</source>
        <translation>Trouvés</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Cards left</source>
        <translation>Pioche</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Playing time</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A card&apos;s name: %1 its figures (&quot;two ovals&quot;), %2 their colour, %3 their filling.</extracomment>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <translation>Case %1 : %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, sélectionnée</translation>
    </message>
    <message>
        <source>Arrow keys move between the cards, Space selects or deselects one. When you see no KWINK, Tab leads to Add cards: Enter there deals three more.</source>
        <translation>Les touches fléchées font passer d’une carte à l’autre, Espace sélectionne ou désélectionne une carte. Si vous ne voyez aucun KWINK, Tab mène au bouton Ajouter, où Entrée ajoute trois cartes.</translation>
    </message>
    <message>
        <source>New cards: %1</source>
        <translation>Nouvelles cartes : %1</translation>
    </message>
    <message>
        <source>Game over: %1, %2, playing time %3</source>
        <extracomment>The result of a game: %1 the KWINKs found (&quot;%n found&quot;), %2 the misses (&quot;%n missed&quot;), %3 the playing time.</extracomment>
        <translation>Partie terminée : %1, %2, temps de jeu %3</translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <extracomment>The KWINKs found, in the result of a game (&quot;Game over: %1, ...&quot;).</extracomment>
        <translation>
            <numerusform>un KWINK trouvé</numerusform>
            <numerusform>%n KWINKs trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>none found</source>
        <extracomment>The result of a game with no KWINK found, in place of &quot;%n found&quot;.</extracomment>
        <translation>aucun KWINK trouvé</translation>
    </message>
    <message numerus="yes">
        <source>%n missed</source>
        <extracomment>The misses, in the result of a game (&quot;Game over: %1, %2, ...&quot;).</extracomment>
        <translation>
            <numerusform>une erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message>
        <source>none missed</source>
        <extracomment>The result of a game without a miss, in place of &quot;%n missed&quot;.</extracomment>
        <translation>aucune erreur</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>jaune clair</translation>
    </message>
</context>
<context>
    <name>tryngo::StatisticsDialog</name>
    <message>
        <source>The games recorded in %1 are back in %2.</source>
        <translation>Les parties enregistrées dans %1 se trouvent de nouveau dans %2.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Full game</source>
        <translation>Partie normale</translation>
    </message>
    <message>
        <source>Easy game</source>
        <translation>Partie facile</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Parties jouées :</translation>
    </message>
    <message>
        <source>Games finished:</source>
        <translation>Parties terminées :</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>Meilleur temps :</translation>
    </message>
    <message>
        <source>Average time:</source>
        <translation>Temps moyen :</translation>
    </message>
    <message>
        <source>Fewest misses:</source>
        <translation>Le moins d’erreurs :</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Fastest games without hints:</source>
        <translation>Parties les plus rapides sans indices :</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Erase the records of all games</source>
        <translation>Effacer l’historique de toutes les parties</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>none</source>
        <translation>–</translation>
    </message>
    <message>
        <source>The records file %1 could not be read. It is left as it is; new games are recorded in %2.</source>
        <translation>Le fichier d’historique %1 n’a pas pu être lu. Il reste tel quel ; les nouvelles parties sont enregistrées dans %2.</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (nouvelle)</translation>
    </message>
    <message>
        <source>Do you want to erase the records of all games?</source>
        <translation>Voulez-vous effacer l’historique de toutes les parties ?</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Donne</translation>
    </message>
    <message>
        <source>Deal of the day:</source>
        <translation>Donne du jour :</translation>
    </message>
    <message>
        <source>Progress without hints:</source>
        <translation>Progression sans indices :</translation>
    </message>
    <message>
        <source>Days in a row:</source>
        <translation>Jours d’affilée :</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Aujourd’hui :</translation>
    </message>
</context>
<context>
    <name>GameRecorder</name>
    <message>
        <source>New best time: %1!</source>
        <translation>Nouveau meilleur temps : %1 !</translation>
    </message>
</context>
<context>
    <name>GameKeeping</name>
    <message>
        <source>&amp;Continue last game</source>
        <translation>&amp;Reprendre la dernière partie</translation>
    </message>
    <message>
        <source>&amp;Keep the game on exit</source>
        <translation>Sauve&amp;garder la partie en quittant</translation>
    </message>
    <message>
        <source>Your last game is waiting: %1 → %2</source>
        <extracomment>Told once at a start that finds a kept game: %1 is the Game menu, %2 its item &quot;Continue last game&quot;.</extracomment>
        <translation>Votre dernière partie vous attend : %1 → %2</translation>
    </message>
    <message>
        <source>Your last game is waiting to be continued. Do you want to abort it?</source>
        <translation>Votre dernière partie attend d’être reprise. Voulez-vous l’abandonner ?</translation>
    </message>
    <message>
        <source>Your game cannot be saved for now: the disk is full or cannot be written. Play on; it is saved again as soon as there is room.</source>
        <translation>Votre partie ne peut pas être sauvegardée pour l’instant : le disque est plein ou protégé en écriture. Continuez à jouer ; elle sera de nouveau sauvegardée dès qu’il y aura de la place.</translation>
    </message>
    <message>
        <source>Your game is saved again.</source>
        <translation>Votre partie est de nouveau sauvegardée.</translation>
    </message>
    <message>
        <source>There is no kept game to continue.</source>
        <translation>Il n’y a pas de partie sauvegardée à reprendre.</translation>
    </message>
    <message>
        <source>The last game is being played in another copy of Tryngo.</source>
        <translation>La dernière partie est en cours dans une autre fenêtre de Tryngo.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>It is not a game kept by Tryngo.</source>
        <translation>Ce n’est pas une partie sauvegardée par Tryngo.</translation>
    </message>
    <message>
        <source>It was kept by an older or newer version of Tryngo.</source>
        <translation>Elle a été sauvegardée par une version plus ancienne ou plus récente de Tryngo.</translation>
    </message>
    <message>
        <source>A line of it is missing or damaged.</source>
        <translation>Une ligne manque ou est abîmée.</translation>
    </message>
    <message>
        <source>It holds a card that is not in the game&apos;s deck.</source>
        <translation>Elle contient une carte qui n’est pas dans le paquet de la partie.</translation>
    </message>
    <message>
        <source>It holds a card twice.</source>
        <translation>Elle contient deux fois la même carte.</translation>
    </message>
    <message>
        <source>The cards in it do not match the number of KWINKs found.</source>
        <translation>Ses cartes ne correspondent pas au nombre de KWINKs trouvés.</translation>
    </message>
    <message>
        <source>Its deck is not the deck of its deal.</source>
        <translation>Son paquet n’est pas celui de sa donne.</translation>
    </message>
    <message>
        <source>Its game had already ended.</source>
        <translation>Sa partie était déjà terminée.</translation>
    </message>
    <message>
        <source>The kept game cannot be continued. %2
%1
It could not be renamed either and is left as it is.</source>
        <extracomment>%1 is the file, on a line of its own; %2 says what is wrong with it.</extracomment>
        <translation>La partie sauvegardée ne peut pas être reprise. %2
%1
Elle n’a pas pu non plus être renommée et reste telle quelle.</translation>
    </message>
    <message>
        <source>The kept game cannot be continued. %2
It was set aside as
%1
and Tryngo goes on without it.</source>
        <extracomment>%1 is the file&apos;s new name, on a line of its own; %2 says what is wrong with it.</extracomment>
        <translation>La partie sauvegardée ne peut pas être reprise. %2
Elle a été mise de côté sous le nom
%1
et Tryngo continue sans elle.</translation>
    </message>
    <message>
        <source>Last game continued, paused. Kwinks: %1, no Kwink: %2, cards left: %3, playing time %4. Press P to play on.</source>
        <translation>Dernière partie reprise, en pause. Kwinks : %1, erreurs : %2, pioche : %3, temps de jeu %4. Appuyez sur P pour jouer.</translation>
    </message>
</context>
<context>
    <name>FixedTexts</name>
    <message>
        <source>Kwinks: </source>
        <extracomment>Status bar: before the number of KWINKs found. English and Dutch keep it as it is.</extracomment>
        <translation>Kwinks : </translation>
    </message>
    <message>
        <source>Hint </source>
        <extracomment>Status bar: before the number of the hint, as in &quot;Hint 3: All cards have the same color&quot;.</extracomment>
        <translation>Indice </translation>
    </message>
    <message>
        <source>: </source>
        <extracomment>Status bar: between the number of the hint and the hint.</extracomment>
        <translation> : </translation>
    </message>
    <message>
        <source>      KWINK!</source>
        <extracomment>Message box when a KWINK is found; keep the six blanks in front.</extracomment>
        <translation>      KWINK !</translation>
    </message>
    <message>
        <source>Could not change to the appriopriate language, using English...</source>
        <extracomment>Start-up: the language chosen in the options has no module, the language in force stays. English and Dutch keep the text as it is, spelling included.</extracomment>
        <translation>La langue choisie n’est pas disponible ; la langue actuelle est conservée.</translation>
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
        <translation>Jeu de cartes</translation>
    </message>
    <message>
        <source>Find three cards that agree or differ in every attribute</source>
        <extracomment>Menu entry&apos;s tooltip and the software centre&apos;s summary: one line, no full stop.</extracomment>
        <translation>Trouvez trois cartes identiques ou toutes différentes pour chaque caractéristique</translation>
    </message>
    <message>
        <source>cards;KWINK;pattern;puzzle;</source>
        <extracomment>Search words of the menu entry, each followed by a semicolon; no blanks around them.</extracomment>
        <translation>cartes;KWINK;motif;casse-tête;</translation>
    </message>
    <message>
        <source>cards</source>
        <extracomment>Software centre&apos;s search word, one of those of the menu entry.</extracomment>
        <translation>cartes</translation>
    </message>
    <message>
        <source>KWINK</source>
        <extracomment>Software centre&apos;s search word, one of those of the menu entry.</extracomment>
        <translation>KWINK</translation>
    </message>
    <message>
        <source>pattern</source>
        <extracomment>Software centre&apos;s search word, one of those of the menu entry.</extracomment>
        <translation>motif</translation>
    </message>
    <message>
        <source>puzzle</source>
        <extracomment>Software centre&apos;s search word, one of those of the menu entry.</extracomment>
        <translation>casse-tête</translation>
    </message>
    <message>
        <source>Tryngo is a card game for one player. Twelve cards lie face up on the table. Every card has four attributes: its colour, the number of figures, their filling and their shape.</source>
        <extracomment>Software centre&apos;s description.</extracomment>
        <translation>Tryngo est un jeu de cartes pour un joueur. Douze cartes sont posées face visible sur la table. Chaque carte a quatre caractéristiques : sa couleur, le nombre de figures, leur remplissage et leur forme.</translation>
    </message>
    <message>
        <source>Three cards form a KWINK when each attribute is the same on all three cards or different on all three. Find as many KWINKs as you can until the deck is empty.</source>
        <extracomment>Software centre&apos;s description.</extracomment>
        <translation>Trois cartes forment un KWINK quand chaque caractéristique est identique sur les trois cartes ou différente sur chacune. Trouvez autant de KWINKs que possible jusqu’à épuisement de la pioche.</translation>
    </message>
    <message>
        <source>A full deck of 81 cards, or a simple game of 27 cards in one colour</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Un jeu complet de 81 cartes, ou une partie facile de 27 cartes d’une seule couleur</translation>
    </message>
    <message>
        <source>Hints about a KWINK on the table, at a speed you choose</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Des indices sur un KWINK posé sur la table, au rythme de votre choix</translation>
    </message>
    <message>
        <source>Colours of your own choice</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Des couleurs à votre goût</translation>
    </message>
    <message>
        <source>Continue a saved game where you left it</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Reprenez une partie sauvegardée là où vous l’avez laissée</translation>
    </message>
    <message>
        <source>A dark table and a high-contrast colour set, chosen by hand or following your desktop</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Une table sombre et des couleurs à contraste élevé, choisies à la main ou selon votre bureau</translation>
    </message>
    <message>
        <source>A chart of your progress in the games you played without hints</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Un graphique de vos progrès dans les parties jouées sans indices</translation>
    </message>
    <message>
        <source>The deal of the day, the same for every player, and your result to copy and share</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>La donne du jour, la même pour tous, et votre résultat à copier et à partager</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <extracomment>Software centre&apos;s description, an item of a list; %1 becomes the languages&apos; own names.</extracomment>
        <translation>Langues : %1</translation>
    </message>
    <message>
        <source>Play with the keyboard or the mouse, or by ear: a screen reader such as Orca reads every card, the status bar and each message</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Jouez au clavier ou à la souris, ou à l’oreille : un lecteur d’écran comme Orca lit chaque carte, la barre d’état et chaque message</translation>
    </message>
    <message>
        <source>A colour set for colour-blind players that stays clear in every kind of colour blindness</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Des couleurs pour daltoniens, bien distinctes quelle que soit la forme de daltonisme</translation>
    </message>
    <message>
        <source>Records of every game, with statistics: the best and average times, the fewest misses and the ten fastest games</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Chaque partie est enregistrée, avec des statistiques : le meilleur temps et le temps moyen, le moins d’erreurs et les dix parties les plus rapides</translation>
    </message>
    <message>
        <source>Pause at any moment: the clock stops and the cards are hidden</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Mettez en pause à tout moment : l’horloge s’arrête et les cartes sont cachées</translation>
    </message>
    <message>
        <source>Zoom the table up to 400 % or play in full screen; the cards are drawn sharp at every size</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Agrandissez la table jusqu’à 400 % ou jouez en plein écran ; les cartes sont dessinées nettes à toutes les tailles</translation>
    </message>
    <message>
        <source>Every deal has a number: replay it, restart it or share it with a friend</source>
        <extracomment>Software centre&apos;s description, an item of a list.</extracomment>
        <translation>Chaque donne a un numéro : rejouez-la, recommencez-la ou partagez-la avec un ami</translation>
    </message>
    <message>
        <source>The table during a game, with two cards selected</source>
        <extracomment>Software centre&apos;s caption of a screenshot.</extracomment>
        <translation>La table pendant une partie, avec deux cartes choisies</translation>
    </message>
    <message>
        <source>The table in full screen, its cards drawn at the size of the screen</source>
        <extracomment>Software centre&apos;s caption of a screenshot.</extracomment>
        <translation>La table en plein écran, les cartes dessinées à la taille de l’écran</translation>
    </message>
    <message>
        <source>The statistics: best times and the fastest games, each with its deal number</source>
        <extracomment>Software centre&apos;s caption of a screenshot.</extracomment>
        <translation>Les statistiques : meilleurs temps et parties les plus rapides, chacune avec son numéro de donne</translation>
    </message>
    <message>
        <source>The options in German, with the colours for colour-blind players</source>
        <extracomment>Software centre&apos;s caption of a screenshot.</extracomment>
        <translation>Les options en allemand, avec les couleurs pour daltoniens</translation>
    </message>
    <message>
        <source>Continue a game: the game in progress can be saved when Tryngo closes and continued at the next start</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Reprendre une partie : la partie en cours peut être sauvegardée à la fermeture de Tryngo et reprise au démarrage suivant</translation>
    </message>
    <message>
        <source>Dark desktops and high contrast: a dark table, a high-contrast colour set, or the colours your desktop asks for</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Bureaux sombres et contraste élevé : une table sombre, des couleurs à contraste élevé ou les couleurs que demande votre bureau</translation>
    </message>
    <message>
        <source>A progress chart in the statistics: the time of each game without hints, the best so far and the average of the last ten</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Un graphique de progression dans les statistiques : le temps de chaque partie sans indices, le meilleur temps jusqu’ici et la moyenne des dix dernières</translation>
    </message>
    <message>
        <source>The deal of the day: the same deal for every player, with the days played in a row</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>La donne du jour : la même donne pour tous, avec le nombre de jours d’affilée</translation>
    </message>
    <message>
        <source>Copy result: the result of a finished game as a line of text to share</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Copier le résultat : le résultat d’une partie terminée en une ligne de texte à partager</translation>
    </message>
    <message>
        <source>A deal no longer gets stuck: when fifteen cards hold no KWINK, the table grows a column</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Une donne ne peut plus se bloquer : quand quinze cartes ne contiennent aucun KWINK, la table gagne une colonne</translation>
    </message>
    <message>
        <source>Tryngo asks before a saved game is lost, and tells you when a full disk stops a save</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Tryngo demande avant qu’une partie sauvegardée soit perdue et vous prévient quand un disque plein empêche de sauvegarder</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game, Ctrl+Q quits and F1 opens the help, which has a new page on keys and features</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Ctrl+N commence une nouvelle partie, Ctrl+Q quitte et F1 ouvre l’aide, qui a une nouvelle page sur les touches et les fonctions</translation>
    </message>
    <message>
        <source>The Debian package, with a manual page</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Le paquet Debian, avec une page de manuel</translation>
    </message>
    <message>
        <source>The first release: the card game for one player, with a full deck or a simple one, hints and colours of your own choice</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>La première version : le jeu de cartes pour une personne, avec un jeu complet ou simple, des indices et des couleurs à votre choix</translation>
    </message>
    <message>
        <source>Keyboard and screen-reader play, a colour set for colour-blind players, records and statistics, pause, zoom and full screen, and deal numbers to share</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>Jeu au clavier et avec un lecteur d’écran, couleurs pour daltoniens, statistiques, pause, zoom et plein écran, et numéros de donne à partager</translation>
    </message>
    <message>
        <source>In English, Dutch, German and French</source>
        <extracomment>Software centre&apos;s release notes and the Debian changelog, an item of a list.</extracomment>
        <translation>En anglais, néerlandais, allemand et français</translation>
    </message>
</context>
<context>
    <name>MessageCatalogue</name>
    <message numerus="yes">
        <source>65296</source>
        <extracomment>All cards have %s figures (%s: the amount of figures, 1 to 3; a form for each count the language tells apart)</extracomment>
        <translation>
            <numerusform>Toutes les cartes ont %s figure</numerusform>
            <numerusform>Toutes les cartes ont %s figures</numerusform>
        </translation>
    </message>
    <message>
        <source>65297</source>
        <extracomment>All cards contain a rectangle</extracomment>
        <translation>Toutes les cartes contiennent un rectangle</translation>
    </message>
    <message>
        <source>65298</source>
        <extracomment>All cards contain an oval</extracomment>
        <translation>Toutes les cartes contiennent un ovale</translation>
    </message>
    <message>
        <source>65299</source>
        <extracomment>All cards contain a waveshape</extracomment>
        <translation>Toutes les cartes contiennent une vague</translation>
    </message>
    <message>
        <source>65300</source>
        <extracomment>The color of all figures is number</extracomment>
        <translation>Toutes les figures ont la couleur</translation>
    </message>
    <message>
        <source>65301</source>
        <extracomment>Everything about the cards is different...</extracomment>
        <translation>Tout est différent sur ces cartes…</translation>
    </message>
    <message>
        <source>65302</source>
        <extracomment>All cards have the same color</extracomment>
        <translation>Toutes les cartes ont la même couleur</translation>
    </message>
    <message>
        <source>65303</source>
        <extracomment>Each card has a different color</extracomment>
        <translation>Chaque carte a une couleur différente</translation>
    </message>
    <message>
        <source>65304</source>
        <extracomment>All figures have the same filling</extracomment>
        <translation>Toutes les figures ont le même remplissage</translation>
    </message>
    <message>
        <source>65305</source>
        <extracomment>Each figure has a different filling</extracomment>
        <translation>Chaque figure a un remplissage différent</translation>
    </message>
    <message>
        <source>65306</source>
        <extracomment>All cards have the same amount of figures</extracomment>
        <translation>Toutes les cartes ont le même nombre de figures</translation>
    </message>
    <message>
        <source>65307</source>
        <extracomment>The cards have different amounts of figures</extracomment>
        <translation>Les cartes ont des nombres de figures différents</translation>
    </message>
    <message>
        <source>65308</source>
        <extracomment>All figures have the same shape</extracomment>
        <translation>Toutes les figures ont la même forme</translation>
    </message>
    <message>
        <source>65309</source>
        <extracomment>Each card has different shapes</extracomment>
        <translation>Chaque carte a une forme différente</translation>
    </message>
    <message>
        <source>65310</source>
        <extracomment>Maybe there's no KWINK on the table?</extracomment>
        <translation>Il n’y a peut-être pas de KWINK sur la table ?</translation>
    </message>
    <message>
        <source>65313</source>
        <extracomment>Changes will be made after a restart of the program (save them now)...</extracomment>
        <translation>Les modifications prendront effet au prochain démarrage du programme (enregistrez-les maintenant)…</translation>
    </message>
    <message>
        <source>65314</source>
        <extracomment>Language is being changed, reopen options to save settings, then restart Tryngo!</extracomment>
        <translation>La langue va changer : rouvrez les options pour enregistrer les réglages, puis redémarrez Tryngo!</translation>
    </message>
    <message>
        <source>65315</source>
        <extracomment>English</extracomment>
        <translation>Français</translation>
    </message>
    <message>
        <source>65316</source>
        <extracomment>Playing time: </extracomment>
        <translation>Temps de jeu : </translation>
    </message>
    <message>
        <source>65317</source>
        <extracomment>No Kwink: </extracomment>
        <translation>Erreurs : </translation>
    </message>
    <message>
        <source>65318</source>
        <extracomment>Cards left: </extracomment>
        <translation>Pioche : </translation>
    </message>
    <message>
        <source>65319</source>
        <extracomment>Saved file: </extracomment>
        <translation>Fichier enregistré : </translation>
    </message>
    <message>
        <source>65320</source>
        <extracomment>Do you want to abort the current game?</extracomment>
        <translation>Voulez-vous abandonner la partie en cours ?</translation>
    </message>
    <message>
        <source>65321</source>
        <extracomment>There's a KWINK on the table, you cannot add cards!</extracomment>
        <translation>Il y a un KWINK sur la table, vous ne pouvez pas ajouter de cartes !</translation>
    </message>
    <message>
        <source>65322</source>
        <extracomment>This is NOT a KWINK!</extracomment>
        <translation>Ce n’est PAS un KWINK !</translation>
    </message>
    <message>
        <source>65323</source>
        <extracomment>There&apos;s no KWINK left, deal again?</extracomment>
        <translation>Il n’y a plus de KWINK. Nouvelle donne ?</translation>
    </message>
    <message>
        <source>65324</source>
        <extracomment>The filling of all figures is</extracomment>
        <translation>Toutes les figures ont le même remplissage :</translation>
    </message>
    <message>
        <source>65325</source>
        <extracomment>open</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>65326</source>
        <extracomment>solid</extracomment>
        <translation>plein</translation>
    </message>
    <message>
        <source>65327</source>
        <extracomment>dotted</extracomment>
        <translation>pointillé</translation>
    </message>
    <message>
        <source>65331</source>
        <extracomment>Unable to write to %s</extracomment>
        <translation>Impossible d’écrire dans %s</translation>
    </message>
    <message>
        <source>65361</source>
        <extracomment>Confirm</extracomment>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>65362</source>
        <extracomment>&amp;Yes</extracomment>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>65363</source>
        <extracomment>&amp;No</extracomment>
        <translation>&amp;Non</translation>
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
        <translation>Numéro de donne</translation>
    </message>
    <message>
        <source>This game is deal %1.</source>
        <translation>Cette partie est la donne %1.</translation>
    </message>
    <message>
        <source>&amp;Play deal number (1 to 4294967295):</source>
        <translation>Numéro de donne à &amp;jouer (1 à 4294967295) :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Type a deal number from 1 to 4294967295.</source>
        <translation>Tapez un numéro de donne de 1 à 4294967295.</translation>
    </message>
    <message>
        <source>"%1" is not a deal number. A deal number is a whole number from 1 to 4294967295.</source>
        <translation>« %1 » n’est pas un numéro de donne. Un numéro de donne est un nombre entier de 1 à 4294967295.</translation>
    </message>
    <message>
        <source>There is no deal %1. Deal numbers go from 1 to 4294967295.</source>
        <translation>Il n’y a pas de donne %1. Les numéros de donne vont de 1 à 4294967295.</translation>
    </message>
</context>
<context>
    <name>ProgressTexts</name>
    <message>
        <source>No chart yet: it needs two finished games without hints.</source>
        <translation>Pas encore de graphique : il faut deux parties terminées sans indices.</translation>
    </message>
    <message numerus="yes">
        <source>The last %n game(s): average %1.</source>
        <translation>
            <numerusform>La dernière partie : %1.</numerusform>
            <numerusform>Les %n dernières parties : moyenne %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 faster than the %n game(s) before.</source>
        <translation>
            <numerusform>%1 de moins que la partie précédente.</numerusform>
            <numerusform>%1 de moins que les %n parties précédentes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 slower than the %n game(s) before.</source>
        <translation>
            <numerusform>%1 de plus que la partie précédente.</numerusform>
            <numerusform>%1 de plus que les %n parties précédentes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>As fast as the %n game(s) before.</source>
        <translation>
            <numerusform>Aussi rapide que la partie précédente.</numerusform>
            <numerusform>Aussi rapide que les %n parties précédentes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %1 on %2.</source>
        <translation>Meilleur temps : %1 le %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, deal %3</source>
        <translation>%1, %2, donne %3</translation>
    </message>
</context>
<context>
    <name>DailyTexts</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>un jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Days in a row of the deal of the day, when there are none.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1, with hints</source>
        <translation>%1, avec indices</translation>
    </message>
    <message>
        <source>not finished yet</source>
        <translation>pas encore terminée</translation>
    </message>
    <message>
        <source>not played yet</source>
        <translation>pas encore jouée</translation>
    </message>
    <message numerus="yes">
        <source>%n miss(es)</source>
        <translation>
            <numerusform>une erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message>
        <source>no misses</source>
        <extracomment>A result without a miss, in place of &quot;%n miss(es)&quot;.</extracomment>
        <translation>aucune erreur</translation>
    </message>
    <message>
        <source>with hints</source>
        <translation>avec indices</translation>
    </message>
    <message>
        <source>no hints</source>
        <translation>sans indices</translation>
    </message>
    <message>
        <source>Tryngo! easy deal %1: %2, %3, %4</source>
        <translation>Tryngo! donne facile %1 : %2, %3, %4</translation>
    </message>
    <message>
        <source>Tryngo! deal %1: %2, %3, %4</source>
        <translation>Tryngo! donne %1 : %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>tryngo::ProgressChart</name>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Games in the order played</source>
        <translation>Parties dans l’ordre joué</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Best so far</source>
        <translation>Meilleur temps jusqu’ici</translation>
    </message>
    <message numerus="yes">
        <source>Average of the last %n game(s)</source>
        <translation>
            <numerusform>Moyenne de la dernière partie</numerusform>
            <numerusform>Moyenne des %n dernières parties</numerusform>
        </translation>
    </message>
    <message>
        <source>Off the scale</source>
        <translation>Hors échelle</translation>
    </message>
</context>
<context>
    <name>ResultSharing</name>
    <message>
        <source>Copy re&amp;sult</source>
        <translation>Copi&amp;er le résultat</translation>
    </message>
    <message>
        <source>Result copied</source>
        <translation>Résultat copié</translation>
    </message>
    <message>
        <source>Deal of the da&amp;y</source>
        <translation>Donne du &amp;jour</translation>
    </message>
    <message>
        <source>Play the deal of today&apos;s date, the same for every player</source>
        <translation>Jouez la donne de la date du jour, la même pour tous</translation>
    </message>
</context>
</TS>
