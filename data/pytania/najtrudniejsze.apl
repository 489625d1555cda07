Ile wynosi liczba pi w zaokrâgleniu
do dwóch miejsc po przecinku?
3,14
3,41
3,12
3,16
1000
Jak nazywa sië pokój, który w 1648 roku
zakoïczyî wojnë trzydziestoletniâ?
Pokój toruïski
Pokój westfalski
Traktat wersalski
Pokój oliwski
100
W którym roku uchwalono Konstytucjë 3 maja?

1772
1783
1791
1795
10
Ile w przybliûeniu wynosi prëdkoôê ôwiatîa
w próûni?
3000 km/s
30 000 km/s
3 000 000 km/s
300 000 km/s
1
Kto jest autorem powieôci Lalka?

Bolesîaw Prus
Stefan Ûeromski
Eliza Orzeszkowa
Wîadysîaw Reymont
1000
Który pierwiastek ma liczbë atomowâ 1?

Hel
Wodór
Lit
Tlen
100
Kto otrzymaî literackâ Nagrodë Nobla
w 1996 roku?
Czesîaw Miîosz
Henryk Sienkiewicz
Wisîawa Szymborska
Olga Tokarczuk
10
Jak nazywa sië najdîuûsza rzeka Europy?

Dunaj
Ren
Dniepr
Woîga
1
W którym roku ukazaîo sië dzieîo Kopernika
O obrotach sfer niebieskich?
1543
1492
1610
1517
1000
Ile koôci ma szkielet dorosîego czîowieka?

186
206
226
256
100
Które miasto byîo stolicâ Polski, zanim
Zygmunt III Waza przeniósî dwór do Warszawy?
Gniezno
Poznaï
Kraków
Pîock
10
Ile wynosi 2 do potëgi 10?

100
512
2048
1024
1
