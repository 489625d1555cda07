Który wielki mistrz zakonu polegî
w bitwie pod Grunwaldem?
Konrad Wallenrod
Hermann von Salza
Winrich von Kniprode
Ulrich von Jungingen
1
Kto byî komendantem Westerplatte
podczas jego obrony?
Stanisîaw Sosabowski
Wîadysîaw Anders
Henryk Sucharski
Stefan Rowecki
10
Który król Polski polegî w bitwie w 1444 roku?

Wîadysîaw Warneïczyk
Wîadysîaw Jagieîîo
Kazimierz Jagielloïczyk
Jan Olbracht
1000
Który król zaîoûyî w 1364 roku pierwszy
uniwersytet na ziemiach polskich?
Wîadysîaw Jagieîîo
Bolesîaw Chrobry
Wîadysîaw Îokietek
Kazimierz Wielki
1
Kto byî Naczelnikiem Païstwa w odrodzonej Polsce?

Roman Dmowski
Ignacy Paderewski
Józef Piîsudski
Wincenty Witos
10
Który wódz przeprawiî sië w 218 roku p.n.e.
przez Alpy ze sîoniami?
Hannibal
Hamilkar Barkas
Scypion Afrykaïski
Spartakus
1000
Kto byî pierwszym cesarzem rzymskim?

Juliusz Cezar
Oktawian August
Neron
Kaligula
100
W którym roku zawarto unië lubelskâ?

1454
1548
1569
1596
10
W którym roku wybuchîo powstanie listopadowe?

1825
1830
1846
1848
100
W której bitwie Napoleon poniósî w 1815 roku
ostatecznâ klëskë?
Pod Austerlitz
Pod Lipskiem
Pod Borodino
Pod Waterloo
1
Grobowiec którego faraona odkryî w 1922 roku
Howard Carter?
Ramzesa II
Cheopsa
Tutanchamona
Echnatona
10
Który prezydent USA ogîosiî
proklamacjë emancypacji niewolników?
Abraham Lincoln
George Washington
Thomas Jefferson
Ulysses Grant
1000
Czyja wyprawa jako pierwsza opîynëîa kulë ziemskâ?

Ferdynanda Magellana
Vasco da Gamy
Krzysztofa Kolumba
Jamesa Cooka
1000
Jak nazywano godzinë, o której 1 sierpnia
rozpoczëîo sië powstanie w okupowanej stolicy?
Godzina X
Godzina P
Godzina W
Godzina R
10
W którym roku rozpoczëîa sië wojna trzydziestoletnia?

1588
1605
1618
1648
10
Który cesarz rzymski wydaî w 313 roku
edykt mediolaïski?
Konstantyn Wielki
Septymiusz Sewer
Trajan
Dioklecjan
1000
Kogo Konrad Mazowiecki sprowadziî
na ziemië cheîmiïskâ?
Krzyûaków
Templariuszy
Joannitów
Kawalerów mieczowych
1000
W którym roku wybuchîo powstanie styczniowe?

1848
1861
1863
1864
10
Jak potocznie nazywa sië pakt, którego tajny protokóî
dzieliî Europë Wschodniâ miëdzy Hitlera i Stalina?
Pakt Briand-Kellogg
Pakt Ribbentrop-Moîotow
Ukîad monachijski
Traktat wersalski
100
W którym roku paryûanie zdobyli Bastylië?

1776
1789
1793
1799
100
Kto byî pierwszym prezydentem II Rzeczypospolitej?

Gabriel Narutowicz
Stanisîaw Wojciechowski
Ignacy Moôcicki
Józef Piîsudski
1000
Na której wyspie zmarî w 1821 roku
Napoleon Bonaparte?
Na Elbie
Na Ôwiëtej Helenie
Na Korsyce
Na Malcie
100
Nad jakâ rzekâ leûy Paryû?

Nad Loarâ
Nad Sekwanâ
Nad Rodanem
Nad Garonnâ
100
Jakie miasto jest stolicâ Nowej Zelandii?

Auckland
Christchurch
Hamilton
Wellington
1
Nad jakâ rzekâ leûy Lublin?

Nad Wieprzem
Nad Bugiem
Nad Sanem
Nad Bystrzycâ
1
W którym païstwie znajdujâ sië ruiny Machu Picchu?

W Boliwii
W Peru
W Meksyku
W Chile
100
Jak nazywa sië cieônina oddzielajâca Europë od Afryki?

Kaletaïska
Mesyïska
Gibraltarska
Kerczeïska
10
Która góra w Beskidach ma na stokach
úródîa najdîuûszej polskiej rzeki?
Barania Góra
Babia Góra
Skrzyczne
Pilsko
1000
W którym województwie leûy Zakopane?

W maîopolskim
W ôlâskim
W podkarpackim
W ôwiëtokrzyskim
1000
Na jakim póîwyspie leûy Portugalia?

Na Apeniïskim
Na Iberyjskim
Na Baîkaïskim
Na Skandynawskim
100
Który stan USA ma najwiëkszâ powierzchnië?

Teksas
Kalifornia
Montana
Alaska
1
Które païstwo ma najwiëkszâ powierzchnië
w Afryce od czasu podziaîu Sudanu?
Libia
Algieria
DR Konga
Egipt
100
Kto w komedii "Zemsta" jest Rejentem?

Raptusiewicz
Milczek
Papkin
Dyndalski
100
Jak ma na imië siostra Balladyny,
którâ bohaterka zabija podczas zbierania malin?
Graûyna
Alina
Goplana
Aldona
100
Jaka jest najwiëksza wyspa ôwiata?

Grenlandia
Nowa Gwinea
Borneo
Madagaskar
1000
Jaki jest najwyûszy szczyt Alp?

Matterhorn
Monte Rosa
Grossglockner
Mont Blanc
1
Jakie miasto jest stolicâ Turcji?

Ankara
Stambuî
Izmir
Bursa
1000
Nad jakâ rzekâ leûy Poznaï?

Nad Odrâ
Nad Noteciâ
Nad Prosnâ
Nad Wartâ
1
Jaki jest najwyûszy szczyt Afryki?

Mount Kenya
Mount Elgon
Ras Daszan
Kilimandûaro
1
W którym parku narodowym znajdujâ sië
sîynne ruchome wydmy?
W Woliïskim
W Sîowiïskim
W Kampinoskim
W Wigierskim
100
Jakie miasto jest stolicâ Kanady?

Ottawa
Toronto
Montreal
Vancouver
1000
Jakie miasto jest stolicâ województwa
podkarpackiego?
Rzeszów
Przemyôl
Krosno
Sanok
1000
Przez jakâ stolicë przepîywa Weîtawa?

Przez Wiedeï
Przez Bratysîawë
Przez Pragë
Przez Budapeszt
10
Jakie morze oblewa Peloponez od zachodu?

Egejskie
Adriatyckie
Joïskie
Tyrreïskie
10
Jak nazywa sië najwiëksze jezioro Afryki?

Jezioro Tanganika
Jezioro Malawi
Jezioro Czad
Jezioro Wiktorii
1
Jakie pH ma roztwór obojëtny
w temperaturze 25 stopni Celsjusza?
1
7
10
14
100
Ile chromosomów ma komórka somatyczna czîowieka?

23
44
46
48
10
Kto jest twórcâ ukîadu okresowego pierwiastków?

Antoine Lavoisier
John Dalton
Niels Bohr
Dmitrij Mendelejew
1
Jaki wzór chemiczny ma ozon?

O3
O2
H2O2
CO2
1000
Jakâ wielkoôê fizycznâ wyraûa sië w hercach?

Moc
Ciônienie
Energië
Czëstotliwoôê
1
Jak nazywa sië podziaî komórki, w którym
liczba chromosomów maleje o poîowë?
Mitoza
Mejoza
Amitoza
Cytokineza
100
Który ksiëûyc jako jedyny w Ukîadzie
Sîonecznym ma gëstâ atmosferë?
Ganimedes
Europa
Tryton
Tytan
1
Który narzâd wytwarza insulinë?

Wâtroba
Ôledziona
Trzustka
Nerka
10
Która planeta Ukîadu Sîonecznego jest najgorëtsza?

Wenus
Merkury
Mars
Jowisz
1000
Ile w przybliûeniu wynosi przyspieszenie ziemskie?

1,62 m/s2
6,67 m/s2
9,81 m/s2
12,4 m/s2
10
W którym roku wystrzelono pierwszego
sztucznego satelitë Ziemi?
1949
1957
1961
1969
100
Jak nazywa sië jednostka mocy w ukîadzie SI?

Dûul
Wolt
Kelwin
Wat
1
Kto odkryî, ûe planety krâûâ wokóî Sîoïca
po orbitach eliptycznych?
Galileusz
Mikoîaj Kopernik
Tycho Brahe
Johannes Kepler
1
Jaka jest najdîuûsza koôê w ciele czîowieka?

Koôê piszczelowa
Koôê udowa
Koôê ramienna
Koôê strzaîkowa
100
Jaki pierwiastek ma symbol chemiczny K?

Wapï
Krypton
Potas
Kobalt
10
Jak nazywa sië przejôcie ciaîa staîego
bezpoôrednio w gaz?
Resublimacja
Parowanie
Kondensacja
Sublimacja
1
Z jakiego pierwiastka zbudowany jest diament?

Z krzemu
Z wëgla
Z boru
Z azotu
100
Które organella nazywa sië "elektrowniami" komórki?

Rybosomy
Lizosomy
Wakuole
Mitochondria
1
Który pierwiastek chemiczny jest najlûejszy?

Hel
Wodór
Lit
Tlen
100
Ile w przybliûeniu wynosi prëdkoôê ôwiatîa
w próûni?
30 000 km/s
150 000 km/s
300 000 km/s
3 000 000 km/s
10
Która gwiazda leûy najbliûej Ukîadu Sîonecznego?

Proxima Centauri
Syriusz
Gwiazda Barnarda
Betelgeza
1000
Jak nazywa sië jednostka siîy w ukîadzie SI?

Dûul
Paskal
Kulomb
Niuton
1
Ile komór, nie liczâc przedsionków,
ma serce czîowieka?
1
2
3
4
100
Ile stopni Celsjusza wynosi zero bezwzglëdne?

-459,67
-273,15
-263,15
-237,15
100
Jak brzmi dopeîniacz liczby mnogiej sîowa "rëka"?

Rëk
Rëków
Râków
Râk
1
Jak nazywa sië zmienna czëôê wyrazu,
np. -ami w "kotami"?
Rdzeï
Przedrostek
Temat
Koïcówka
1
Jak poprawnie zapisaê "nie" ze sîowem "wiedzâc"?

Niewiedzâc
Nie-wiedzâc
Niewiedzac
Nie wiedzâc
1
Jak nazywa sië przestarzaîy wyraz,
np. "azali" albo "jeno"?
Neologizm
Archaizm
Kolokwializm
Dialektyzm
100
Która forma czasownika jest w trybie rozkazujâcym?

Czytaj
Czytaî
Czytaîby
Czyta
1000
Na jakie pytania odpowiada narzëdnik?

Z kim? Z czym?
Kogo? Czego?
Komu? Czemu?
O kim? O czym?
1000
W jakim czasie jest forma "bëdë pisaî"?

W przyszîym prostym
W przyszîym zîoûonym
W teraúniejszym
W zaprzeszîym
100
Co oznacza wyraûenie "piëta achillesowa"?

Sîaby punkt
Wielkâ siîë
Ukryty talent
Trudnâ decyzjë
1000
Jak nazywa sië wyraz naôladujâcy dúwiëk,
np. "kukuryku" albo "bëc"?
Neologizm
Eufemizm
Personifikacja
Onomatopeja
1
Jakim ôrodkiem stylistycznym jest "biaîy jak ônieg"?

Metaforâ
Epitetem
Porównaniem
Hiperbolâ
10
Jak nazywa sië wyraz czytany wspak tak samo,
np. "kajak"?
Anagram
Akronim
Homonim
Palindrom
1
Kogo nazywamy "wilkiem w owczej skórze"?

Tchórza
Samotnika
Îakomczucha
Obîudnika
1
Co znaczy "mieê wëûa w kieszeni"?

Byê skâpym
Byê odwaûnym
Byê podstëpnym
Byê bogatym
1000
Co oznaczajâ "krokodyle îzy"?

Udawany ûal
Îzy szczëôcia
Pîacz dziecka
Wielkâ rozpacz
1000
Na jakâ gîoskë wymienia sië "ó" w sîowie "stóî"?

Na u
Na e
Na o
Na a
10
Który z tych wyrazów jest przysîówkiem?

Szybki
Szybkoôê
Szybowaê
Szybko
1
Jak nazywajâ sië wyrazy o przeciwstawnym
znaczeniu, np. "wysoki" i "niski"?
Synonimy
Antonimy
Homonimy
Paronimy
100
Który wyraz zapisano poprawnie?

Chrzâszcz
Hrzâszcz
Chûâszcz
Chrzëszcz
1000
Jakâ czëôciâ mowy jest wyraz "oni"?

Rzeczownikiem
Liczebnikiem
Partykuîâ
Zaimkiem
1
Co oznacza wyraûenie "syzyfowa praca"?

Dobrze pîatnâ posadë
Pracë zespoîowâ
Daremny wysiîek
Nocnâ zmianë
10
Jak poprawnie zapisaê sîowo znaczâce "rzeczywiôcie"?

Naprawdë
Na prawdë
Naprawde
Na prawde
1000
Która forma bezokolicznika jest poprawna?

Wziâôê
Wziâúê
Wziâc
Wziâê
1
Kto jest autorem powieôci "Dûuma"?

Albert Camus
Jean-Paul Sartre
Franz Kafka
Ernest Hemingway
1000
Kto jest autorem dramatu "Faust"?

Johann W. Goethe
Friedrich Schiller
Heinrich Heine
Thomas Mann
1000
Kto napisaî powieôê "Wojna i pokój"?

Lew Toîstoj
Fiodor Dostojewski
Iwan Turgieniew
Aleksander Puszkin
1000
W jakim mieôcie toczy sië akcja "Romea i Julii"?

W Wenecji
W Mantui
W Weronie
W Padwie
10
Który poeta napisaî dramat "Kordian"?

Juliusz Sîowacki
Adam Mickiewicz
Zygmunt Krasiïski
Cyprian Norwid
1000
Którego poetë nazywano "ksiëciem poetów polskich"?

Ignacego Krasickiego
Jana Kochanowskiego
Adama Mickiewicza
Mikoîaja Reja
1000
Kto napisaî "Moralnoôê pani Dulskiej"?

Eliza Orzeszkowa
Maria Dâbrowska
Gabriela Zapolska
Zofia Naîkowska
10
Kto jest autorem "Kubusia Puchatka"?

Lewis Carroll
Beatrix Potter
A.A. Milne
Kenneth Grahame
10
Kto napisaî "Anië z Zielonego Wzgórza"?

Lucy Maud Montgomery
Louisa May Alcott
Frances H. Burnett
Jane Austen
1000
Kto jest autorem powieôci "Rok 1984"?

Aldous Huxley
George Orwell
Ray Bradbury
Herbert G. Wells
100
Kto napisaî powieôê "Przedwioônie"?

Stefan Ûeromski
Zofia Naîkowska
Bolesîaw Prus
Maria Dâbrowska
1000
Kto napisaî powieôê o Robinsonie Kruzoe?

Jonathan Swift
Robert L. Stevenson
Daniel Defoe
Walter Scott
10
W jakim kraju rozgrywa sië akcja "Hamleta"?

W Danii
W Szkocji
W Norwegii
W Anglii
1000
Jaki tytuî nosi pierwsza czëôê "Trylogii"?

Ogniem i mieczem
Potop
Pan Woîodyjowski
Quo vadis
1000
Kto napisaî: "Polacy nie gësi, iû swój jëzyk majâ"?

Jan Kochanowski
Ignacy Krasicki
Mikoîaj Rej
Piotr Skarga
10
Kto napisaî dramat "Wesele"?

Stanisîaw Wyspiaïski
Aleksander Fredro
Gabriela Zapolska
Juliusz Sîowacki
1000
Kto jest autorkâ powieôci "Nad Niemnem"?

Maria Konopnicka
Eliza Orzeszkowa
Maria Dâbrowska
Zofia Naîkowska
100
Jakim gatunkiem literackim jest "Pan Tadeusz"?

Tragediâ
Nowelâ
Komediâ
Epopejâ
1
Który polski pisarz otrzymaî Nagrodë Nobla
w 1905 roku?
Jan Kasprowicz
Henryk Sienkiewicz
Bolesîaw Prus
Stefan Ûeromski
100
Jak nazywa sië gîówny bohater "Lalki"?

Stanisîaw Wokulski
Ignacy Rzecki
Tomasz Îëcki
Julian Ochocki
1000
Kim naprawdë byî ksiâdz Robak z "Pana Tadeusza"?

Jackiem Soplicâ
Sëdziâ Soplicâ
Gerwazym Rëbajîâ
Maêkiem Dobrzyïskim
1000
Jak miaîa na imië ûona Odyseusza?

Helena
Penelopa
Andromacha
Kirke
100
W którym stuleciu ûyî i tworzyî Jan Kochanowski?

W XIV wieku
W XV wieku
W XVI wieku
W XVII wieku
10
Jakie imië nosi Kmicic, bohater "Potopu"?

Michaî
Jan
Andrzej
Longin
10
Jak naprawdë nazywaî sië autor "Lalki"?

Aleksander Ôwiëtochowski
Aleksander Gîowacki
Józef Ignacy Kraszewski
Stanisîaw Witkiewicz
100
Kto wyreûyserowaî film "Psychoza" z 1960 roku?

Stanley Kubrick
Fritz Lang
Alfred Hitchcock
Billy Wilder
10
Kto napisaî sîowa polskiego hymnu narodowego?

Julian Ursyn Niemcewicz
Tadeusz Koôciuszko
Ignacy Krasicki
Józef Wybicki
1
Który polski reûyser otrzymaî w 2000 roku
Oscara za caîoksztaît twórczoôci?
Krzysztof Kieôlowski
Andrzej Wajda
Krzysztof Zanussi
Jerzy Hoffman
100
Kto skomponowaî balet "Dziadek do orzechów"?

Siergiej Prokofiew
Igor Strawiïski
Nikoîaj Rimski-Korsakow
Piotr Czajkowski
1
Na jakim instrumencie graî Henryk Wieniawski?

Na fortepianie
Na wiolonczeli
Na flecie
Na skrzypcach
1
Kto skomponowaî operë "Straszny dwór"?

Karol Kurpiïski
Stanisîaw Moniuszko
Wîadysîaw Ûeleïski
Ignacy Jan Paderewski
100
Co ile lat odbywa sië Konkurs Chopinowski
w Warszawie?
Co 3 lata
Co 4 lata
Co 5 lat
Co 6 lat
10
Kto wyrzeúbiî sîynnego "Myôliciela"?

Michaî Anioî
Gian Lorenzo Bernini
Auguste Rodin
Antonio Canova
10
Z okazji jakiego wydarzenia zbudowano w 1889 roku
wieûë Eiffla?
Wystawy ôwiatowej
Koronacji cesarza
Igrzysk olimpijskich
Zakoïczenia wojny
1000
Kto namalowaî "Gwiaúdzistâ noc"?

Claude Monet
Vincent van Gogh
Paul Gauguin
Edvard Munch
100
Kto skomponowaî operë "Czarodziejski flet"?

Giuseppe Verdi
Richard Wagner
Wolfgang Amadeus Mozart
Gioacchino Rossini
10
Kto namalowaî "Dziewczynë z perîâ"?

Jan Vermeer
Rembrandt
Peter Paul Rubens
Frans Hals
1000
Kto wyreûyserowaî "Dekalog" i trylogië "Trzy kolory"?

Andrzej Wajda
Agnieszka Holland
Krzysztof Zanussi
Krzysztof Kieôlowski
1
Kto skomponowaî cykl koncertów
"Cztery pory roku"?
Johann Sebastian Bach
Antonio Vivaldi
Georg F. Händel
Arcangelo Corelli
100
Kto wyreûyserowaî film "Ojciec chrzestny"?

Martin Scorsese
Steven Spielberg
Francis Ford Coppola
Brian De Palma
10
Który film zdobyî w 1981 roku Zîotâ Palmë
w Cannes?
Czîowiek z ûelaza
Czîowiek z marmuru
Ziemia obiecana
Kanaî
1000
Kto wyreûyserowaî film "Pianista" (2002)?

Andrzej Wajda
Agnieszka Holland
Krzysztof Zanussi
Roman Polaïski
1
Który zespóî nagraî przebój "Satisfaction"?

The Beatles
The Who
The Rolling Stones
The Doors
10
Kto skomponowaî operë "Carmen"?

Giacomo Puccini
Giuseppe Verdi
Charles Gounod
Georges Bizet
1
Jaki styl architektoniczny reprezentuje
katedra Notre-Dame w Paryûu?
Barok
Gotyk
Renesans
Klasycyzm
100
W którym muzeum moûna oglâdaê "Mona Lisë"?

W Prado
W Luwrze
W Galerii Uffizi
W Ermitaûu
100
Kto skomponowaî muzykë do filmu "Gwiezdne wojny"?

Hans Zimmer
Ennio Morricone
Howard Shore
John Williams
1
Ile metrów ma jedno okrâûenie standardowej
bieûni lekkoatletycznej?
300 m
400 m
500 m
800 m
100
Z jakiego kraju wywodzi sië taekwondo?

Z Japonii
Z Chin
Z Korei
Z Tajlandii
10
W jakiej dyscyplinie rywalizuje sië
o Puchar Stanleya?
W koszykówce
W baseballu
W futbolu amerykaïskim
W hokeju na lodzie
1
W jakiej dyscyplinie rozgrywa sië Puchar Davisa?

W golfie
W ûeglarstwie
W tenisie
W badmintonie
10
Ilu zawodników jednej druûyny gra jednoczeônie
na boisku w siatkówce?
5
6
7
9
100
Na jakiej nawierzchni rozgrywa sië turniej Wimbledon?

Na mâczce ceglanej
Na nawierzchni twardej
Na dywanie
Na trawie
1
Jak nazywa sië zakopiaïska skocznia, na której
odbywajâ sië zawody Pucharu Ôwiata?
Ôrednia Krokiew
Wielka Krokiew
Malinka
Letalnica
100
Który styl pîywacki jest najszybszy?

Kraul
Motylkowy
Grzbietowy
Klasyczny
1000
Jak nazywa sië siatkarz specjalizujâcy sië
w przyjëciu i obronie, w koszulce innego koloru?
Libero
Rozgrywajâcy
Atakujâcy
Ôrodkowy
1000
Jakâ dîugoôê ma basen olimpijski?

25 m
33 m
50 m
100 m
10
W którym mieôcie odbyîy sië w 1896 roku
pierwsze nowoûytne igrzyska olimpijskie?
W Paryûu
W Londynie
W Atenach
W Olimpii
10
Ile minut trwa runda w zawodowym boksie mëûczyzn?

2
3
4
5
100
Jakie zwierzë jest najwiëkszym gryzoniem ôwiata?

Bóbr
Kapibara
Jeûozwierz
Nutria
100
Jaki owad przenosi zarodúce malarii?

Komar
Mucha tse-tse
Pchîa
Wesz
1000
Jaka roôlina jest symbolem Irlandii?

Róûa
Koniczyna
Oset
Tulipan
100
Które z tych zwierzât jest torbaczem?

Panda
Koala
Leniwiec
Pancernik
100
Która z tych ryb wëdruje z morza do rzek na tarîo?

Dorsz
Ôledú
Îosoô
Flâdra
10
Jak nazywa sië gîówny bohater "Zbrodni i kary"?

Eugeniusz Oniegin
Rodion Raskolnikow
Ilja Obîomow
Grigorij Pieczorin
100
Jak nazywa sië nauka o ptakach?

Ornitologia
Entomologia
Ichtiologia
Herpetologia
1000
Jak w gwarze îowieckiej nazywa sië samica jelenia?

Klëpa
Locha
Îania
Wadera
10
Który z tych ssaków skîada jaja?

Dziobak
Kangur
Jeû
Leniwiec
1000
Jakie zwierzë jest symbolem parku narodowego
z siedzibâ w Zakopanem?
Ôwistak
Niedúwiedú
Kozica
Ryô
10
Jaki jest najwiëkszy ptak drapieûny
gniazdujâcy w Polsce?
Orzeî przedni
Myszoîów
Bielik
Kania ruda
10
Jakie zwierzë buduje ûeremia?

Wydra
Kret
Borsuk
Bóbr
1
Jak nazywa sië gîówny bohater "Przedwioônia"?

Tomasz Judym
Cezary Baryka
Andrzej Radek
Zenon Ziembiewicz
100
Z czego wytwarza sië naturalny korek do butelek?

Z kory dëbu
Z kory brzozy
Z kory sosny
Z drewna balsy
1000
Jak nazywa sië mleczny sok drzew,
z którego otrzymuje sië kauczuk naturalny?
Ûywica
Szelak
Melasa
Lateks
1
Jakie zwyciëstwo nazywamy pyrrusowym?

Odniesione podstëpem
Caîkiem przypadkowe
Odniesione bez walki
Zbyt drogo okupione
1
Jaki ser kîadzie sië na klasycznâ pizzë margherita?

Parmezan
Mozzarellë
Gorgonzolë
Fetë
100
Ilu senatorów liczy Senat RP?

50
100
150
200
100
Jaki jest makaron ugotowany "al dente"?

Rozgotowany
Podany na zimno
Z sosem pomidorowym
Lekko twardy
1
Jakâ przyprawë otrzymuje sië z wysuszonych
znamion sîupków krokusa?
Szafran
Kurkumë
Kardamon
Imbir
1000
Ile sztuk to kopa?

12
15
60
100
10
Jak nazywa sië weselny obrzëd zdjëcia welonu
pannie mîodej?
Zarëczyny
Oczepiny
Swaty
Poprawiny
100
Jak nazywa sië pîaskie wielkanocne ciasto
zdobione lukrem i bakaliami?
Makowiec
Mazurek
Piernik
Szarlotka
100
Z czego przyrzâdza sië hummus?

Z ciecierzycy
Z soczewicy
Z fasoli
Z bobu
1000
Z jakiego kraju pochodzi gulasz?

Z Czech
Z Austrii
Z Rumunii
Z Wëgier
1
Jak nazywa sië polskie naboûeïstwo pasyjne,
ôpiewane w okresie Wielkiego Postu?
Gorzkie ûale
Roraty
Pasterka
Naboûeïstwo majowe
1000
Którego dnia obchodzimy Dzieï Zaduszny?

31 paúdziernika
1 listopada
2 listopada
3 listopada
10
Kto w mitologii greckiej wykradî bogom ogieï
i daî go ômiertelnikom?
Herakles
Syzyf
Dedal
Prometeusz
1
Z ilu cyfr skîada sië numer PESEL?

9
10
11
12
10
Jaki gaz wytwarzany przez droûdûe
spulchnia ciasto?
Tlen
Tlenek wëgla
Azot
Dwutlenek wëgla
1
Jaki kwas powstaje przy kiszeniu ogórków?

Szczawiowy
Octowy
Cytrynowy
Mlekowy
1
Który wîadca widnieje na banknocie 500 zî,
wprowadzonym do obiegu w 2017 roku?
Zygmunt II August
Zygmunt III Waza
Jan III Sobieski
Michaî Korybut Wiôniowiecki
10
Jak nazywa sië ogólny wzrost cen w gospodarce?

Inflacja
Deflacja
Recesja
Dewaluacja
1000
Ile lat trwa kadencja prezydenta RP?

4
5
6
7
100
Jak nazywa sië koszyczek z pokarmami
niesiony do koôcioîa w Wielkâ Sobotë?
Rëkawka
Pisanka
Emaus
Ôwiëconka
1
Ile lat trwa kadencja Sejmu RP?

3
4
5
6
100
Ile sekund liczy doba?

36 000
84 600
86 400
864 000
10
Kto zostaî wybrany na papieûa w 2005 roku?

Franciszek
Jan Paweî I
Benedykt XVI
Paweî VI
10
W którym roku trzësienie ziemi i tsunami
uszkodziîy elektrownië jâdrowâ Fukushima?
1986
2006
2011
2016
10
Ile bitów ma jeden bajt?

2
4
8
16
10
Kto okoîo 1450 roku zaczâî w Moguncji
drukowaê ruchomâ czcionkâ?
William Caxton
Aldus Manutius
Albrecht Dürer
Jan Gutenberg
1
Z jakim zespoîem kojarzony jest
Kazik Staszewski?
Z Kultem
Z T.Love
Z Republikâ
Z Lady Pank
1000
Kto byî wokalistâ i gitarzystâ zespoîu Nirvana?

Kurt Cobain
Eddie Vedder
Chris Cornell
Layne Staley
1000
Która piosenkarka ôpiewaîa w zespole Maanam?

Beata Kozidrak
Maîgorzata Ostrowska
Kora Jackowska
Edyta Bartosiewicz
10
Z jakiego miasta pochodzi zespóî U2?

Z Belfastu
Z Londynu
Z Dublina
Z Glasgow
10
Jaki znak zodiaku ma osoba urodzona 1 stycznia?

Strzelec
Kozioroûec
Wodnik
Ryby
100
Jak rozwinâê skrót "p.o." przed nazwâ stanowiska?

Po odwoîaniu
Peînomocnik ogólny
Pierwszy oficer
Peîniâcy obowiâzki
1
Jak nazywa sië sîowiaïski demon polny,
który w upalne dni nëka ûniwiarzy?
Boginka
Strzyga
Kikimora
Poîudnica
1
Ile lat co najmniej musi mieê kandydat
na prezydenta RP?
21
30
35
40
10
