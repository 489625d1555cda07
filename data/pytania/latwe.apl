W którym roku odbyî sië chrzest Polski?

966
1000
1050
1066
1000
W którym roku stoczono bitwë pod Grunwaldem?

1370
1386
1399
1410
1
W którym roku Polska odzyskaîa niepodlegîoôê
po okresie zaborów?
1914
1918
1919
1922
100
Który król, jak mówi powiedzenie, zastaî Polskë
drewnianâ, a zostawiî murowanâ?
Bolesîaw Krzywousty
Zygmunt Stary
Kazimierz Wielki
Jan III Sobieski
10
Kto byî ostatnim królem
Rzeczypospolitej Obojga Narodów?
August II Mocny
Jan Kazimierz
Stanisîaw Leszczyïski
Stanisîaw August
1
Który król dowodziî odsieczâ wiedeïskâ w 1683 roku?

Jan III Sobieski
Stefan Batory
Wîadysîaw IV Waza
August II Mocny
1000
W którym roku wybuchîo powstanie warszawskie?

1941
1942
1943
1944
1
Jak nazywaîa sië pierwsza dynastia,
która panowaîa w Polsce?
Jagiellonowie
Piastowie
Wazowie
Wettynowie
100
Jak potocznie nazywamy bitwë warszawskâ
z 1920 roku?
Cud nad Wisîâ
Odsiecz wiedeïska
Obrona Jasnej Góry
Bitwa pod Kîuszynem
1000
Kto byî naczelnikiem powstania w 1794 roku?

Józef Poniatowski
Tadeusz Koôciuszko
Jan Henryk Dâbrowski
Romuald Traugutt
100
Ile lat minëîo od trzeciego rozbioru Polski
do odzyskania niepodlegîoôci?
80
100
123
150
10
Jak nazywaî sië zwiâzek zawodowy,
który powstaî w 1980 roku w Gdaïsku?
Jednoôê
Wolnoôê
Zgoda
Solidarnoôê
1
Kto byî pierwszym królem Polski
z dynastii Jagiellonów?
Wîadysîaw Jagieîîo
Kazimierz Jagielloïczyk
Zygmunt Stary
Wîadysîaw Warneïczyk
1000
Kto w 1492 roku dopîynâî do Ameryki?

Ferdynand Magellan
Krzysztof Kolumb
Vasco da Gama
James Cook
100
Kto byî pierwszym prezydentem Stanów Zjednoczonych?

Abraham Lincoln
Thomas Jefferson
John Adams
George Washington
1
Który statek zatonâî w 1912 roku
po zderzeniu z górâ lodowâ?
Lusitania
Titanic
Bismarck
Batory
100
Które staroûytne miasto zniszczyî
wybuch Wezuwiusza w 79 roku?
Pompeje
Kartagina
Troja
Sparta
1000
Który staroûytny wódz podbiî imperium perskie?

Juliusz Cezar
Hannibal
Aleksander Wielki
Ramzes II
10
Jak nazywano skandynawskich ûeglarzy, którzy
we wczesnym ôredniowieczu najeûdûali Europë?
Hunowie
Wikingowie
Wandalowie
Celtowie
100
W którym roku upadî mur berliïski?

1981
1985
1989
1991
10
W którym roku wybuchîa II wojna ôwiatowa?

1939
1940
1941
1942
1000
Który staroûytny lud zbudowaî piramidy w Gizie?

Egipcjanie
Rzymianie
Grecy
Persowie
1000
Jak nazywa sië najdîuûsza polska rzeka?

Odra
Wisîa
Warta
Bug
100
Jak nazywa sië najwyûszy szczyt w Polsce?

Ônieûka
Babia Góra
Giewont
Rysy
1
Nad jakim morzem leûy Polska?

Nad Morzem Póînocnym
Nad Morzem Baîtyckim
Nad Morzem Czarnym
Nad Morzem Ôródziemnym
100
Na ile województw podzielono Polskë
w reformie z 1999 roku?
12
14
16
18
10
Które z tych miast leûy nad Odrâ?

Toruï
Îódú
Wrocîaw
Kraków
10
Jaki ocean oddziela Europë od Ameryki Póînocnej?

Atlantycki
Spokojny
Indyjski
Poîudniowy
1000
Który ocean jest najwiëkszy na Ziemi?

Atlantycki
Indyjski
Spokojny
Arktyczny
10
Jak nazywa sië najwyûsze pasmo górskie w Polsce?

Sudety
Bieszczady
Pieniny
Tatry
1
W którym mieôcie znajduje sië Zamek Królewski
na Wawelu?
W Warszawie
W Gnieúnie
W Poznaniu
W Krakowie
1
Które miasto nazywane jest Wiecznym Miastem?

Jerozolima
Ateny
Paryû
Rzym
1
Jak nazywa sië najwiëksza pustynia Afryki?

Kalahari
Sahara
Gobi
Atakama
100
W którym mieôcie stoi Statua Wolnoôci?

W Waszyngtonie
W Bostonie
W Filadelfii
W Nowym Jorku
1
Który kraj ma na mapie ksztaît buta?

Grecja
Wîochy
Hiszpania
Chorwacja
100
Która kraina nazywana jest krainâ tysiâca jezior?

Mazury
Kujawy
Podlasie
Podhale
1000
Big Ben to symbol którego miasta?

Dublina
Londynu
Edynburga
Manchesteru
100
Jaki zwiâzek chemiczny ma wzór NaCl?

Sól kuchenna
Soda oczyszczona
Cukier
Kreda
1000
Ile planet liczy Ukîad Sîoneczny
wedîug definicji z 2006 roku?
7
8
9
10
100
Która planeta znajduje sië najbliûej Sîoïca?

Wenus
Mars
Ziemia
Merkury
1
Która planeta nazywana jest Czerwonâ Planetâ?

Mars
Jowisz
Wenus
Saturn
1000
Jaka jest temperatura wrzenia czystej wody
pod normalnym ciônieniem atmosferycznym?
50 stopni Celsjusza
80 stopni Celsjusza
100 stopni Celsjusza
120 stopni Celsjusza
10
Jaki gaz pochîaniajâ roôliny podczas fotosyntezy?

Tlen
Dwutlenek wëgla
Azot
Tlenek wëgla
100
Ile zëbów ma dorosîy czîowiek, liczâc ósemki?

24
28
30
32
1
Kto odkryî pierwiastki polon i rad?

Ignacy Îukasiewicz
Kazimierz Funk
Maria Skîodowska-Curie
Jan Czochralski
10
Kto sformuîowaî prawo powszechnego ciâûenia?

Galileusz
Albert Einstein
Blaise Pascal
Isaac Newton
1
Która planeta jest najwiëksza
w Ukîadzie Sîonecznym?
Saturn
Neptun
Jowisz
Uran
10
Kto jako pierwszy stanâî na powierzchni Ksiëûyca?

Buzz Aldrin
Michael Collins
John Glenn
Neil Armstrong
1
Który astronom stworzyî teorië heliocentrycznâ,
wedîug której Ziemia krâûy wokóî Sîoïca?
Mikoîaj Kopernik
Ptolemeusz
Johannes Kepler
Tycho Brahe
1000
Jakim przyrzâdem mierzy sië ciônienie atmosferyczne?

Termometrem
Higrometrem
Barometrem
Anemometrem
10
Ile w przybliûeniu wynosi liczba pi?

1,41
1,62
2,72
3,14
1
Która planeta sîynie z wyraúnych pierôcieni?

Saturn
Mars
Wenus
Merkury
1000
Jak nazywa sië galaktyka, w której leûy
Ukîad Sîoneczny?
Andromeda
Droga Mleczna
Wielki Obîok Magellana
Galaktyka Trójkâta
100
Kto jest twórcâ teorii wzglëdnoôci?

Isaac Newton
Niels Bohr
Stephen Hawking
Albert Einstein
1
Który narzâd czîowieka jest najwiëkszy?

Skóra
Wâtroba
Pîuca
Mózg
1000
Jak nazywa sië przejôcie ciaîa staîego w ciecz?

Krzepniëcie
Parowanie
Skraplanie
Topnienie
1
W którym wyrazie nie ma bîëdu ortograficznego?

Ûóîw
Ûuîw
Rzóîw
Ûóîf
1000
Jakim znakiem koïczy sië zdanie oznajmujâce?

Przecinkiem
Znakiem zapytania
Dwukropkiem
Kropkâ
1
Jak nazywamy wyrazy "i", "oraz", "lub",
które îâczâ wyrazy lub zdania?
Przyimki
Spójniki
Zaimki
Partykuîy
100
Jak brzmi liczba mnoga rzeczownika "czîowiek"?

Ludzie
Czîowieki
Czîowiekowie
Ludy
1000
Co znaczy, ûe ktoô "ma muchy w nosie"?

Jest przeziëbiony
Jest bardzo gîodny
Jest zakochany
Jest w zîym humorze
1
Co znaczy "trzymaê za kogoô kciuki"?

Pilnowaê go
Ûyczyê mu powodzenia
Groziê mu
Ômiaê sië z niego
100
Jaki jest stopieï wyûszy przymiotnika "dobry"?

Lepszy
Dobrszy
Najlepszy
Bardziej dobry
1000
Który zapis jest zgodny z zasadami ortografii?

Chumor
Hómor
Chómor
Humor
1
Dokoïcz przysîowie: "Nie chwal dnia przed ..."

Wschodem sîoïca
Ôwitem
Zachodem sîoïca
Kolacjâ
10
Jak brzmi woîacz rzeczownika "mama"?

Mamë
Mamo
Mamie
Mamâ
100
Jak nazywa sië czëôê zdania, która wskazuje
wykonawcë czynnoôci?
Podmiot
Orzeczenie
Przydawka
Dopeînienie
1000
Które litery oznaczajâ samogîoski nosowe?

Ó i u
Î i ï
Â i ë
Ô i ú
10
Co znaczy "owijaê w baweînë"?

Mówiê prosto z mostu
Mówiê bardzo gîoôno
Mówiê szeptem
Mówiê nie wprost
1
Jak rozwinâê skrót "np."?

Nie pamiëtam
Na przykîad
Nowy paragraf
Na poczâtku
100
Kto jest autorem "Pana Tadeusza"?

Juliusz Sîowacki
Adam Mickiewicz
Cyprian Kamil Norwid
Zygmunt Krasiïski
100
Kto napisaî powieôê "Quo vadis"?

Henryk Sienkiewicz
Bolesîaw Prus
Stefan Ûeromski
Wîadysîaw Reymont
1000
Kto napisaî "Lalkë"?

Henryk Sienkiewicz
Eliza Orzeszkowa
Stefan Ûeromski
Bolesîaw Prus
1
Kto napisaî wiersz "Lokomotywa"?

Jan Brzechwa
Maria Konopnicka
Julian Tuwim
Wîadysîaw Broniewski
10
Kto napisaî tragedië "Romeo i Julia"?

Molier
Friedrich Schiller
Lope de Vega
William Szekspir
1
Jak nazywa sië chîopiec, bohater powieôci
"W pustyni i w puszczy"?
Staô Tarkowski
Tomek Wilmowski
Janko Muzykant
Marcin Borowicz
1000
Kto napisaî "Akademië pana Kleksa"?

Julian Tuwim
Jan Brzechwa
Kornel Makuszyïski
Maria Konopnicka
100
W której baôni wilk przebiera sië za babcië?

W "Kopciuszku"
W "Ôpiâcej królewnie"
W "Czerwonym Kapturku"
W "Jasiu i Maîgosi"
10
Kto opisaî w ksiâûce losy Rudego, Alka
i Zoôki z Szarych Szeregów?
Melchior Waïkowicz
Arkady Fiedler
Zofia Kossak
Aleksander Kamiïski
1
Kto napisaî baôï "Brzydkie kaczâtko"?

Bracia Grimm
Hans Christian Andersen
Charles Perrault
Carlo Collodi
100
Z kim zarëcza sië Tadeusz w zakoïczeniu
"Pana Tadeusza"?
Z Telimenâ
Z Ewâ
Z Zosiâ
Z Marysiâ
10
Kto jest autorem przygód Kozioîka Matoîka?

Jan Brzechwa
Julian Tuwim
Czesîaw Janczarski
Kornel Makuszyïski
1
Kto napisaî ksiâûki o Harrym Potterze?

J.K. Rowling
J.R.R. Tolkien
C.S. Lewis
Roald Dahl
1000
Kto napisaî "Wîadcë Pierôcieni"?

C.S. Lewis
George R.R. Martin
J.R.R. Tolkien
Terry Pratchett
10
Kto jest autorem sagi o wiedúminie Geralcie?

Stanisîaw Lem
Andrzej Sapkowski
Jacek Dukaj
Janusz A. Zajdel
100
Jak nazywa sië belgijski detektyw z powieôci
Agathy Christie?
Herkules Poirot
Sherlock Holmes
Panna Marple
Komisarz Maigret
1000
Kto namalowaî "Mona Lisë"?

Michaî Anioî
Leonardo da Vinci
Rafael Santi
Sandro Botticelli
100
Jak nazywa sië muzyk kierujâcy orkiestrâ?

Solista
Kompozytor
Dyrygent
Koncertmistrz
10
Ile strun ma typowa gitara klasyczna?

4
6
8
12
100
Jak nazywa sië hymn païstwowy Polski?

Bogurodzica
Rota
Warszawianka
Mazurek Dâbrowskiego
1
Kto skomponowaî utwór "Dla Elizy"?

Ludwig van Beethoven
Wolfgang A. Mozart
Johann Sebastian Bach
Fryderyk Chopin
1000
Jaki kolor powstaje ze zmieszania farby ûóîtej
i niebieskiej?
Fioletowy
Pomaraïczowy
Zielony
Brâzowy
10
W którym polskim mieôcie moûna oglâdaê obraz
"Dama z gronostajem"?
W Warszawie
W Krakowie
W Gdaïsku
We Wrocîawiu
100
Który film Stanisîawa Barei rozsîawiî zdanie
"Nie mamy païskiego pîaszcza i co pan nam zrobi?"
Poszukiwany, poszukiwana
Brunet wieczorowâ porâ
Nie ma róûy bez ognia
Miô
1
Z jakiego miasta pochodzi zespóî The Beatles?

Z Liverpoolu
Z Londynu
Z Manchesteru
Z Birmingham
1000
Który serial opowiada o lekarzach ze szpitala
w Leônej Górze?
Klan
M jak miîoôê
Na dobre i na zîe
Plebania
10
Kto namalowaî obraz "Krzyk"?

Gustav Klimt
Edvard Munch
Egon Schiele
Pablo Picasso
100
Który bohater dobranocek ma jedno klapniëte ucho?

Miô Colargol
Reksio
Miô Uszatek
Kozioîek Matoîek
10
Jak mieli na imië bracia z kreskówki
ze studia filmowego w Bielsku-Biaîej?
Bolek i Lolek
Jacek i Placek
Tytus i Romek
Lolek i Tolek
1000
Jakie stworzenie widnieje w herbie Warszawy?

Smok
Gryf
Syrena
Jednoroûec
10
Jaki instrument ma klawisze i struny
uderzane mîoteczkami?
Fortepian
Klawesyn
Organy
Akordeon
1000
Jak miaî na imië pies z serialu
"Czterej pancerni i pies"?
Reksio
Azor
Pluto
Szarik
1
Który serial opowiada o przygodach
kapitana Hansa Klossa?
Stawka wiëksza niû ûycie
Kolumbowie
Czterej pancerni i pies
Polskie drogi
1000
Który piîkarz moûe îapaê piîkë rëkami
we wîasnym polu karnym?
Obroïca
Napastnik
Bramkarz
Pomocnik
10
Co ile lat odbywajâ sië letnie igrzyska olimpijskie?

Co 2 lata
Co 3 lata
Co 4 lata
Co 5 lat
10
Ile kóî widnieje na fladze olimpijskiej?

4
5
6
7
100
W jakim kraju narodziîy sië
igrzyska olimpijskie?
We Wîoszech
W Grecji
W Egipcie
W Turcji
100
W której dyscyplinie odbija sië rakietâ lotkë?

W tenisie ziemnym
W squashu
W badmintonie
W tenisie stoîowym
10
Ile punktów daje w koszykówce jeden celny
rzut osobisty?
1
2
3
4
1000
Z ilu metrów wykonuje sië rzut karny
w piîce noûnej?
Z 7 metrów
Z 9 metrów
Z 10 metrów
Z 11 metrów
1
W jakiej dyscyplinie Adam Maîysz zdobywaî
medale olimpijskie?
W biathlonie
W skokach narciarskich
W biegach narciarskich
W kombinacji norweskiej
100
Która figura szachowa porusza sië "po literze L"?

Skoczek
Goniec
Wieûa
Hetman
1000
Co w piîce noûnej oznacza hat-trick?

Trzy gole jednego gracza
Gol z rzutu roûnego
Gol strzelony gîowâ
Trzy kartki w meczu
1000
W jakich krajach rozgrywany jest
Turniej Czterech Skoczni?
W Polsce i Czechach
W Norwegii i Finlandii
W Szwajcarii i Wîoszech
W Niemczech i Austrii
1
Które zwierzë lâdowe jest najszybsze?

Gepard
Lew
Zebra
Koï
1000
Ile nóg ma pajâk?

6
8
10
12
100
Który duûy ptak buduje gniazda na sîupach
i dachach w polskich wsiach?
Czapla siwa
Ûuraw
Îabëdú
Bocian biaîy
1
Które zwierzë nazywane jest królem zwierzât?

Tygrys
Sîoï
Lew
Niedúwiedú
10
Które z tych zwierzât zapada w sen zimowy?

Wilk
Lis
Zajâc
Jeû
1
Na jakim drzewie rosnâ ûoîëdzie?

Na buku
Na dëbie
Na grabie
Na kasztanowcu
100
Które drzewo ma charakterystycznâ biaîâ korë?

Sosna
Lipa
Dâb
Brzoza
1
Które zwierzë morskie jest ssakiem?

Rekin
Tuïczyk
Delfin
Oômiornica
10
Która puszcza leûy na granicy Polski i Biaîorusi?

Puszcza Biaîowieska
Puszcza Kampinoska
Puszcza Notecka
Puszcza Niepoîomicka
1000
Który z tych grzybów jest ômiertelnie trujâcy?

Borowik szlachetny
Muchomor sromotnikowy
Pieprznik jadalny
Maôlak zwyczajny
100
Czym gîównie ûywi sië panda wielka?

Rybami
Eukaliptusem
Owadami
Bambusem
1
Który z tych kwiatów zakwita jako jeden
z pierwszych wczesnâ wiosnâ?
Przebiônieg
Sîonecznik
Chaber
Mak
1000
Który z tych ptaków nie potrafi lataê?

Orzeî
Jaskóîka
Struô
Îabëdú
10
Który ptak uchodzi za symbol mâdroôci?

Sowa
Goîâb
Paw
Sroka
1000
Który ptak podrzuca jaja do gniazd innych ptaków?

Sroka
Dudek
Kukuîka
Szpak
10
Gdzie ûyje pingwin cesarski?

Na Grenlandii
Na Alasce
Na Islandii
Na Antarktydzie
1
Ile dni ma rok przestëpny?

354
360
365
366
1
Którego dnia obchodzimy w Polsce
Narodowe Ôwiëto Niepodlegîoôci?
11 listopada
3 maja
1 listopada
15 sierpnia
1000
Jak nazywa sië zupa na zakwasie z mâki ûytniej?

Ûurek
Krupnik
Kapuôniak
Rosóî
1000
Ile potraw wedîug tradycji podaje sië
na wigilijnâ wieczerzë?
10
12
15
20
100
Jaki ksztaît ma znak drogowy STOP?

Trójkât
Koîo
Kwadrat
Oômiokât
1
Co tradycyjnie zajada sië w tîusty czwartek?

Pierogi
Pâczki
Goîâbki
Kluski ôlâskie
100
Co jest farszem tradycyjnych pierogów ruskich?

Kapusta i grzyby
Miëso mielone
Ziemniaki i twaróg
Szpinak i ser feta
10
Z jakiego warzywa gotuje sië barszcz czerwony?

Z pomidorów
Z kapusty
Z marchwi
Z buraków
1
Co tradycyjnie leje sië przez klucz w andrzejki?

Mleko
Wosk
Miód
Oliwë
100
Z jakiego miësa przyrzâdza sië kotlet schabowy?

Z wieprzowiny
Z woîowiny
Z cielëciny
Z drobiu
1000
Jakie warzywo jest gîównym skîadnikiem bigosu?

Ziemniaki
Buraki
Fasola
Kapusta
1
Ile miesiëcy w roku ma 31 dni?

4
5
6
7
1
Czym dzielâ sië Polacy przed wieczerzâ
wigilijnâ?
Opîatkiem
Jajkiem
Chlebem
Piernikiem
1000
Gdzie leûâ nadmorskie miejscowoôci Jurata
i Jastarnia?
Na Mierzei Wiôlanej
Na Póîwyspie Helskim
Na Mierzei Kuroïskiej
Na wyspie Wolin
100
W jakim païstwie ûyjâ na wolnoôci kangury?

W Argentynie
W RPA
W Australii
W Brazylii
10
W którym païstwie leûy Barcelona?

W Portugalii
We Wîoszech
W Hiszpanii
We Francji
10
Jak nazywa sië szczyt z duûym ûelaznym krzyûem,
widoczny z Zakopanego?
Giewont
Kasprowy Wierch
Rysy
Gubaîówka
1000
Jak poprawnie uzupeîniê zdanie: "Daîem koôê ..."?

Psowi
Piesowi
Psu
Psiu
10
W którym wyrazie wystëpuje dwuznak?

Sowa
Szafa
Kura
Lato
100
Co znaczy przysîowie "Gdzie kucharek szeôê,
tam nie ma co jeôê"?
Warto gotowaê razem
Kuchnia musi byê duûa
Za duûo osób szkodzi
Jedzenia zawsze brak
10
Co oznacza wyraûenie "buîka z masîem"?

Coô bardzo drogiego
Coô nudnego
Coô bardzo îatwego
Coô niezdrowego
10
Co robi ktoô, kto "robi z igîy widîy"?

Naprawia stare rzeczy
Wyolbrzymia drobiazgi
Pracuje bardzo dokîadnie
Marnuje pieniâdze
100
Kto napisaî "Dzieci z Bullerbyn"?

Tove Jansson
Astrid Lindgren
Roald Dahl
Michael Ende
100
Ilu muzyków gra w kwartecie?

2
3
4
5
10
Kto namalowaî "Bitwë pod Grunwaldem"?

Jan Matejko
Józef Cheîmoïski
Jacek Malczewski
Wojciech Kossak
1000
W jakiej miejscowoôci urodziî sië Fryderyk Chopin?

W Ûelazowej Woli
W Warszawie
W Dusznikach-Zdroju
W Szafarni
1000
Ile pól ma szachownica?

36
49
64
100
10
Jakâ kartkë pokazuje sëdzia piîkarski,
wykluczajâc zawodnika z gry?
Czerwonâ
Ûóîtâ
Zielonâ
Niebieskâ
1000
Ile minut trwa podstawowy czas gry
w meczu piîki noûnej?
80
90
100
120
100
W której grze strike oznacza przewrócenie
wszystkich pinów pierwszym rzutem?
W bilardzie
W krëglach
W golfie
W curlingu
100
Z jakiego kraju pochodzâ zapasy sumo?

Z Chin
Z Korei
Z Japonii
Z Mongolii
10
Ile pionów ma kaûdy gracz na poczâtku
partii szachów, nie liczâc figur?
6
8
10
16
100
Ile punktów dostaje druûyna za zwyciëstwo
w meczu ligi piîkarskiej?
1
2
3
4
10
Jak nazywa sië larwa ûaby?

Poczwarka
Gâsienica
Kijanka
Czerw
10
W czym pszczelarz hoduje pszczoîy?

W ulu
W kojcu
W ûîobie
W paôniku
1000
Które zwierzë ma najdîuûszâ szyjë?

Wielbîâd
Lama
Ûyrafa
Koï
10
Jak nazywa sië zielony barwnik roôlin?

Hemoglobina
Karoten
Melanina
Chlorofil
1
Z czego powstaî bursztyn?

Ze skamieniaîego koralu
Z popioîu wulkanicznego
Z muszli miëczaków
Ze skamieniaîej ûywicy
1
Ile lat trzeba skoïczyê, by móc gîosowaê
w wyborach do Sejmu?
16 lat
18 lat
20 lat
21 lat
100
Którego dnia obchodzi sië w Polsce Dzieï Dziecka?

1 czerwca
1 maja
21 marca
6 grudnia
1000
Kto byî wokalistâ zespoîu Queen?

Mick Jagger
David Bowie
Elton John
Freddie Mercury
1
Którego piosenkarza nazywano "królem popu"?

Elvisa Presleya
Eltona Johna
Davida Bowiego
Michaela Jacksona
1
Który szwedzki zespóî nagraî przebój
"Dancing Queen"?
ABBA
Roxette
Europe
Ace of Base
1000
Kto ôpiewaî piosenkë "Kolorowe jarmarki"?

Irena Santor
Anna German
Urszula Sipiïska
Maryla Rodowicz
1
Którego dnia obchodzi sië
ôwiëto Trzech Króli?
6 stycznia
1 stycznia
2 lutego
24 grudnia
1000
Kto byî wîadcâ bogów w mitologii greckiej?

Posejdon
Hades
Apollo
Zeus
1
Ilu apostoîów wybraî Jezus wedîug Ewangelii?

7
10
12
14
10
Jak nazywa sië ôwiëta ksiëga islamu?

Tora
Koran
Talmud
Wedy
100
Kto wedîug Biblii zbudowaî arkë,
by przetrwaê potop?
Mojûesz
Abraham
Dawid
Noe
1
Jakie imië przyjâî Karol Wojtyîa
po wyborze na papieûa?
Pius XII
Jan Paweî II
Paweî VI
Jan Paweî I
100
W którym roku Polska wstâpiîa do Unii Europejskiej?

1995
2004
2007
2010
100
W którym roku samoloty porwane przez terrorystów
uderzyîy w wieûe World Trade Center?
1998
2001
2003
2005
100
W którym roku Ôwiatowa Organizacja Zdrowia
ogîosiîa pandemië COVID-19?
2018
2019
2020
2021
10
Z jakim païstwem Polska zorganizowaîa
mistrzostwa Europy w piîce noûnej w 2012 roku?
Z Niemcami
Z Czechami
Z Ukrainâ
Z Litwâ
10
Kto opatentowaî telefon w 1876 roku?

Alexander Graham Bell
Thomas Edison
Nikola Tesla
Guglielmo Marconi
1000
Jak potocznie nazywa sië po polsku znak @
w adresie poczty elektronicznej?
Kotwica
Krówka
Maîpa
Pajâczek
10
W którym kraju wynaleziono papier?

W Egipcie
W Grecji
W Chinach
W Indiach
10
Jak nazywa sië ukîad, który wykonuje
obliczenia w komputerze?
Procesor
Zasilacz
Monitor
Gîoônik
1000
Którâ firmë zaîoûyli w 1976 roku
Steve Jobs i Steve Wozniak?
Microsoft
IBM
Apple
Intel
10
Ile groszy ma jeden zîoty?

10
50
100
1000
10
Jaka waluta trafiîa w 2002 roku do portfeli
mieszkaïców Berlina i Paryûa?
Euro
Dolar
Frank
Rubel
1000
Jak nazywa sië waluta Wielkiej Brytanii?

Euro
Dolar
Korona
Funt
1
Jak nazywa sië bank centralny Polski?

PKO Bank Polski
Bank Handlowy
Narodowy Bank Polski
Bank Pekao
10
Jak nazywa sië plan dochodów i wydatków
païstwa na dany rok?
Budûet
Bilans
Inwentarz
Rachunek
1000
Z nasion jakiej roôliny wytwarza sië czekoladë?

Kawowca
Kakaowca
Wanilii
Leszczyny
100
Z jakiego zboûa robi sië popcorn?

Z pszenicy
Z ryûu
Z kukurydzy
Z owsa
10
Z jakiego kraju pochodzi paella?

Z Wîoch
Z Hiszpanii
Z Portugalii
Z Meksyku
100
Jakie maîe pieroûki dodaje sië do barszczu
na Wigilië?
Kopytka
Îazanki
Pyzy
Uszka
1
Jak nazywa sië ciasto z jabîkami?

Sernik
Szarlotka
Makowiec
Piernik
100
