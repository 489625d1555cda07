W którym roku zawarto unië polsko-litewskâ w Krewie?

1385
1386
1401
1413
1000
Który wîadca wydaî w 1374 roku przywilej koszycki?

Kazimierz Wielki
Wîadysîaw Jagieîîo
Wîadysîaw Îokietek
Ludwik Wëgierski
1
Który cesarz przybyî na zjazd gnieúnieïski
w roku 1000?
Otton I
Henryk II
Konrad II
Otton III
1
W którym roku koronowaî sië Bolesîaw Chrobry?

992
1000
1018
1025
1
W którym roku wojska Mieszka I pokonaîy
margrabiego Hodona pod Cedyniâ?
963
972
979
992
100
W którym mieôcie odbyîa sië w 1320 roku
koronacja Wîadysîawa Îokietka?
W Krakowie
W Gnieúnie
W Poznaniu
W Pîocku
1000
Kto zîoûyî w 1525 roku hoîd pruski
królowi Zygmuntowi Staremu?
Fryderyk Saski
Henryk von Plauen
Konrad von Jungingen
Albrecht Hohenzollern
1
W którym roku sejm w Radomiu uchwaliî
konstytucjë Nihil novi?
1454
1493
1505
1573
10
Kto dowodziî wojskami Rzeczypospolitej
w zwyciëskiej bitwie pod Kircholmem (1605)?
Stanisîaw Ûóîkiewski
Stefan Czarniecki
Jan Karol Chodkiewicz
Jan Zamoyski
10
Który traktat z 1660 roku zakoïczyî wojnë
Rzeczypospolitej ze Szwecjâ zwanâ potopem?
Traktat welawski
Rozejm w Altmarku
Rozejm w Andruszowie
Pokój w Oliwie
1
W której bitwie w 1794 roku wódz naczelny
powstania dostaî sië do niewoli rosyjskiej?
Pod Maciejowicami
Pod Racîawicami
Pod Szczekocinami
Pod Dubienkâ
1000
Którego rozbioru Polski dokonaîy
tylko dwa païstwa?
Pierwszego
Drugiego
Trzeciego
Ûadnego z nich
100
W którym mieôcie zmarî w 1798 roku ostatni
król Rzeczypospolitej Obojga Narodów?
W Grodnie
W Warszawie
W Petersburgu
W Wiedniu
10
Na mocy którego traktatu pokojowego powstaîo
w 1807 roku Ksiëstwo Warszawskie?
Pokoju w Amiens
Pokoju w Campo Formio
Pokoju w Paryûu
Pokoju w Tylûy
1
W którym roku wojska Rzeczypospolitej rozbiîy
Rosjan i Szwedów pod Kîuszynem?
1600
1610
1621
1634
100
W jakiej miejscowoôci gen. Józef Haller dokonaî
w 1920 roku zaôlubin Polski z morzem?
W Gdyni
Na Helu
We Wîadysîawowie
W Pucku
1
W którym roku podpisano traktat ryski koïczâcy
wojnë polsko-bolszewickâ?
1919
1920
1921
1922
10
Który polski kryptolog jako pierwszy zîamaî
szyfr niemieckiej Enigmy (1932)?
Jerzy Róûycki
Henryk Zygalski
Stefan Banach
Marian Rejewski
1
Który wódz poniósî w 451 roku klëskë
na Polach Katalaunijskich?
Arminiusz
Attyla
Genzeryk
Odoaker
100
Kto przegraî bitwë morskâ pod Akcjum
w 31 roku p.n.e.?
Pompejusz Wielki
Marek Brutus
Marek Krassus
Marek Antoniusz
1
Który król perski najechaî Helladë
w 480 roku p.n.e.?
Kserkses I
Dariusz I
Cyrus Wielki
Artakserkses I
1000
Kto jest autorem "Rozmyôlaï",
dzieîa filozofii stoickiej?
Seneka Mîodszy
Epiktet
Marek Aureliusz
Marek Tulliusz Cyceron
10
Który portugalski ûeglarz jako pierwszy
opîynâî w 1488 roku Przylâdek Dobrej Nadziei?
Bartolomeu Dias
Vasco da Gama
Ferdynand Magellan
Pedro Cabral
1000
Który król wydaî w 1598 roku
edykt nantejski?
Henryk IV
Ludwik XIV
Franciszek I
Ludwik XIII
1000
W którym roku wydano w Anglii
Wielkâ Kartë Swobód?
1066
1166
1215
1315
10
Jak nazywaî sië statek, którym w 1620 roku
pielgrzymi przypîynëli do Ameryki Póînocnej?
Santa Maria
Endeavour
Mayflower
Victoria
10
Z kim zmierzyîa sië flota Ligi Ôwiëtej
w bitwie pod Lepanto w 1571 roku?
Z Persami
Z Mamelukami
Z Tatarami
Z Turkami
1
Która z tych spisanych konstytucji
jest starsza od Konstytucji 3 maja?
Konstytucja francuska
Konstytucja amerykaïska
Konstytucja hiszpaïska
Konstytucja belgijska
100
Który cesarz jako ostatni rzâdziî caîym
cesarstwem rzymskim?
Dioklecjan
Teodozjusz I
Justynian I
Walentynian I
100
Kto dowodziî armiâ oblegajâcâ Wiedeï w 1683 roku?

Sulejman Wspaniaîy
Mehmed II Zdobywca
Ibrahim Pasza
Kara Mustafa
1
Która rzeka jest najdîuûsza w Europie?

Dunaj
Woîga
Dniepr
Ural
100
Jaki jest najwyûszy szczyt Ameryki Poîudniowej?

Chimborazo
Huascaran
Aconcagua
Ojos del Salado
10
Które jezioro jest najgîëbsze w Polsce?

Ôniardwy
Drawsko
Haïcza
Wigry
10
Nad jakâ rzekâ leûy Lizbona?

Nad Tagiem
Nad Duero
Nad Gwadalkiwirem
Nad Ebro
1000
Jak nazywa sië cieônina oddzielajâca Tasmanië
od staîego lâdu?
Cieônina Bassa
Cieônina Torresa
Cieônina Cooka
Cieônina Magellana
1000
Która cieônina îâczy Morze Czarne
z Morzem Marmara?
Dardanele
Cieônina Kerczeïska
Bosfor
Cieônina Otranto
10
Jaki jest najwyûszy szczyt polskich Bieszczadów?

Halicz
Tarnica
Krzemieï
Wielka Rawka
100
Jaki jest najwyûszy szczyt polskich Beskidów?

Pilsko
Turbacz
Wielka Racza
Babia Góra
1
W której miejscowoôci leûy najdalej na póînoc
wysuniëty punkt lâdowej Polski?
Na Helu
W Îebie
W Jastrzëbiej Górze
W Dëbkach
10
Jak nazywa sië jedyne morze ôwiata,
które nie ma lâdowych brzegów?
Morze Koralowe
Morze Sargassowe
Morze Weddella
Morze Arabskie
100
Z którym païstwem Polska ma najdîuûszâ
granicë lâdowâ?
Z Czechami
Z Niemcami
Ze Sîowacjâ
Z Ukrainâ
1000
Jak nazywa sië stolica Sîowenii?

Zagrzeb
Lublana
Bratysîawa
Skopje
100
Nad jakâ rzekâ leûy Olsztyn?

Nad Drwëcâ
Nad Pasîëkâ
Nad Îynâ
Nad Narwiâ
10
Przez które z tych païstw przebiega równik?

Przez Kenië
Przez Etiopië
Przez Tanzanië
Przez Nigerië
1000
W którym païstwie leûy kompleks ôwiâtynny
Angkor?
W Tajlandii
W Laosie
W Wietnamie
W Kambodûy
1
Które z tych païstw NIE ma dostëpu do morza?

Urugwaj
Paragwaj
Ekwador
Wenezuela
100
Jaki jest najwyûszy szczyt caîych Karpat?

Rysy
Gerlach
Îomnica
Lodowy Szczyt
100
Jak nazywa sië jednostka indukcyjnoôci w ukîadzie SI?

Weber
Tesla
Henr
Farad
10
Który fizyk sformuîowaî zasadë nieoznaczonoôci?

Niels Bohr
Wolfgang Pauli
Werner Heisenberg
Paul Dirac
10
Która czâstka przenosi oddziaîywanie
elektromagnetyczne?
Foton
Gluon
Bozon W
Grawiton
1000
Ile w przybliûeniu wynosi normalne ciônienie
atmosferyczne na poziomie morza?
760 hPa
870 hPa
950 hPa
1013 hPa
1
Jak nazywa sië zjawisko zmiany czëstotliwoôci fali
przy ruchu úródîa wzglëdem obserwatora?
Efekt Dopplera
Efekt Comptona
Efekt Halla
Efekt Tyndalla
1000
Który pierwiastek ma najwiëkszâ elektroujemnoôê?

Tlen
Chlor
Azot
Fluor
1
Jaki symbol chemiczny ma wolfram?

Wo
Wf
W
Tu
10
Ile wynosi liczba atomowa zîota?

47
78
79
80
10
Który gaz szlachetny wystëpuje w powietrzu
w najwiëkszej iloôci?
Neon
Argon
Hel
Krypton
100
Jak nazywa sië mieszanina stëûonych kwasów:
azotowego i solnego, rozpuszczajâca zîoto?
Woda utleniona
Oleum
Woda królewska
Kwas pruski
10
Który pierwiastek stanowi najwiëkszâ czëôê
masy skorupy ziemskiej?
Tlen
Krzem
Glin
Ûelazo
1000
Od îaciïskiej nazwy którego kraju pochodzi
nazwa pierwiastka gal?
Niemiec
Wëgier
Francji
Portugalii
10
Który mineraî ma twardoôê 1 w skali Mohsa?

Talk
Gips
Kalcyt
Kwarc
1000
W którym narzâdzie czîowieka wytwarzana jest ûóîê?

W wâtrobie
W pëcherzyku ûóîciowym
W trzustce
W ôledzionie
1000
Jak nazywa sië najmniejsza koôê czîowieka?

Kowadeîko
Mîoteczek
Strzemiâczko
Koôê grochowata
10
Kto niezaleûnie od Darwina sformuîowaî teorië
ewolucji drogâ doboru naturalnego?
Jean-Baptiste Lamarck
Grzegorz Mendel
Thomas Huxley
Alfred Russel Wallace
1
Niedobór której witaminy wywoîuje chorobë
beri-beri?
C
D
B12
B1
1
Jaki pierwiastek znajduje sië w centrum
czâsteczki zielonego barwnika liôci?
Ûelazo
Magnez
Miedú
Cynk
100
W którym roku Alexander Fleming odkryî penicylinë?

1922
1928
1936
1945
100
Która grupa krwi jest uwaûana
za uniwersalnego dawcë krwinek czerwonych?
AB Rh+
A Rh-
B Rh+
0 Rh-
1
Która z tych zasad azotowych NIE wystëpuje w DNA?

Uracyl
Adenina
Tymina
Cytozyna
1000
Który ksiëûyc jest najwiëkszy
w caîym Ukîadzie Sîonecznym?
Tytan
Kallisto
Ganimedes
Io
10
Która planeta ma najkrótszâ dobë
w Ukîadzie Sîonecznym?
Jowisz
Saturn
Uran
Merkury
1000
Oô obrotu której planety jest nachylona
tak bardzo, ûe planeta "toczy sië na boku"?
Neptun
Wenus
Mars
Uran
1
W którym gwiazdozbiorze leûy Gwiazda Polarna?

W Maîej Niedúwiedzicy
W Wielkiej Niedúwiedzicy
W Kasjopei
W Smoku
1000
Kto jako pierwszy czîowiek wyszedî
w otwartâ przestrzeï kosmicznâ (1965)?
Jurij Gagarin
Edward White
Walentina Tierieszkowa
Aleksiej Leonow
1
W którym roku Mirosîaw Hermaszewski
jako pierwszy Polak poleciaî w kosmos?
1976
1978
1980
1981
100
Jak nazywa sië najwyûszy wulkan
w Ukîadzie Sîonecznym?
Mauna Kea
Maat Mons
Olympus Mons
Etna
10
Ile wynosi suma kâtów wewnëtrznych
szeôciokâta wypukîego?
540 stopni
720 stopni
900 stopni
1080 stopni
100
Ile przekâtnych ma dziesiëciokât wypukîy?

20
35
45
70
100
Ile krawëdzi ma dwunastoôcian foremny?

12
20
24
30
1
Kto udowodniî w latach 90. XX wieku
wielkie twierdzenie Fermata?
Grigorij Perelman
Andrew Wiles
Terence Tao
John Nash
100
Jak nazywa sië figura stylistyczna polegajâca
na powtórzeniu wyrazu na poczâtku kolejnych wersów?
Epifora
Apostrofa
Inwersja
Anafora
1
Jak brzmi miejscownik liczby pojedynczej
rzeczownika "cudzysîów"?
W cudzysîowie
W cudzysîowiu
W cudzysîówie
W cudzysîowu
1000
Z ilu liter skîada sië polski alfabet
(bez liter q, v i x)?
26
32
33
35
100
Co oznacza przymiotnik "efemeryczny"?

Przejrzysty
Wielobarwny
Krótkotrwaîy
Nadzwyczajny
10
Co oznacza wyraz "apologia"?

Pochwaîë
Przeprosiny
Przepowiednië
Ostrâ krytykë
1000
Kim jest abnegat?

Kimô wrogim kaûdej wîadzy
Kimô niedbajâcym o wyglâd
Kimô unikajâcym ludzi
Kimô wrogim nowinkom
100
Kim jest sybaryta?

Surowym ascetâ
Miîoônikiem luksusu
Zawziëtym pieniaczem
Chorobliwym skâpcem
100
Kim jest kunktator?

Kimô skorym do kîótni
Kimô cheîpliwym i pysznym
Kimô ôlepo naôladujâcym
Kimô zwlekajâcym z decyzjâ
1
Jak nazywa sië zestawienie wyrazów o przeciwnych
znaczeniach, np. "gorâcy lód"?
Hiperbola
Eufemizm
Metonimia
Oksymoron
1
Jak brzmi dopeîniacz liczby mnogiej
rzeczownika "akwarium"?
Akwariów
Akwarii
Akwariumów
Akwarium
1000
Jak nazywa sië figura stylistyczna,
np. "niegîupi" zamiast "mâdry"?
Eufemizm
Peryfraza
Elipsa
Litota
1
Który z tych wyrazów ma w poprawnej wymowie akcent
na trzeciâ sylabë od koïca?
Telewizor
Samochodem
Koleûanka
Matematyka
1
Jakie to zdanie zîoûone wspóîrzëdnie:
"Przyszedîem, ale nikogo nie zastaîem"?
Îâczne
Rozîâczne
Przeciwstawne
Wynikowe
10
Jak nazywa sië powtórzenie tych samych gîosek
na poczâtku sâsiednich wyrazów?
Aliteracja
Asonans
Paronomazja
Epifora
1000
Co oznacza skrót "nb."?

Nawiasem mówiâc
Na bieûâco
Nie bardzo
Niniejszym
1000
Kto jest autorem tomu wierszy "Pan Cogito"?

Tadeusz Róûewicz
Czesîaw Miîosz
Stanisîaw Baraïczak
Zbigniew Herbert
1
W którym roku Wîadysîaw Reymont otrzymaî
literackâ Nagrodë Nobla?
1912
1920
1924
1929
10
W którym roku ukazaîo sië w Paryûu
pierwsze wydanie "Pana Tadeusza"?
1828
1834
1841
1848
100
Jakie nazwisko nosiî od urodzenia pisarz
Joseph Conrad?
Kowalewski
Koniecpolski
Korzeniowski
Konopnicki
10
Jaki gatunek walenia ûyje na staîe
u polskich wybrzeûy?
Delfin butlonosy
Morôwin
Orka
Narwal
100
Kto prowadzi Dantego przez piekîo i czyôciec
w "Boskiej komedii"?
Homer
Owidiusz
Wergiliusz
Horacy
10
Jak nazywaî sië koï Don Kichota?

Bucefaî
Pegaz
Rosynant
Incitatus
10
Wesele którego poety, wyprawione w Bronowicach,
staîo sië kanwâ dramatu "Wesele"?
Lucjana Rydla
Jana Kasprowicza
Tadeusza Boya-Ûeleïskiego
Leopolda Staffa
1000
Kto jest autorem powieôci "Ferdydurke"?

Witold Gombrowicz
Bruno Schulz
Jarosîaw Iwaszkiewicz
Tadeusz Breza
1000
W którym roku Wisîawa Szymborska otrzymaîa
Nagrodë Nobla?
1980
1992
1996
2000
10
Kto jest autorem powieôci "Mistrz i Maîgorzata"?

Borys Pasternak
Aleksander Soîûenicyn
Michaiî Buîhakow
Lew Toîstoj
10
Jak nazywa sië kapitan statku Pequod
w powieôci "Moby Dick"?
Nemo
Ahab
Hak
Flint
100
Jak nazywa sië gîówna bohaterka "Nocy i dni"?

Justyna Orzelska
Izabela Îëcka
Emilia Korczyïska
Barbara Niechcicowa
1
Kto napisaî powieôê "Granica" (1935)?

Maria Dâbrowska
Eliza Orzeszkowa
Maria Kuncewiczowa
Zofia Naîkowska
1
Jak nazywa sië pilot, bohater cyklu opowiadaï
Stanisîawa Lema?
Pirx
Trurl
Klapaucjusz
Kelvin
1000
Jakim gatunkiem jest najwyûsze ûyjâce
drzewo ôwiata?
Eukaliptusem królewskim
Sekwojâ wieczniezielonâ
Baobabem afrykaïskim
Daglezjâ zielonâ
100
Kto napisaî "Pamiëtnik z powstania warszawskiego"?

Tadeusz Róûewicz
Krzysztof Kamil Baczyïski
Miron Biaîoszewski
Zbigniew Herbert
10
Kto jest autorem ksiâûki "Inny ôwiat"?

Gustaw Herling-Grudziïski
Aleksander Wat
Józef Czapski
Tadeusz Borowski
1000
W którym województwie leûy osada w Biskupinie?

W wielkopolskim
W kujawsko-pomorskim
W pomorskim
W îódzkim
100
Jak nazywa sië najwyûszy wodospad ôwiata?

Niagara
Salto Angel
Wodospad Wiktorii
Iguazu
100
Kto skomponowaî "Tren ofiarom Hiroszimy"?

Witold Lutosîawski
Henryk Mikoîaj Górecki
Krzysztof Penderecki
Graûyna Bacewicz
10
Kto skomponowaî balet "Harnasie"?

Mieczysîaw Karîowicz
Karol Szymanowski
Witold Lutosîawski
Henryk Mikoîaj Górecki
100
W której ôwiâtyni spoczywa serce
Fryderyka Chopina?
W koôciele ôw. Krzyûa
W katedrze na Wawelu
W bazylice Mariackiej
W katedrze ôw. Jana
1000
Kto namalowaî obraz "Szaî uniesieï"?

Jacek Malczewski
Wîadysîaw Podkowiïski
Józef Cheîmoïski
Olga Boznaïska
100
W którym mieôcie moûna obejrzeê
"Straû nocnâ" Rembrandta?
W Hadze
W Londynie
W Paryûu
W Amsterdamie
1
Kto namalowaî "Narodziny Wenus"?

Masaccio
Tycjan
Botticelli
Giotto
10
Kto wyreûyserowaî kultowy film "Rejs" (1970)?

Stanisîaw Bareja
Juliusz Machulski
Marek Piwowski
Andrzej Kondratiuk
10
Który polski film jako pierwszy zdobyî Oscara
w kategorii filmu nieanglojëzycznego?
"Ida"
"Ziemia obiecana"
"Nóû w wodzie"
"Zimna wojna"
1000
Kto skomponowaî muzykë do filmu "Ojciec chrzestny"?

Ennio Morricone
Nino Rota
Jerry Goldsmith
Henry Mancini
100
Kto wyreûyserowaî film "Obywatel Kane" (1941)?

Howard Hawks
John Ford
Orson Welles
Billy Wilder
10
Ile klawiszy ma standardowe wspóîczesne pianino?

76
85
88
96
10
Który z tych instrumentów jest dëtym drewnianym?

Fagot
Puzon
Tuba
Waltornia
1000
Kto skomponowaî "Bolero"?

Maurice Ravel
Claude Debussy
Manuel de Falla
Erik Satie
1000
W którym mieôcie znajduje sië Muzeum Prado?

W Barcelonie
W Lizbonie
W Sewilli
W Madrycie
1
Kto namalowaî "Panny z Awinionu"?

Henri Matisse
Georges Braque
Paul Gauguin
Pablo Picasso
1
Który polski taniec narodowy ma metrum
dwudzielne (2/4)?
Polonez
Krakowiak
Mazur
Kujawiak
100
Kto namalowaî fresk "Szkoîa Ateïska"
w Paîacu Apostolskim w Watykanie?
Rafael
Michaî Anioî
Tintoretto
Caravaggio
1000
Kto wyreûyserowaî film "Popióî i diament"?

Andrzej Munk
Jerzy Kawalerowicz
Kazimierz Kutz
Andrzej Wajda
1
Kto skomponowaî muzykë do filmu "Pan Tadeusz"
(1999), w tym sîynnego poloneza?
Wojciech Kilar
Michaî Lorenc
Zbigniew Preisner
Jan A.P. Kaczmarek
1000
Kto wyreûyserowaî filmy "Sami swoi"
i "Nie ma mocnych"?
Sylwester Chëciïski
Stanisîaw Bareja
Andrzej Kondratiuk
Tadeusz Chmielewski
1000
Która polska aktorka zrobiîa karierë w Hollywood
w epoce kina niemego?
Helena Modrzejewska
Jadwiga Smosarska
Kalina Jëdrusik
Pola Negri
1
Który z tych stylów w architekturze europejskiej
jest najstarszy?
Gotycki
Romaïski
Renesansowy
Barokowy
100
Gdzie odbyîy sië pierwsze zimowe
igrzyska olimpijskie?
W Chamonix
W Sankt Moritz
W Lake Placid
W Oslo
1000
Na jakiej wysokoôci zawieszona jest obrëcz kosza
w koszykówce?
2,95 m
3,05 m
3,15 m
3,25 m
100
Ile punktów zdobywa druûyna za przyîoûenie
w rugby union?
3
4
5
6
10
Ile punktów wynosi maksymalny brejk w snookerze
(bez wolnej bili)?
120
147
150
167
100
Kto w 1972 roku w Reykjaviku zdobyî tytuî
szachowego mistrza ôwiata?
Borys Spasski
Anatolij Karpow
Michaiî Tal
Bobby Fischer
1
W której dyscyplinie ocenia sië lâdowanie
telemarkiem?
W biathlonie
W saneczkarstwie
W skokach narciarskich
W narciarstwie alpejskim
10
W której dyscyplinie wykonuje sië skok
zwany axlem?
W îyûwiarstwie figurowym
W gimnastyce sportowej
W skokach do wody
W skokach narciarskich
1000
Kto zdobyî pierwszy zîoty medal olimpijski
dla Polski?
Janusz Kusociïski
Stanisîawa Walasiewicz
Irena Szewiïska
Halina Konopacka
1
Ile zîotych medali olimpijskich zdobyîa
Irena Szewiïska?
2
3
5
7
100
Jak po polsku nazywa sië stan gema 40:40?

Równowaga
Przewaga
Tie-break
Remis
1000
Ile setów musi wygraê w turnieju wielkoszlemowym
zwyciëzca finaîu gry pojedynczej mëûczyzn?
2
3
4
5
100
Jak w golfie nazywa sië wynik doîka o jedno
uderzenie poniûej paru?
Eagle
Bogey
Albatros
Birdie
1
Na jakim dystansie rozgrywa sië olimpijski
bieg z przeszkodami?
1500 m
2000 m
3000 m
5000 m
10
Jakâ konkurencjâ koïczy sië lekkoatletyczny
dziesiëciobój?
Biegiem na 400 m
Rzutem oszczepem
Skokiem o tyczce
Biegiem na 1500 m
1
W którym païstwie rozegrano pierwsze mistrzostwa
ôwiata w piîce noûnej (1930)?
W Brazylii
We Wîoszech
We Francji
W Urugwaju
1
Który kraj uwaûa sië za ojczyznë curlingu?

Kanadë
Szwecjë
Norwegië
Szkocjë
1
Jakâ wysokoôê ma bramka do piîki noûnej?

2,00 m
2,24 m
2,44 m
2,64 m
10
Z ilu czëôci (komór) skîada sië ûoîâdek krowy?

2
3
4
5
10
Które zwierzë jest najciëûszym dziko ûyjâcym
ssakiem lâdowym Europy?
Îoô
Ûubr
Niedúwiedú brunatny
Jeleï szlachetny
100
Jak w gwarze îowieckiej nazywa sië samiec dzika?

Rogacz
Basior
Odyniec
Byk
10
Ile serc ma oômiornica?

1
2
3
8
10
Który ptak osiâga najwiëkszâ prëdkoôê
w locie nurkowym?
Sokóî wëdrowny
Jerzyk
Orzeî przedni
Jastrzâb goîëbiarz
1000
Jakim drzewem jest sîynny "Bartek" z Zagnaïska?

Lipâ
Dëbem
Bukiem
Cisem
100
Z jakiej roôliny wytwarza sië tequilë?

Z kaktusa
Z agawy
Z juki
Z trzciny cukrowej
100
Do jakiej rodziny roôlin naleûy wanilia?

Do róûowatych
Do storczykowatych
Do bobowatych
Do wrzosowatych
100
Który z tych owoców jest w sensie botanicznym jagodâ?

Truskawka
Malina
Wiônia
Banan
1
Który ptak ma najwiëkszâ rozpiëtoôê skrzydeî?

Kondor wielki
Albatros wëdrowny
Orzeî przedni
Bielik
100
Który z tych owadów przechodzi
przeobraûenie niezupeîne?
Motyl
Biedronka
Mucha domowa
Konik polny
1
Od jakiego dzikiego konia wywodzi sië konik polski?

Od tarpana
Od konia Przewalskiego
Od mustanga
Od konia arabskiego
1000
Który z tych ptaków naleûy do rodziny krukowatych?

Dziëcioî
Kowalik
Gil
Sójka
1
Która z tych roôlin jest owadoûerna?

Rosiczka
Rdest
Przytulia
Szczawik
1000
Odmianâ jakiego mineraîu jest szmaragd?

Korundu
Kwarcu
Topazu
Berylu
1
Ile lat po ôlubie obchodzi sië rubinowe gody?

30
35
40
45
10
Ile litrów liczy galon amerykaïski?

Ok. 2,5 l
Ok. 3,2 l
Ok. 3,8 l
Ok. 4,5 l
10
Ile metrów liczy mila morska?

1500
1609
1852
2000
10
Ile sztuk liczy gros?

60
100
120
144
1
Z czego przede wszystkim przyrzâdza sië kutië?

Z pszenicy i maku
Z kaszy jaglanej i jabîek
Z ryûu i rodzynek
Z fasoli i grzybów
1000
Z jakiego mleka wyrabia sië ser roquefort?

Z owczego
Z krowiego
Z koziego
Z bawolego
1000
Jak nazywa sië przemiana cukrów z aminokwasami,
która rumieni pieczone miëso i skórkë chleba?
Reakcja Maillarda
Karmelizacja
Fermentacja
Denaturacja
1000
Do czego uûywa sië podpuszczki?

Do warzenia piwa
Do wyrobu serów
Do kiszenia ogórków
Do pieczenia chleba
100
Jakâ najwyûszâ temperaturë prania oznacza
na metce symbol miski z dwiema kropkami?
20 st. C
30 st. C
40 st. C
60 st. C
10
Co oznacza skrót RSVP umieszczony na zaproszeniu?

Prosimy o odpowiedú
Strój wieczorowy
Wstëp wolny
Z osobâ towarzyszâcâ
1000
Które z tych païstw jako pierwsze przyjëîo
wspólnâ walutë europejskâ?
Estonia
Sîowacja
Îotwa
Litwa
100
Który papieû zwoîaî Sobór Watykaïski II?

Pius XII
Paweî VI
Jan XXIII
Jan Paweî I
10
Które païstwo ogîosiîo niepodlegîoôê
w 2008 roku?
Czarnogóra
Kosowo
Sudan Poîudniowy
Timor Wschodni
100
W którym roku polscy siatkarze po raz pierwszy
zdobyli mistrzostwo ôwiata?
1966
1974
1976
2014
100
Która ksiâûka Olgi Tokarczuk zdobyîa w 2018 roku
Miëdzynarodowâ Nagrodë Bookera?
Ksiëgi Jakubowe
Prawiek i inne czasy
Bieguni
Dom dzienny, dom nocny
10
Kto w 1843 roku opisaî algorytm dla maszyny
analitycznej Charlesa Babbage'a?
Ada Lovelace
Grace Hopper
Hedy Lamarr
Mary Shelley
1000
Kto zaproponowaî w CERN sieê WWW?

Bill Gates
Linus Torvalds
Steve Jobs
Tim Berners-Lee
1
Ile wynosi w systemie dziesiëtnym liczba
zapisana w systemie dwójkowym jako 11111111?
127
255
256
1024
100
Metodâ którego Polaka hoduje sië monokrysztaîy
krzemu do ukîadów scalonych?
Ignacego Îukasiewicza
Jana Czochralskiego
Karola Olszewskiego
Zygmunta Wróblewskiego
100
Kto napisaî dzieîo "Bogactwo narodów" (1776)?

Adam Smith
David Ricardo
John Maynard Keynes
Karol Marks
1000
Jak nazywa sië prawo, wedîug którego
zîy pieniâdz wypiera z obiegu dobry?
Prawo Saya
Prawo Engla
Prawo popytu
Prawo Greshama
1
Czyim nazwiskiem nazywa sië wspóîczynnik
nierównoôci rozkîadu dochodów?
Pearsona
Laffera
Giniego
Keynesa
10
Jak nazywa sië rynek, na którym jest
tylko jeden nabywca?
Monopol
Monopson
Oligopol
Duopol
100
Który bóg sîowiaïski wîadaî piorunami?

Perun
Weles
Swaroûyc
Ôwiëtowit
1000
Który bóg egipski byî przedstawiany
z gîowâ szakala?
Horus
Ra
Thot
Anubis
1
Kto byî wokalistâ i liderem zespoîu Republika?

Grzegorz Ciechowski
Tomasz Lipiïski
Jan Borysewicz
Muniek Staszczyk
1000
Który z tych polskich wokalistów rockowych
zmarî w 1994 roku?
Tadeusz Nalepa
Grzegorz Markowski
Ryszard Riedel
Krzysztof Cugowski
10
Który zespóî nagraî w 1973 roku album
"The Dark Side of the Moon"?
Led Zeppelin
Genesis
Deep Purple
Pink Floyd
1
Z jakiego kraju pochodzi zespóî a-ha?

Z Norwegii
Ze Szwecji
Z Danii
Z Finlandii
1000
Ile kart liczy talia do gry w tysiâca?

24
32
36
52
1000
Który z tych lat NIE byî rokiem przestëpnym?

1888
1900
2000
2016
100
